#pragma once

#include "controls/dialog.h"
#include "controls/labels.h"
#include "tickets/flashticket/flashticket_panel.h"

// The pop-up order window. It runs modally, and stands in for the main window, which is hidden meanwhile.
class CDialogPopup : public CxDialog {
public:
    CDialogPopup();

    CFlashticketPanel& Panel() { return m_panel; }
    // Closes the window.
    void OnCancel() override;

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyAlwaysOnTop();
    void ComeToFront();
    void OnMinimizeButton();

    CFlashticketPanel m_panel;
    CxCheckBox m_alwaysOnTop;
    CxCheckBox m_keepWindow;
};
