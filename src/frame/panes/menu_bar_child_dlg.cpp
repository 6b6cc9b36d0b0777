/*
 * Applies three check boxes to the rest of the program. Each Apply method reads its box and passes
 * the state on, so OnInitDialog first sets a box from the stored settings and then calls the same
 * method that a click does. The lock box also carries a countdown, which is kept in m_idleSeconds
 * and written by ShowCountdown.
 */
#include "frame/panes/menu_bar_child_dlg.h"

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"
#include "frame/config/frame_settings.h"
#include "resources/frame_ids.h"

namespace {

constexpr int kLockSeconds = 300;

void StoreAlternativeMode(bool on) {
    ChangeOrderConfigParam([on](OrderConfigParam& settings) { settings.alternativeMode = on; });
}

}  // namespace

bool CMenuBarChildDlg::OnInitDialog() {
    CFramePane::OnInitDialog();
    BindControl(IDC_ALTERNATIVE_MODE, m_alternativeMode);
    BindControl(IDC_AUTO_LOCK, m_autoLock);
    BindControl(IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    SetPaneColors({kBlack, kMenuRowColor});

    // Where the feature is not granted, the stored mode is switched off as well, so that a setting
    // from before does not stay in force behind a hidden box.
    if (QueryAvailableMenuItem(MenuItem::AlternativeMode)) {
        m_alternativeMode.SetCheck(GetOrderConfigParam().alternativeMode);
        ApplyAlternativeMode();
    } else {
        m_alternativeMode.SetVisible(false);
        StoreAlternativeMode(false);
    }
    m_alwaysOnTop.SetCheck(theSettings.topWindow);
    ApplyAlwaysOnTop();
    m_autoLock.SetVisible(!GetLoginInfo().IsCertificateLogin());
    RecalcLayout();
    return false;
}

void CMenuBarChildDlg::RecalcLayout() {
    CRect free = GetClientRect().Deflated(0, 3, 15, 3);
    // Each call takes its strip from the right end of what is left, so the order of calls is the
    // order from right to left. In a pane 400 wide the boxes cover 335 to 385, 235 to 335 and 155
    // to 235. A hidden box keeps its place.
    const auto placeAtRight = [&](CWnd& box, int width) {
        box.MoveWindow({free.right - width, free.top, free.right, free.bottom});
        free.right -= width;
    };
    placeAtRight(m_alwaysOnTop, 50);
    placeAtRight(m_autoLock, 100);
    placeAtRight(m_alternativeMode, 80);
}

bool CMenuBarChildDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED) return CFramePane::OnCommand(id, code, control);
    switch (id) {
        case IDC_ALTERNATIVE_MODE: ApplyAlternativeMode(); return true;
        case IDC_AUTO_LOCK: ApplyAutoLock(); return true;
        case IDC_ALWAYS_ON_TOP: ApplyAlwaysOnTop(); return true;
        default: return CFramePane::OnCommand(id, code, control);
    }
}

// While digits place orders, nothing can be typed into the normal order area.
void CMenuBarChildDlg::ApplyAlternativeMode() {
    const bool on = m_alternativeMode.IsChecked();
    SendBus(kPlainticket, "_EnablePlainticketAreaAllWindows", {!on});
    StoreAlternativeMode(on);
}

void CMenuBarChildDlg::ApplyAutoLock() {
    if (m_autoLock.IsChecked()) {
        // The module takes milliseconds, while the countdown here is in seconds.
        SendBus(kLockConsole, "_Initialize", {kLockSeconds * 1000});
    } else if (SendBus(kLockConsole, "_Terminate")) {
        ResetLockCountdown();
    }
}

void CMenuBarChildDlg::ApplyAlwaysOnTop() {
    theSettings.topWindow = m_alwaysOnTop.IsChecked();
    // Wine makes a window that owns pop-ups topmost only while there is another topmost window to go above.
    CWnd otherTopmost;
    otherTopmost.CreateEx(WS_EX_TOPMOST, "STATIC", "", WS_POPUP, {}, nullptr);
    ParentWindow().SetWindowPos(theSettings.topWindow ? HWND_TOPMOST : HWND_NOTOPMOST, {},
                                SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CMenuBarChildDlg::ShowCountdown(int idleSeconds) {
    m_idleSeconds = idleSeconds;
    m_autoLock.SetWindowText(Format("%d秒后锁屏", kLockSeconds - idleSeconds));
}
