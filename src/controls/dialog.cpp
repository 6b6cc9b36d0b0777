#include "controls/dialog.h"

#include "winkit/app.h"
#include "winkit/controls.h"

namespace {

constexpr int kModalIdleCount = 100;

ColoredWindow* AsColored(HWND window) {
    return dynamic_cast<ColoredWindow*>(CWnd::FromHandle(window));
}

}  // namespace

void CxDialog::SetBackColor(COLORREF color) {
    m_backColor = color;
    m_backBrush = CBrush(color);
    Invalidate();
}

void CxDialog::ApplyColorScheme(const WindowRef& window, const ControlColorScheme& scheme) {
    ColoredWindow* const colored = AsColored(window.Handle());
    if (colored && colored->FollowsColorScheme()) colored->TakeColors(scheme);
    for (HWND child = ::GetWindow(window.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ApplyColorScheme(WindowRef(child), scheme);
    }
}

bool CxDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetBackColor(kDialogBackColor);
    return true;
}

bool CxDialog::ContinueModal() {
    if (CWinApp* const app = CWinApp::Current()) app->OnIdle(kModalIdleCount);
    return CDialog::ContinueModal();
}

HBRUSH CxDialog::OnCtlColor(CDC& dc, HWND control, UINT message) {
    const HBRUSH systemBrush = CDialog::OnCtlColor(dc, control, message);
    ColoredWindow* const colored = AsColored(control);
    const HBRUSH brush = colored ? colored->PrepareColors(dc, m_backBrush.Handle()) : nullptr;
    return brush ? brush : systemBrush;
}

bool CxDialog::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    switch (message.wParam) {
        case VK_ESCAPE: break;
        case VK_RETURN:
            // Held down, the key would send an order, confirm it, and send it again.
            if (!(HIWORD(message.lParam) & KF_REPEAT)) OnEnterKey();
            break;
        case VK_TAB: IsKeyDown(VK_SHIFT) ? PrevDlgCtrl() : NextDlgCtrl(); break;
        default: return false;
    }
    return true;
}

void CxDialog::OnEnterKey() {
    const auto* const button = dynamic_cast<CButton*>(FromHandle(::GetFocus()));
    if (!button) return OnOK();
    PostMessage(WM_COMMAND, MAKEWPARAM(button->GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(button->Handle()));
}
