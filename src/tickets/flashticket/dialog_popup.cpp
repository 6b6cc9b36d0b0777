#include "tickets/flashticket/dialog_popup.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "resources/tickets_ids.h"

namespace {

void AskForTrayIcon() {
    SendBus(kFrameWindow, "_FlashticketSendMin");
}

}  // namespace

CDialogPopup::CDialogPopup() : CxDialog(IDD_FLASH_WINDOW) {}

bool CDialogPopup::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_FLASH_ALWAYS_ON_TOP, m_alwaysOnTop);
    BindControl(IDC_FLASH_KEEP_WINDOW, m_keepWindow);
    WindowRef mainWindow(GetMainWndHandle());
    SendMessage(WM_SETICON, ICON_SMALL, mainWindow.SendMessage(WM_GETICON, ICON_SMALL));
    mainWindow.SetVisible(false);

    m_panel.Create(IDD_FLASH_PANEL, this);
    m_panel.MoveTo({0, m_alwaysOnTop.GetRectInParent().bottom});
    m_panel.SetVisible(true);

    const PopupWindowAttr attributes = GetPopupWindowAttr();
    MoveTo(KeepOnScreen({{attributes.x, attributes.y}, GetWindowRect().Size()}).TopLeft());
    m_alwaysOnTop.SetCheck(attributes.alwaysOnTop);
    m_keepWindow.SetCheck(true);
    ApplyAlwaysOnTop();
    PostMessage(kActivateMessage);
    return false;
}

void CDialogPopup::OnShowWindow(bool show) {
    CxDialog::OnShowWindow(show);
    m_panel.RefreshFieldLayout();
}

// The main window tells the current module, which is this one, when it is shown. It is shown while this window still
// exists, so that this does not open another.
void CDialogPopup::OnCancel() {
    m_panel.Close();
    WindowRef(GetMainWndHandle()).SetVisible(true);
    EndDialog(IDCANCEL);
}

bool CDialogPopup::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED || (id != IDC_FLASH_ALWAYS_ON_TOP && id != IDC_FLASH_KEEP_WINDOW)) {
        return CxDialog::OnCommand(id, code, control);
    }
    PopupWindowAttr attributes = GetPopupWindowAttr();
    (id == IDC_FLASH_ALWAYS_ON_TOP ? attributes.alwaysOnTop : attributes.keepWindow) = IsDlgButtonChecked(id);
    SetPopupWindowAttr(attributes);
    ApplyAlwaysOnTop();
    return true;
}

void CDialogPopup::ApplyAlwaysOnTop() {
    SetWindowPos(m_alwaysOnTop.IsChecked() ? HWND_TOPMOST : HWND_NOTOPMOST, {},
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDialogPopup::ComeToFront() {
    ShowWindow(SW_SHOW);
    ApplyAlwaysOnTop();
    ::SetForegroundWindow(m_hWnd);
    if (!m_panel.ContainsFocus()) m_panel.Input().SetFocusFirst();
}

bool CDialogPopup::PreTranslateMessage(MSG& message) {
    if (message.message == kActivateMessage && message.hwnd == m_hWnd) {
        ComeToFront();
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        OnCancel();
    } else if (message.message == WM_NCLBUTTONDOWN && message.wParam == HTMINBUTTON) {
        OnMinimizeButton();
    } else {
        return CxDialog::PreTranslateMessage(message);
    }
    return true;
}

void CDialogPopup::OnMinimizeButton() {
    if (IsIconic()) {
        ShowWindow(SW_SHOWNORMAL);
        SendBus(kFrameWindow, "_FlashticketSendClose");
    } else {
        ShowWindow(SW_MINIMIZE);
        AskForTrayIcon();
    }
}

LRESULT CDialogPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr WPARAM kCommandBits = 0xFFF0;
    if (message != WM_SYSCOMMAND || (wParam & kCommandBits) != SC_MINIMIZE) {
        return CxDialog::WindowProc(message, wParam, lParam);
    }
    // With both windows hidden, the tray icon is the only way back.
    ShowWindow(SW_HIDE);
    AskForTrayIcon();
    return 0;
}
