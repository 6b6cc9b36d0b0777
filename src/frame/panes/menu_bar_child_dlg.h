#pragma once

#include "controls/labels.h"
#include "frame/panes/frame_pane.h"

// The three switches beside the menu bar: the alternative order mode, the console lock, and always on top.
class CMenuBarChildDlg : public CFramePane {
public:
    // The console-lock module counts the seconds; the lock box shows them.
    void TickLockCountdown() { ShowCountdown(m_idleSeconds + 1); }
    void ResetLockCountdown() { ShowCountdown(0); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void RecalcLayout() override;

private:
    void ApplyAlternativeMode();
    void ApplyAutoLock();
    void ApplyAlwaysOnTop();
    void ShowCountdown(int idleSeconds);

    CxCheckBox m_alternativeMode;
    CxCheckBox m_autoLock;
    CxCheckBox m_alwaysOnTop;
    int m_idleSeconds = 0;
};
