#include "standins/login/login_dialog.h"

#include "bus/text.h"
#include "bus/wire_line.h"
#include "resources/host_ids.h"
#include "standins/login/random_keyboard.h"
#include "winkit/dc.h"

namespace {

constexpr COLORREF kBannerColor = RGB(28, 60, 110);
constexpr COLORREF kComplaintColor = RGB(200, 0, 0);

}  // namespace

LoginDialog::LoginDialog(Credentials& credentials)
    : CxDialog(IDD_LOGIN),
      m_credentials(credentials),
      m_bannerFont(MakeLogFont(kFontFace, -22)),
      m_bannerBrush(kBannerColor) {}

bool LoginDialog::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_LOGIN_ACCOUNT_LABEL, m_accountLabel);
    BindControl(IDC_LOGIN_PASSWORD_LABEL, m_passwordLabel);
    BindControl(IDC_LOGIN_ACCOUNT, m_account);
    BindControl(IDC_LOGIN_PASSWORD, m_password);
    BindControl(IDC_LOGIN_COMPLAINT, m_complaint);
    BindControl(IDC_LOGIN_KEYBOARD, m_keyboard);
    BindControl(IDOK, m_logIn);
    BindControl(IDCANCEL, m_cancel);
    GetDlgItem(IDC_LOGIN_BANNER).SetFont(m_bannerFont.Handle());
    m_complaint.SetTextColors(kComplaintColor, kComplaintColor);

    const std::string_view account = FieldText(m_credentials.account);
    m_account.SetWindowText(account);
    GotoDlgCtrl(account.empty() ? m_account : m_password);
    return false;
}

bool LoginDialog::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) OnCancel();
    return CxDialog::PreTranslateMessage(message);
}

bool LoginDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_LOGIN_KEYBOARD || code != BN_CLICKED) return CxDialog::OnCommand(id, code, control);
    RandomKeyboard(m_password).DoModal();
    m_password.SetFocus();
    return true;
}

HBRUSH LoginDialog::OnCtlColor(CDC& dc, HWND control, UINT message) {
    if (control != GetDlgItem(IDC_LOGIN_BANNER).Handle()) return CxDialog::OnCtlColor(dc, control, message);
    dc.SetTextColor(kWhite);
    dc.SetBkColor(kBannerColor);
    return m_bannerBrush.Handle();
}

bool LoginDialog::Take(CxEdit& edit, std::string_view text, std::string_view name, std::span<char> field) {
    if (text.empty()) {
        m_complaint.SetWindowText(Format("请输入%s！", name));
    } else if (text.find(kFieldSeparator) != std::string_view::npos || !CopyText(field, text)) {
        m_complaint.SetWindowText(Format("%s最多%d位，且不能含有“|”！", name, field.size() - 1));
    } else {
        return true;
    }
    GotoDlgCtrl(edit);
    return false;
}

void LoginDialog::OnOK() {
    if (m_account.HasFocus() && m_password.GetWindowText().empty() && !m_account.GetWindowText().empty()) {
        return GotoDlgCtrl(m_password);
    }
    if (Take(m_account, TrimText(m_account.GetWindowText()), "资金帐号", m_credentials.account) &&
        Take(m_password, m_password.GetWindowText(), "交易密码", m_credentials.password)) {
        EndDialog(IDOK);
    }
}
