#pragma once

#include <optional>

#include "controls/dialog.h"
#include "controls/picture_button.h"

// A pane that stands in for the caption of the main window, whose child it is: it moves that window when it is
// dragged, and its three buttons ask the frame to minimise, maximise or restore, and close it.
class CTitleBarChildDlg : public CxDialog {
public:
    explicit CTitleBarChildDlg(CWnd* parent = nullptr);

    void SetColors(COLORREF text, COLORREF back);
    // Shown at the left edge; black in it is transparent.
    void SetTitleBitmap(CBitmap bitmap);

protected:
    bool OnInitDialog() override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT message) override;
    void OnPaint() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    struct Drag {
        CPoint pointer;  // on the screen, like the frame
        CRect frame;
    };

    void LayOutButtons();
    void ToggleMaximized();
    void InvertDragFrame() const;
    void EndDrag();

    COLORREF m_textColor = kBlack;
    CBitmap m_titleBitmap;
    CBitmap m_minimizeBitmap;
    CBitmap m_maximizeBitmap;
    CBitmap m_restoreBitmap;
    CBitmap m_closeBitmap;
    CvxButton m_minimizeButton;
    CvxButton m_maximizeButton;
    CvxButton m_closeButton;
    std::optional<Drag> m_drag;
};
