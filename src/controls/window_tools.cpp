#include "controls/window_tools.h"

#include <algorithm>

bool SetWindowAlpha(WindowRef window, int transparencyPercent, int faintestAlpha) {
    constexpr int kOpaque = 255;
    const int clear = kMostTransparent - std::clamp(transparencyPercent, 0, kMostTransparent);
    const int alpha = faintestAlpha + clear * (kOpaque - faintestAlpha) / kMostTransparent;
    window.ModifyStyleEx(0, WS_EX_LAYERED);
    return ::SetLayeredWindowAttributes(window.Handle(), 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

WindowRef DroppedComboBox(HWND window) {
    constexpr char kComboBoxClass[] = "ComboBox";
    for (const HWND candidate : {window, ::GetParent(window)}) {
        char className[16] = {};
        if (candidate && ::GetClassNameA(candidate, className, sizeof className) &&
            ::lstrcmpiA(className, kComboBoxClass) == 0 && ::SendMessageA(candidate, CB_GETDROPPEDSTATE, 0, 0)) {
            return WindowRef(candidate);
        }
    }
    return {};
}

WindowRef GetTopParent(WindowRef window) {
    while (window.ParentWindow().Handle()) window = window.ParentWindow();
    return window;
}

WindowRef GetPrevOwnedWindow(WindowRef owner, WindowRef window) {
    const WindowRef previous(::GetWindow(window.Handle() ? window.Handle() : owner.Handle(), GW_HWNDPREV));
    const CWnd* const object = CWnd::FromHandle(previous.Handle());
    const WindowRef itsOwner = object ? object->OwnerWindow() : previous.ParentWindow();
    return itsOwner.Handle() == owner.Handle() ? previous : WindowRef();
}

bool TrackHover(WindowRef control, UINT keys, CPoint point) {
    const bool inside = ::WindowFromPoint(control.ClientToScreen(point)) == control.Handle();
    if (keys & MK_LBUTTON) return inside && control.HasCapture();
    inside ? control.SetCapture() : control.ReleaseCapture();
    return inside;
}
