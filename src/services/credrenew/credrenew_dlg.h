#pragma once

#include <array>
#include <map>

#include "controls/combo_box.h"
#include "controls/headed_dialog.h"
#include "services/common/password_field.h"
#include "services/credrenew/password_change.h"

// Asks for the old and the new password, and shows the broker's rules for the chosen kind.
class CCredrenewDlg : public CxHeadedDialog {
public:
    void OnWindowShow() override { OnKindChange(); }
    bool PreTranslateMessage(MSG& message) override { return CDialog::PreTranslateMessage(message); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    PasswordKind SelectedKind() const { return static_cast<PasswordKind>(m_kind.GetCurSel() + 1); }
    void OnKindChange();
    void Submit();
    void Reset();
    void ClearPasswords();

    CxComboBox m_kind;
    std::array<PasswordField, 3> m_passwords;  // by PasswordObjection::Field
    CxButton m_submit;
    CxButton m_reset;
    CxStatic m_rulesText;
    std::map<PasswordKind, std::string> m_rules;  // those fetched so far
};
