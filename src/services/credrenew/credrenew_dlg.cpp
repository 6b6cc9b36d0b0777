#include "services/credrenew/credrenew_dlg.h"

#include "bus/calls/host_calls.h"
#include "resources/credrenew_ids.h"

namespace {

using enum PasswordObjection::Field;

constexpr int kMaxPasswordLength = 8;
constexpr int kHeadingWeight = 1000;
constexpr COLORREF kRulesColor = RGB(0, 0, 255);

}  // namespace

bool CCredrenewDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_PASSWORD_KIND, m_kind);
    BindControl(IDC_PASSWORD_SUBMIT, m_submit);
    BindControl(IDC_PASSWORD_RESET, m_reset);
    BindControl(IDC_PASSWORD_RULES, m_rulesText);
    m_passwords[Old].Bind(*this, IDC_OLD_PASSWORD, IDC_OLD_PASSWORD_KEYBOARD, IDB_PASSWORD_KEYBOARD);
    m_passwords[New].Bind(*this, IDC_NEW_PASSWORD, IDC_NEW_PASSWORD_KEYBOARD, IDB_PASSWORD_KEYBOARD);
    m_passwords[Confirmation].Bind(*this, IDC_CONFIRM_PASSWORD, IDC_CONFIRM_PASSWORD_KEYBOARD, IDB_PASSWORD_KEYBOARD);
    BindHeading(IDC_PASSWORD_HEADING, IDC_PASSWORD_BACK, kHeadingWeight);

    for (PasswordField& field : m_passwords) field.Edit().LimitText(kMaxPasswordLength);
    for (const char* kind : {"1.交易密码", "2.资金密码", "3.委托密码"}) m_kind.AddString(kind);
    m_kind.SetCurSel(0);
    m_rulesText.SetTextColors(kRulesColor, kRulesColor);
    return true;
}

void CCredrenewDlg::OnOK() {
    m_submit.HasFocus() ? Submit() : CxDialog::OnOK();
}

bool CCredrenewDlg::OnCommand(UINT id, UINT code, HWND control) {
    for (PasswordField& field : m_passwords) {
        if (field.OnCommand(code, control)) return true;
    }
    if (id == IDC_PASSWORD_KIND && code == CBN_SELCHANGE) {
        OnKindChange();
    } else if (id == IDC_PASSWORD_SUBMIT && code == BN_CLICKED) {
        Submit();
    } else if (id == IDC_PASSWORD_RESET && code == BN_CLICKED) {
        Reset();
    } else {
        return CxHeadedDialog::OnCommand(id, code, control);
    }
    return true;
}

void CCredrenewDlg::OnKindChange() {
    const PasswordKind kind = SelectedKind();
    if (kind != PasswordKind::Trading && kind != PasswordKind::Fund) return m_rulesText.SetWindowText("");
    if (!m_rules.contains(kind)) {
        std::string error;
        const std::optional<std::string> rules = QueryPasswordRules(kind, error);
        if (!rules) {
            ShowVXMessageBox("错误", error);
            return;
        }
        m_rules[kind] = *rules;
    }
    m_rulesText.SetWindowText(m_rules[kind]);
}

void CCredrenewDlg::Submit() {
    const PasswordChange change{SelectedKind(), m_passwords[Old].Text(), m_passwords[New].Text(),
                                m_passwords[Confirmation].Text()};
    if (const std::optional<PasswordObjection> objection = CheckPasswordChange(change)) {
        ShowVXMessageBox("提示", objection->text);
        m_passwords[objection->field].Edit().SetFocus();
        return;
    }
    if (m_kind.GetCurSel() < 0) return;

    std::string error;
    if (!SendPasswordChange(change, error)) ShowVXMessageBox("错误", error);
    ClearPasswords();
    m_kind.SetFocus();
}

void CCredrenewDlg::Reset() {
    ClearPasswords();
    m_rules.clear();
    m_rulesText.SetWindowText("");
}

void CCredrenewDlg::ClearPasswords() {
    for (PasswordField& field : m_passwords) field.Clear();
}
