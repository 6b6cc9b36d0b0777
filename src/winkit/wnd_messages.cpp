// The way of a message to its handler, and the handlers' default behaviour.
#include "winkit/dc.h"
#include "winkit/wnd.h"

namespace {

template <typename Parameter>
HWND AsWindow(Parameter parameter) {
    return reinterpret_cast<HWND>(parameter);
}

// The message itself carries only 16 bits of the position.
int ScrollPosition(HWND window, int bar, WPARAM wParam, LPARAM lParam) {
    const bool thumb = LOWORD(wParam) == SB_THUMBTRACK || LOWORD(wParam) == SB_THUMBPOSITION;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    const bool tracked = thumb && !lParam && ::GetScrollInfo(window, bar, &info);
    return tracked && LOWORD(info.nTrackPos) == HIWORD(wParam) ? info.nTrackPos : HIWORD(wParam);
}

}  // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto word = static_cast<UINT>(wParam);
    const CPoint point = CPoint::FromParam(lParam);
    switch (message) {
        case WM_CREATE:
            if (!OnCreate()) return -1;
            PreSubclassWindow();
            break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_PAINT: OnPaint(); break;
        case WM_ERASEBKGND: {
            CDC dc(reinterpret_cast<HDC>(wParam));
            return OnEraseBkgnd(dc);
        }
        case WM_SIZE: OnSize(word, LOWORD(lParam), HIWORD(lParam)); break;
        case WM_MOVE: OnMove(point); break;
        case WM_SHOWWINDOW: OnShowWindow(wParam != 0); break;
        case WM_ENABLE: OnEnable(wParam != 0); break;
        case WM_TIMER: OnTimer(wParam); break;
        case WM_SETFOCUS: OnSetFocus(AsWindow(wParam)); break;
        case WM_KILLFOCUS: OnKillFocus(AsWindow(wParam)); break;
        case WM_KEYDOWN: OnKeyDown(word); break;
        case WM_KEYUP: OnKeyUp(word); break;
        case WM_CHAR: OnChar(word); break;
        case WM_MOUSEMOVE: OnMouseMove(word, point); break;
        case WM_LBUTTONDOWN: OnLButtonDown(word, point); break;
        case WM_LBUTTONUP: OnLButtonUp(word, point); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(word, point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(word, point); break;
        case WM_RBUTTONUP: OnRButtonUp(word, point); break;
        case WM_MOUSEWHEEL: OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), point); break;
        case WM_CONTEXTMENU: OnContextMenu(AsWindow(wParam), point); break;
        case WM_CAPTURECHANGED: OnCaptureChanged(AsWindow(lParam)); break;
        case WM_SETCURSOR: return OnSetCursor(AsWindow(wParam), LOWORD(lParam));
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam), ScrollPosition(m_hWnd, SB_HORZ, wParam, lParam), AsWindow(lParam));
            break;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), ScrollPosition(m_hWnd, SB_VERT, wParam, lParam), AsWindow(lParam));
            break;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: {
            CDC dc(reinterpret_cast<HDC>(wParam));
            return reinterpret_cast<LRESULT>(OnCtlColor(dc, AsWindow(lParam), message));
        }
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM: return HandleControlMessage(message, wParam, lParam);
        default: return Default(message, wParam, lParam);
    }
    return 0;
}

LRESULT CWnd::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    const auto reflect = [&](HWND control) {
        CWnd* const object = FromHandle(control);
        return object && object->OnChildNotify(message, wParam, lParam, result);
    };
    bool handled = false;
    if (message == WM_COMMAND) {
        handled = reflect(AsWindow(lParam)) || OnCommand(LOWORD(wParam), HIWORD(wParam), AsWindow(lParam));
    } else if (!lParam) {
        return 0;
    } else if (message == WM_NOTIFY) {
        NMHDR& header = *reinterpret_cast<NMHDR*>(lParam);
        handled = reflect(header.hwndFrom) || OnNotify(header, result);
    } else if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        handled = item.CtlType != ODT_MENU && reflect(item.hwndItem);
    } else {
        const auto& item = *reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        handled = item.CtlType != ODT_MENU && reflect(GetDlgItem(static_cast<int>(item.CtlID)).Handle());
    }
    return handled ? result : Default(message, wParam, lParam);
}

bool CWnd::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    } else if (message == WM_MEASUREITEM) {
        MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    } else {
        return false;
    }
    result = TRUE;
    return true;
}

bool CWnd::PreTranslateMessage(MSG&) {
    return false;
}
bool CWnd::OnCommand(UINT, UINT, HWND) {
    return false;
}
bool CWnd::OnNotify(NMHDR&, LRESULT&) {
    return false;
}
void CWnd::DrawItem(const DRAWITEMSTRUCT&) {}
void CWnd::MeasureItem(MEASUREITEMSTRUCT&) {}

bool CWnd::OnCreate() {
    return Default() != -1;
}
bool CWnd::OnEraseBkgnd(CDC&) {
    return Default() != 0;
}
bool CWnd::OnSetCursor(HWND, UINT) {
    return Default() != 0;
}
HBRUSH CWnd::OnCtlColor(CDC&, HWND, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(CPoint) {
    Default();
}
void CWnd::OnShowWindow(bool) {
    Default();
}
void CWnd::OnEnable(bool) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSetFocus(HWND) {
    Default();
}
void CWnd::OnKillFocus(HWND) {
    Default();
}
void CWnd::OnKeyDown(UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT) {
    Default();
}
void CWnd::OnChar(UINT) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseWheel(UINT, int, CPoint) {
    Default();
}
void CWnd::OnContextMenu(HWND, CPoint) {
    Default();
}
void CWnd::OnCaptureChanged(HWND) {
    Default();
}
void CWnd::OnHScroll(UINT, int, HWND) {
    Default();
}
void CWnd::OnVScroll(UINT, int, HWND) {
    Default();
}
