#include "services/common/password_field.h"

#include "bus/bus_call.h"

namespace {

constexpr CSize kPictureSize(22, 16);

}  // namespace

void PasswordField::Bind(CWnd& dialog, int editId, int buttonId, UINT bitmapId) {
    dialog.BindControl(editId, m_edit);
    dialog.BindControl(buttonId, m_keyboardButton);
    m_picture = CBitmap::Load(bitmapId);
    m_keyboardButton.SetFlat(false);
    m_keyboardButton.SetBitmap(m_picture.Handle(), kPictureSize.cx, kPictureSize.cy);
}

void PasswordField::Enable(bool enable) {
    if (!enable) Clear();
    m_edit.EnableWindow(enable);
    m_keyboardButton.EnableWindow(enable);
}

bool PasswordField::OnCommand(UINT code, HWND control) {
    if (code != BN_CLICKED || !control || control != m_keyboardButton.Handle()) return false;
    SendBus(kFrameWindow, "_CallRandomKeyBoard", {static_cast<CWnd*>(&m_edit)});
    return true;
}
