#pragma once

#include <array>

#include "controls/labels.h"
#include "frame/panes/frame_pane.h"

// A radio box for the pop-up order window, and one for each kind of special order that the broker has granted.
class COrderTypeBarDlg : public CFramePane {
protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void RecalcLayout() override;

private:
    std::array<CxRadioBox, 6> m_buttons;  // from left to right
    CFont m_font;
};
