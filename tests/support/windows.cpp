/*
 * Drives windows from inside the test's own process: the input helpers post mouse and key messages
 * and pump the queue, so handlers run before a helper returns. Posted messages leave the thread's
 * key table unchanged, so the helpers for the left button and for modifiers write it themselves.
 * PumpUntil waits for slower effects, while Later and MessageBoxAnswerer rely on timers, which
 * keep firing inside a modal loop that blocks the test's own code.
 */
#include "tests/support/windows.h"

#include <gtest/gtest.h>

#include <deque>

#include "bus/text.h"
#include "tests/support/screenshot.h"
#include "winkit/gdi.h"

namespace {

constexpr DWORD kPatienceMs = 30'000;
constexpr DWORD kPollMs = 10;

void PostMouse(const WindowRef& window, UINT message, UINT keys, CPoint point) {
    // A window with the capture gets the message, with the point converted through the screen: (5,
    // 5) in a window whose client area starts at (100, 100) is (105, 105) on screen, and (15, 25)
    // for a holder starting at (90, 80).
    const WindowRef target = ::GetCapture() ? WindowRef(::GetCapture()) : window;
    // The system gives a disabled window no mouse input, but a posted message would still arrive.
    if (!target.IsWindowEnabled()) return;
    target.PostMessage(message, keys, target.ScreenToClient(window.ClientToScreen(point)).ToParam());
    PumpWaitingMessages();
}

WindowRef KeyboardTarget() {
    return WindowRef(::GetFocus() ? ::GetFocus() : ::GetActiveWindow());
}

void SetKeyState(UINT key, bool down) {
    // The whole table is read first, so that the other keys keep their state. The high bit, 0x80,
    // means pressed.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[key] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

HFONT DialogFont() {
    // Static, because WM_GETFONT hands out the bare handle and windows go on using it.
    static const CFont font(MakeLogFont("宋体", -12));
    return font.Handle();
}

// A plain window keeps no font, yet its children ask it for one.
LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(DialogFont());
    return ::DefWindowProcA(window, message, wParam, lParam);
}

const char* TestWindowClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = SystemBackground(COLOR_BTNFACE);
    windowClass.lpszClassName = "TestWindow";
    ::RegisterClassA(&windowClass);
    // Registering again fails because the class exists; the name is good either way.
    return windowClass.lpszClassName;
}

