#pragma once

#include "controls/colors.h"
#include "winkit/controls.h"

// A button that shows a bitmap, or else its text, on the dialog's background. White in the bitmap is transparent.
class CvxButton : public CButton, public ColoredWindow {
public:
    // That much of the bitmap is stretched over the button. The bitmap stays the caller's.
    void SetBitmap(HBITMAP bitmap, int width, int height);
    HBITMAP GetBitmap() const { return m_bitmap; }
    // A button is flat, without a push-button frame, unless this says otherwise.
    void SetFlat(bool flat);
    // While down it is drawn pushed, and its text in the down colour.
    void SetDown(bool down);
    void SetTextColors(COLORREF text, COLORREF downText);
    void SetRasterOperation(DWORD operation) { m_rasterOperation = operation; }
    void SetHoverCursor(HCURSOR cursor) { m_hoverCursor = cursor; }

    HBRUSH PrepareColors(CDC&, HBRUSH dialogBrush) override { return dialogBrush; }

protected:
    void PreSubclassWindow() override { MakeOwnerDrawn(); }
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnMouseMove(UINT keys, CPoint point) override;

private:
    HBITMAP m_bitmap = nullptr;
    CSize m_bitmapSize;
    bool m_flat = true;
    bool m_down = false;
    DWORD m_rasterOperation = SRCAND;
    COLORREF m_textColor = kBlack;
    COLORREF m_downTextColor = RGB(0, 0, 255);
    HCURSOR m_hoverCursor = nullptr;
    HCURSOR m_replacedCursor = nullptr;
};
