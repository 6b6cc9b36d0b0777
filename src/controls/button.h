#pragma once

#include "controls/bitmap.h"
#include "controls/colors.h"
#include "winkit/controls.h"

// The push button of every window: a flat face lit from above, brighter under the pointer and brightest when pressed.
// A line feed in the caption starts a new line.
class CxButton : public CButton, public ColoredWindow {
public:
    void SetColors(COLORREF text, COLORREF face, bool redraw = true);
    void SetPressedColors(COLORREF pressedText, COLORREF glow, bool redraw = true);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetFaceColor() const { return m_faceColor; }

    void TakeColors(const ControlColorScheme& scheme) override;

protected:
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;

private:
    CxBitmap RenderFace(const CDC& dc, bool pressed) const;
    void SetState(bool hot, bool pressed);

    COLORREF m_textColor = kBlack;
    COLORREF m_faceColor = kButtonFaceColor;
    COLORREF m_pressedTextColor = kBlack;
    COLORREF m_glowColor = RGB(242, 238, 230);
    bool m_hot = false;
    bool m_pressed = false;
};