// A dialog that is not one of ours.
HWND FindMessageBox() {
    for (HWND box = nullptr; (box = ::FindWindowExA(nullptr, box, WC_DIALOG, nullptr));) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(box, &process);
        if (process == ::GetCurrentProcessId() && ::IsWindowVisible(box) && ::IsWindowEnabled(box) &&
            !CWnd::FromHandle(box))
            return box;
    }
    return nullptr;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& condition) {
    const DWORD start = ::GetTickCount();
    for (PumpWaitingMessages(); !condition(); PumpWaitingMessages()) {
        // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFF00 to 0x100 is 512 ms.
        if (::GetTickCount() - start > kPatienceMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

void Later(std::function<void()> action) {
    // A timer callback cannot capture, so the actions wait here. Whichever timer fires first takes
    // the oldest action, which keeps them in order.
    static std::deque<std::function<void()>> actions;
    actions.push_back(std::move(action));
    ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        ::KillTimer(nullptr, timer);
        // Taken off the queue before it runs: the action may open a modal loop, where the next
        // timer must find the next action at the front.
        const std::function<void()> next = std::move(actions.front());
        actions.pop_front();
        next();
    });
}

void MoveMouse(const WindowRef& window, CPoint point, UINT keys) {
    const CPoint onScreen = window.ClientToScreen(point);
    const HWND holder = ::GetCapture();
    ::SetCursorPos(onScreen.x, onScreen.y);
    // The system's own report of this move knows nothing of a button that the test holds down.
    for (MSG real; ::PeekMessageA(&real, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);) {
    }
    PostMouse(window, WM_MOUSEMOVE, keys, point);
    if (holder != ::GetCapture()) PostMouse(window, WM_MOUSEMOVE, keys, point);  // the first only made it let go
}

void MouseDown(const WindowRef& window, CPoint point) {
    MoveMouse(window, point);
    // Set before the message is handled, for a handler that asks whether the button is down.
    SetKeyState(VK_LBUTTON, true);
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
}

void MouseUp(const WindowRef& window, CPoint point) {
    SetKeyState(VK_LBUTTON, false);
    PostMouse(window, WM_LBUTTONUP, 0, point);
}

void Click(const WindowRef& window, CPoint point) {
    const WindowRef clicked = window;  // the click may destroy the window's object
    MouseDown(clicked, point);
    MouseUp(clicked, point);
}

void Click(const WindowRef& window) {
    Click(window, window.GetClientRect().CenterPoint());
}

void DoubleClick(const WindowRef& window, CPoint point) {
    const WindowRef clicked = window;
    Click(clicked, point);
    // The system sends a double-click message only to classes with CS_DBLCLKS; other windows see a
    // second plain press.
    const bool wantsDoubleClicks = ::GetClassLongPtrA(clicked.Handle(), GCL_STYLE) & CS_DBLCLKS;
    PostMouse(clicked, wantsDoubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, point);
    MouseUp(clicked, point);
}

void RightClick(const WindowRef& window, CPoint point) {
    MoveMouse(window, point);
    PostMouse(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    PostMouse(window, WM_RBUTTONUP, 0, point);
}

void PressKey(UINT key, UINT modifier) {
    const bool alt = modifier == VK_MENU;
    const auto flags = [&](UINT more) {
        // The low word is the repeat count, the high word the scan code with its flags. Releasing
        // a key of scan code 0x1E without Alt gives 0xC01E0001.
        return MAKELPARAM(1, ::MapVirtualKeyA(key, MAPVK_VK_TO_VSC) | (alt ? KF_ALTDOWN : 0) | more);
    };
    // Input queued earlier must be handled before the modifier counts as pressed.
    PumpWaitingMessages();
    if (modifier) SetKeyState(modifier, true);
    KeyboardTarget().PostMessage(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags(0));
    PumpWaitingMessages();
    // The target is looked up again, since the key press may have moved the focus or closed the
    // window.
    KeyboardTarget().PostMessage(alt ? WM_SYSKEYUP : WM_KEYUP, key, flags(KF_UP | KF_REPEAT));
    PumpWaitingMessages();
    if (modifier) SetKeyState(modifier, false);
}

void Type(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A GBK character takes two bytes and goes in whole; the extra i++ skips its second byte.
        if (IsGbkLeadByte(text[i])) {
            // Wine converts WM_CHAR by the keyboard layout, which has no Chinese; its input methods insert the text.
            KeyboardTarget().SendMessage(EM_REPLACESEL, TRUE, std::string(text.substr(i++, 2)).c_str());
        } else {
            KeyboardTarget().PostMessage(WM_CHAR, text[i], 1);
        }
        PumpWaitingMessages();
    }
}

void TypeInto(WindowRef edit, std::string_view text) {
    edit.SetFocus();
    ASSERT_TRUE(edit.ContainsFocus()) << "the edit does not take the focus";
    KeyboardTarget().SendMessage(EM_SETSEL, 0, -1);
    // Empty text would leave the selected content standing, so a backspace deletes it.
    Type(text.empty() ? "\b" : text);
}

void ChooseEntry(const WindowRef& comboBox, int index) {
    // CB_SETCURSEL notifies nobody, hence the messages below. An index of -1 clears the choice and
    // passes too, as CB_ERR is also -1.
    ASSERT_EQ(comboBox.SendMessage(CB_SETCURSEL, index), index);
    for (const UINT code : {CBN_SELENDOK, CBN_SELCHANGE}) {
        comboBox.ParentWindow().SendMessage(WM_COMMAND, MAKEWPARAM(comboBox.GetDlgCtrlID(), code), comboBox.Handle());
    }
    PumpWaitingMessages();
}

void PaintAndSave(const WindowRef& window, const std::string& name) {
    PumpWaitingMessages();
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The redraw above invalidates nothing itself, so only areas already marked for painting are
    // refreshed.
    PumpWaitingMessages();
    SaveScreenshot(window.Handle(), name);
}

TestWindow::TestWindow(CSize clientSize) {
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    constexpr CPoint kClientOrigin(40, 60);
    // Starts as the client area, (40, 60) to (840, 660) for the default size, and is then widened
    // by the frame.
    CRect rect(kClientOrigin, clientSize);
    ::AdjustWindowRect(&rect, kStyle, FALSE);
    EXPECT_TRUE(CreateEx(0, TestWindowClass(), "Test", kStyle | WS_VISIBLE, rect, nullptr));
    ::SetForegroundWindow(m_hWnd);
    PumpWaitingMessages();
    // The window manager frames a new window a little later, and the window stands elsewhere meanwhile: a test that
    // places things by it must not begin before.
    EXPECT_TRUE(PumpUntil([this] { return ClientToScreen(CPoint(0, 0)) == kClientOrigin; }));
}

bool TestWindow::OnCommand(UINT id, UINT code, HWND control) {
    commands.push_back({id, code, control});
    return true;
}

MessageBoxAnswerer::MessageBoxAnswerer(int button) : answer(button) {
    // The window exists only to own a timer, whose messages the message box's own loop dispatches.
    const WindowRef messagesOnly(HWND_MESSAGE);
    CreateEx(0, TestWindowClass(), "", 0, {}, &messagesOnly);
    SetTimer(1, kPollMs);
}

void MessageBoxAnswerer::OnTimer(UINT_PTR) {
    const HWND box = FindMessageBox();
    // An answered box can still be found until it handles the posted command; it must not be
    // recorded twice.
    if (!box || box == m_answered) return;
    m_answered = box;
    std::string text;
    for (HWND label = nullptr; (label = ::FindWindowExA(box, label, "STATIC", nullptr));) {
        text += WindowRef(label).GetWindowText();
    }
    texts.push_back(text);
    // A box that only informs has no other button than OK, whatever the answer.
    const bool offered = WindowRef(box).GetDlgItem(answer).IsWindowVisible();
    // Posted, so that this handler can return before the box closes.
    WindowRef(box).PostMessage(WM_COMMAND, offered ? answer : IDOK);
}
