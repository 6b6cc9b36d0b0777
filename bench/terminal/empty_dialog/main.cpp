// The floor under the terminal's start: a program that only shows an empty dialog, and loads nothing but Windows.
#include <windows.h>

namespace {

INT_PTR CALLBACK DoNothing(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace

int main() {
    const struct alignas(DWORD) {
        DLGTEMPLATE head{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .cx = 200, .cy = 120};
        WORD noMenuClassOrTitle[3] = {};
    } dialog;
    return static_cast<int>(
        ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), &dialog.head, nullptr, DoNothing, 0));
}
