#pragma once

#include <string>
#include <string_view>

#include "winkit/geometry.h"

// What can be done with any window, whether or not it has an object of its own. It owns nothing, and without a window
// every operation does nothing, so layout code may run before the controls exist.
class WindowRef {
public:
    WindowRef() = default;
    explicit WindowRef(HWND window) : m_hWnd(window) {}

    HWND Handle() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <typename T>
    LRESULT SendMessage(UINT message, WPARAM wParam, T* address) const {
        return SendMessage(message, wParam, reinterpret_cast<LPARAM>(address));
    }
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::string GetWindowText() const;
    void SetWindowText(std::string_view text);
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    // The font stays the caller's and must outlive its use.
    void SetFont(HFONT font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    // The size of one line of text in the window's font.
    CSize MeasureText(std::string_view text) const;

    DWORD GetStyle() const { return ::GetWindowLongA(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return ::GetWindowLongA(m_hWnd, GWL_EXSTYLE); }
    void ModifyStyle(DWORD remove, DWORD add);
    void ModifyStyleEx(DWORD remove, DWORD add);

    void ShowWindow(int command = SW_SHOW) { ::ShowWindow(m_hWnd, command); }
    void SetVisible(bool visible) { ShowWindow(visible ? SW_SHOW : SW_HIDE); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool IsIconic() const { return ::IsIconic(m_hWnd); }
    bool IsZoomed() const { return ::IsZoomed(m_hWnd); }
    void EnableWindow(bool enable = true) { ::EnableWindow(m_hWnd, enable); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

    void SetFocus();
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    // The focus is in this window or in one below it.
    bool ContainsFocus() const { return HasFocus() || ::IsChild(m_hWnd, ::GetFocus()); }
    void SetCapture();
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    // Leaves another window's capture alone.
    void ReleaseCapture();

    CRect GetClientRect() const;
    CRect GetWindowRect() const;    // on the screen
    CRect GetRectInParent() const;  // as MoveWindow takes it
    CPoint ClientToScreen(CPoint point) const;
    CRect ClientToScreen(const CRect& rect) const { return {ClientToScreen(rect.TopLeft()), rect.Size()}; }
    CPoint ScreenToClient(CPoint point) const;
    CRect ScreenToClient(const CRect& rect) const { return {ScreenToClient(rect.TopLeft()), rect.Size()}; }
    void MoveWindow(const CRect& rect, bool repaint = true);
    void MoveWindow(int x, int y, int width, int height) { MoveWindow(CRect({x, y}, CSize(width, height))); }
    void MoveTo(CPoint topLeft) { SetWindowPos(nullptr, {topLeft, {}}, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }
    void Resize(CSize size) { SetWindowPos(nullptr, {{}, size}, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); }
    void SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags);
    // A top-level window: over its owner, or the screen, and wholly inside the work area.
    void CenterWindow();

    void Invalidate(bool erase = true);
    // Erased and painted again together with every window below it, which a window that does not clip its children
    // would otherwise paint over, leaving them blank.
    void InvalidateWithChildren();
    void InvalidateRect(const CRect& rect, bool erase = true);
    void UpdateWindow();
    void SetRedraw(bool redraw) { SendMessage(WM_SETREDRAW, redraw); }

    // The timer arrives in CWnd::OnTimer and ends with the window.
    bool SetTimer(UINT_PTR id, UINT milliseconds);
    void KillTimer(UINT_PTR id);

    // The parent of a child window, the owner of a pop-up.
    WindowRef ParentWindow() const { return WindowRef(::GetParent(m_hWnd)); }
    WindowRef TopLevelWindow() const { return WindowRef(::GetAncestor(m_hWnd, GA_ROOT)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    WindowRef GetDlgItem(int id) const { return WindowRef(m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr); }
    std::string GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }
    void SetDlgItemText(int id, std::string_view text) { GetDlgItem(id).SetWindowText(text); }
    bool IsDlgButtonChecked(int id) const { return GetDlgItem(id).SendMessage(BM_GETCHECK) == BST_CHECKED; }
    void CheckDlgButton(int id, bool checked) { GetDlgItem(id).SendMessage(BM_SETCHECK, checked); }

    // A system message box owned by this window, and over it; returns the button's id.
    int MessageBox(std::string_view text, std::string_view caption, UINT type = MB_OK) const;

protected:
    HWND m_hWnd = nullptr;
};

// On the screen.
CPoint GetCursorPosition();
// The key was down when the message being handled was made.
inline bool IsKeyDown(int key) {
    return ::GetKeyState(key) < 0;
}
// The part of the nearest monitor that the task bar leaves free.
CRect GetWorkArea(CPoint point);
// The rectangle, moved by the least amount that brings it into the work area of its monitor.
CRect KeepOnScreen(const CRect& rect);
// The window of this thread that the trader works in, and so the one that asks for a box: the active window while it
// is on the screen and usable, or else the frontmost captioned window of this thread that is shown, not minimised and
// enabled (a modal dialog disables those below it). Which program is in front does not matter, and neither does an
// activation that the window manager has yet to make. None when this thread has no such window.
WindowRef WorkingWindow();
// Every box has its icon, so that the trader tells a question from a notice at a glance: a box type without one gets
// the question mark when the box offers a choice, and the information sign when it only tells.
UINT WithBoxIcon(UINT type);
// A system message box with that owner, which may be none. Windows would put it in the middle of the screen; it opens
// in the middle of `over` instead while that window is shown, where the trader is looking.
int MessageBoxOver(WindowRef over, WindowRef owner, std::string_view text, std::string_view caption, UINT type);
