#include "winkit/window_ref.h"

#include <algorithm>
#include <utility>

#include "winkit/dc.h"

// Where Win32 gives a null window a meaning of its own (the thread, the screen, no focus), the calls are guarded.

LRESULT WindowRef::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd ? ::SendMessageA(m_hWnd, message, wParam, lParam) : 0;
}

bool WindowRef::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd && ::PostMessageA(m_hWnd, message, wParam, lParam);
}

std::string WindowRef::GetWindowText() const {
    if (!m_hWnd) return {};
    // Some controls report their length in characters, which take up to two bytes each.
    std::string text(2 * ::GetWindowTextLengthA(m_hWnd) + 1, '\0');
    text.resize(::GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size())));
    return text;
}

void WindowRef::SetWindowText(std::string_view text) {
    if (m_hWnd) ::SetWindowTextA(m_hWnd, std::string(text).c_str());
}

CSize WindowRef::MeasureText(std::string_view text) const {
    const CClientDC dc(*this);
    const SelectedObject font(dc, GetFont());
    return dc.GetTextExtent(text);
}

void WindowRef::ModifyStyle(DWORD remove, DWORD add) {
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~remove) | add));
}

void WindowRef::ModifyStyleEx(DWORD remove, DWORD add) {
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>((GetExStyle() & ~remove) | add));
}

void WindowRef::SetFocus() {
    if (m_hWnd) ::SetFocus(m_hWnd);
}

void WindowRef::SetCapture() {
    if (m_hWnd && !HasCapture()) ::SetCapture(m_hWnd);
}

void WindowRef::ReleaseCapture() {
    if (HasCapture()) ::ReleaseCapture();
}

CRect WindowRef::GetClientRect() const {
    CRect rect;
    if (m_hWnd) ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect WindowRef::GetWindowRect() const {
    CRect rect;
    if (m_hWnd) ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect WindowRef::GetRectInParent() const {
    return GetStyle() & WS_CHILD ? ParentWindow().ScreenToClient(GetWindowRect()) : GetWindowRect();
}

CPoint WindowRef::ClientToScreen(CPoint point) const {
    if (m_hWnd) ::ClientToScreen(m_hWnd, &point);
    return point;
}

CPoint WindowRef::ScreenToClient(CPoint point) const {
    if (m_hWnd) ::ScreenToClient(m_hWnd, &point);
    return point;
}

void WindowRef::MoveWindow(const CRect& rect, bool repaint) {
    if (m_hWnd) ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void WindowRef::SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags) {
    if (m_hWnd) ::SetWindowPos(m_hWnd, insertAfter, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

void WindowRef::CenterWindow() {
    const WindowRef owner(::GetWindow(m_hWnd, GW_OWNER));
    const CRect own = GetWindowRect();
    const bool overOwner = owner.IsWindowVisible() && !owner.IsIconic();
    const CRect area = overOwner ? owner.GetWindowRect() : GetWorkArea(own.CenterPoint());
    const CSize shift = area.CenterPoint() - own.CenterPoint();
    MoveTo(KeepOnScreen(own.Moved(shift.cx, shift.cy)).TopLeft());
}

void WindowRef::Invalidate(bool erase) {
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, erase);
}

void WindowRef::InvalidateWithChildren() {
    if (m_hWnd) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WindowRef::InvalidateRect(const CRect& rect, bool erase) {
    if (m_hWnd) ::InvalidateRect(m_hWnd, &rect, erase);
}

void WindowRef::UpdateWindow() {
    if (m_hWnd) ::UpdateWindow(m_hWnd);
}

bool WindowRef::SetTimer(UINT_PTR id, UINT milliseconds) {
    return m_hWnd && ::SetTimer(m_hWnd, id, milliseconds, nullptr);
}

void WindowRef::KillTimer(UINT_PTR id) {
    if (m_hWnd) ::KillTimer(m_hWnd, id);
}

int WindowRef::MessageBox(std::string_view text, std::string_view caption, UINT type) const {
    return MessageBoxOver(TopLevelWindow(), TopLevelWindow(), text, caption, type);
}

CPoint GetCursorPosition() {
    CPoint position;
    ::GetCursorPos(&position);
    return position;
}

CRect GetWorkArea(CPoint point) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

namespace {

bool IsUsable(HWND window) {
    return window && ::IsWindowVisible(window) && !::IsIconic(window) && ::IsWindowEnabled(window);
}

// The windows come in their order on the screen, the frontmost first.
BOOL CALLBACK TakeFrontmostUsable(HWND window, LPARAM found) {
    const bool captioned = (::GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (!captioned || ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId() || !IsUsable(window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

WindowRef WorkingWindow() {
    if (const HWND active = ::GetActiveWindow(); IsUsable(active)) return WindowRef(active);
    HWND frontmost = nullptr;
    ::EnumWindows(TakeFrontmostUsable, reinterpret_cast<LPARAM>(&frontmost));
    return WindowRef(frontmost);
}

namespace {

// Where the box that this thread is about to show goes; taken by the first dialog that this thread opens.
thread_local HWND boxCentre = nullptr;

// After the box has placed itself, in the middle of the screen.
LRESULT CALLBACK CentreBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == WM_INITDIALOG && boxCentre) {
        CRect over, rect;
        // A window of another thread may have gone meanwhile: the box then stays where it placed itself.
        const HWND window = std::exchange(boxCentre, nullptr);
        if (!::IsWindowVisible(window) || !::GetWindowRect(window, &over) || !::GetWindowRect(call.hwnd, &rect)) {
            return ::CallNextHookEx(nullptr, code, wParam, lParam);
        }
        const CPoint centre = over.CenterPoint();
        const CRect placed = KeepOnScreen({{centre.x - rect.Width() / 2, centre.y - rect.Height() / 2}, rect.Size()});
        ::SetWindowPos(call.hwnd, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

UINT WithBoxIcon(UINT type) {
    if (type & MB_ICONMASK) return type;
    return type | ((type & MB_TYPEMASK) == MB_OK ? MB_ICONINFORMATION : MB_ICONQUESTION);
}

int MessageBoxOver(WindowRef over, WindowRef owner, std::string_view text, std::string_view caption, UINT type) {
    type = WithBoxIcon(type);
    const bool shown = over.IsWindowVisible() && !::IsIconic(over.Handle());
    const HHOOK hook =
        shown ? ::SetWindowsHookExA(WH_CALLWNDPROCRET, CentreBox, nullptr, ::GetCurrentThreadId()) : nullptr;
    const HWND previous = std::exchange(boxCentre, hook ? over.Handle() : nullptr);
    const int answer = ::MessageBoxA(owner.Handle(), std::string(text).c_str(), std::string(caption).c_str(), type);
    boxCentre = previous;
    if (hook) ::UnhookWindowsHookEx(hook);
    return answer;
}

CRect KeepOnScreen(const CRect& rect) {
    const CRect area = GetWorkArea(rect.TopLeft());
    const CPoint at(std::max(area.left, std::min(rect.left, area.right - rect.Width())),
                    std::max(area.top, std::min(rect.top, area.bottom - rect.Height())));
    return {at, rect.Size()};
}
