#pragma once

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/edit.h"
#include "controls/labels.h"
#include "standins/login/credentials.h"
#include "winkit/gdi.h"

// Asks for the account and the password. It does not try them, so that a second login can be cancelled without harm to
// the first.
class LoginDialog : public CxDialog {
public:
    // An account that `credentials` holds already is offered.
    explicit LoginDialog(Credentials& credentials);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT message) override;
    void OnOK() override;

private:
    bool Take(CxEdit& edit, std::string_view text, std::string_view name, std::span<char> field);

    Credentials& m_credentials;
    CFont m_bannerFont;
    CBrush m_bannerBrush;
    CxStatic m_accountLabel;
    CxStatic m_passwordLabel;
    CxEdit m_account;
    CxEdit m_password;
    CxStatic m_complaint;
    CxButton m_keyboard;
    CxButton m_logIn;
    CxButton m_cancel;
};
