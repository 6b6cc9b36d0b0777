#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/dialog.h"

// A keyboard on the screen that types into an edit. Its keys lie differently each time, so that neither keystrokes nor
// click positions give a password away. Run it with DoModal.
class RandomKeyboard : public CxDialog {
public:
    explicit RandomKeyboard(CWnd& edit);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override { EndDialog(IDOK); }

private:
    void LabelKeys();
    char CharacterOf(std::size_t key) const;

    WindowRef m_edit;
    std::string m_layout;
    bool m_shifted = false;
    std::vector<CxButton> m_keys;
    CxButton m_shift;
    CxButton m_backspace;
    CxButton m_done;
};
