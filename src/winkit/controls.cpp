#include "winkit/controls.h"

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The dialog manager restyles its default button as the focus moves, which would end the owner drawing.
    if (message == BM_SETSTYLE && (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW) return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

TextSelection CEdit::GetSel() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
    return {static_cast<int>(start), static_cast<int>(end)};
}

std::string CComboBox::GetLBText(int index) const {
    const int length = Ask(CB_GETLBTEXTLEN, index);
    if (length <= 0) return {};
    std::string buffer(2 * length + 1, '\0');  // the length may count characters
    SendMessage(CB_GETLBTEXT, index, buffer.data());
    return buffer.c_str();
}

WindowRef CComboBox::EditWindow() const {
    return WindowRef(m_hWnd ? ::FindWindowExA(m_hWnd, nullptr, "EDIT", nullptr) : nullptr);
}

int CComboBox::Ask(UINT message, int index, std::string_view text) const {
    return m_hWnd ? static_cast<int>(SendMessage(message, index, std::string(text).c_str())) : CB_ERR;
}
