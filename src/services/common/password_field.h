#pragma once

#include "controls/edit.h"
#include "controls/picture_button.h"

// A password edit, and the button beside it that opens the login's on-screen keyboard for it.
class PasswordField {
public:
    void Bind(CWnd& dialog, int editId, int buttonId, UINT bitmapId);

    CxEdit& Edit() { return m_edit; }
    std::string Text() const { return m_edit.GetWindowText(); }
    void Clear() { m_edit.SetWindowText(""); }
    // A disabled field is empty.
    void Enable(bool enable);

    // For the dialog's OnCommand: true when it was a click on the keyboard button.
    bool OnCommand(UINT code, HWND control);

private:
    CBitmap m_picture;
    CxEdit m_edit;
    CvxButton m_keyboardButton;
};
