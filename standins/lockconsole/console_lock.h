#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/dialog.h"
#include "controls/edit.h"
#include "controls/labels.h"

// The window that stands in for the whole terminal until the login's password is typed. It is modeless, so replies and
// pushes go on arriving behind it.
class ConsoleLock : public CxDialog {
public:
    ConsoleLock();

    bool Lock();
    bool IsLocked() const { return IsWindow(); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

private:
    std::vector<WindowRef> m_hidden;  // from the front to the back
    CxStatic m_prompt;
    CxStatic m_complaint;
    CxEdit m_password;
    CxButton m_unlock;
};
