#pragma once

#include "controls/dialog.h"

// Of the menu bar, its menus and the pane beside it.
inline constexpr COLORREF kMenuRowColor = RGB(239, 238, 240);

// A fixed part of the main window: it has one pair of colours for all its controls, places them whenever its size
// changes, and never closes.
class CFramePane : public CxDialog {
protected:
    void SetPaneColors(ColorPair colors);
    virtual void RecalcLayout() = 0;

    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int width, int height) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT message) override;

private:
    ColorPair m_colors{kBlack, kDialogBackColor};
    CBrush m_brush{kDialogBackColor};
};
