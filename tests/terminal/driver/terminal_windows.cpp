// The terminal's windows, boxes, menus and keyboard.
#include "resources/host_ids.h"
#include "tests/support/boxes.h"
#include "tests/terminal/driver/probe_link.h"
#include "tests/terminal/driver/terminal.h"

namespace {

// The label that holds a box's text; null for any other window.
HWND TextOfBox(HWND window) {
    if (const HWND label = ::GetDlgItem(window, IDC_BOX_TEXT)) return label;
    return SystemBoxLabel(window);
}

int TwinOf(int button) {
    switch (button) {
        case IDOK: return IDYES;
        case IDYES: return IDOK;
        case IDCANCEL: return IDNO;
        case IDNO: return IDCANCEL;
        default: return button;
    }
}

// These have a twin on the numeric pad, from which a flag tells them.
bool IsExtendedKey(UINT key) {
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE;
}

}  // namespace

std::vector<Control> Terminal::Windows() {
    std::vector<HWND> all;
    const auto collect = [](HWND window, LPARAM list) CALLBACK {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    ::EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    std::vector<Control> windows;
    for (const HWND window : all) {
        if (BelongsTo(window, m_process) && ::IsWindowVisible(window)) windows.emplace_back(this, window);
    }
    // The window manager has its own view of the order; what a dialog blocks lies behind it.
    std::ranges::stable_partition(windows, &Control::IsEnabled);
    return windows;
}

Control Terminal::Main() {
    return {this, Get<HWND>(kFrameWindow, "_GetMainWndHandle")};
}

Control Terminal::FindWindowTitled(std::string_view title) {
    for (const Control& window : Windows()) {
        if (window.Text().find(title) != std::string::npos) return window;
    }
    return {this, nullptr};
}

Control Terminal::Window(std::string_view title) {
    Control window;
    WaitUntil(Format("a window \"%s\"", title), [&] { return static_cast<bool>(window = FindWindowTitled(title)); });
    Settle();
    return window;
}

Control Terminal::Find(int id) {
    Control control(this, nullptr);
    WaitUntil(Format("a visible control %d", id), [&] {
        return std::ranges::any_of(Windows(),
                                   [&](const Control& window) { return (control = window.Child(id)).IsVisible(); });
    });
    return control;
}

Control Terminal::Focused() {
    GUITHREADINFO info{.cbSize = sizeof info};
    const std::vector<Control> windows = Windows();
    if (!windows.empty()) ::GetGUIThreadInfo(::GetWindowThreadProcessId(windows[0].Handle(), nullptr), &info);
    return {this, info.hwndFocus};
}

std::vector<std::pair<Control, std::string>> Terminal::BoxesAndTexts() {
    std::vector<std::pair<Control, std::string>> boxes;
    for (const Control& window : Windows()) {
        const Control label(this, TextOfBox(window.Handle()));
        if (label) boxes.emplace_back(window, Format("%s: %s", window.Text(), label.Text()));
    }
    return boxes;
}

std::vector<std::pair<Control, std::string>> Terminal::UnansweredBoxes() {
    std::vector<std::pair<Control, std::string>> boxes = BoxesAndTexts();
    std::erase_if(boxes, [this](const auto& box) {
        return std::ranges::find(m_answeredBoxes, box.first.Handle()) != m_answeredBoxes.end();
    });
    return boxes;
}

Texts Terminal::Boxes() {
    Texts texts;
    for (const auto& [window, text] : BoxesAndTexts()) texts.push_back(text);
    return texts;
}

Control Terminal::WaitForBox(std::string_view text, std::string* shown) {
    Control box;
    const auto isWanted = [&](const Control& window) {
        box = window;
        const Control label(this, TextOfBox(window.Handle()));
        const std::string boxText = label ? label.Text() : "";
        if (shown) *shown = boxText;
        return label && window.IsEnabled() && (window.Text() + ": " + boxText).find(text) != std::string::npos;
    };
    ++m_boxWaits;
    const bool found = WaitUntil(Format("a box with \"%s\"", text), [&] { return std::ranges::any_of(Windows(), isWanted); });
    --m_boxWaits;
    return found ? box : Control();
}

std::string Terminal::Answer(std::string_view text, int button) {
    std::string shown;
    const Control box = WaitForBox(text, &shown);
    if (!box) return "";
    Answer(box, button);
    return shown;
}

void Terminal::Answer(const Control& box, int button) {
    Control pressed = box.Child(button).IsVisible() ? box.Child(button) : box.Child(TwinOf(button));
    // A system box with only an OK button gives it the id of Cancel.
    if (!pressed.IsVisible() && button == IDOK) pressed = box.Child(IDCANCEL);
    if (!pressed.IsVisible()) Fail(Format("the box \"%s\" has no button %d", box.AllText(), button));
    // The box of a worker may be followed by another, while the host's thread waits for that worker.
    const bool isHostsBox = ::GetWindowThreadProcessId(box.Handle(), nullptr) == m_probe->HostThread();
    ::PostMessageA(box.Handle(), WM_COMMAND, pressed.Id(), reinterpret_cast<LPARAM>(pressed.Handle()));
    // Its loop ends only after the loops of the boxes that have opened inside it. The chore, which may be the caller,
    // answers those, but never this one again.
    m_answeredBoxes.push_back(box.Handle());
    ++m_boxWaits;
    WaitUntil(Format("the answered box \"%s\" to close", box.Text()), [&] {
        if (!box.IsVisible()) return true;
        if (m_choresRunning > 0) DoChore();  // else the wait itself runs it
        return !box.IsVisible();
    });
    --m_boxWaits;
    std::erase(m_answeredBoxes, box.Handle());
    if (isHostsBox) Settle();
}

Control Terminal::MenuBar() {
    Texts menus;
    const auto isBar = [](const std::string& menu) { return (WindowRef(ToWindow(menu)).GetStyle() & WS_CHILD) != 0; };
    if (!WaitUntil("the menu bar", [&] { return std::ranges::any_of(menus = Ask(ProbeCommand::OpenMenus), isBar); }))
        return {this, nullptr};
    return {this, ToWindow(*std::ranges::find_if(menus, isBar))};
}

Control Terminal::PopupMenu() {
    HWND menu = nullptr;
    WaitUntil("an open pop-up menu", [&] {
        const Texts menus = Ask(ProbeCommand::OpenMenus);
        const auto popup = std::ranges::find_if(
            menus, [](const std::string& one) { return !(WindowRef(ToWindow(one)).GetStyle() & WS_CHILD); });
        return (menu = popup == menus.end() ? nullptr : ToWindow(*popup)) != nullptr;
    });
    return {this, menu};
}

void Terminal::Menu(std::initializer_list<std::string_view> path) {
    for (const std::string_view& item : path) (&item == path.begin() ? MenuBar() : PopupMenu()).Choose(item);
}

void Terminal::Type(std::string_view text) {
    AwaitKeyboard();
    for (const char byte : text) Ask(ProbeCommand::Char, {"0", std::to_string(static_cast<BYTE>(byte))});
}

// A key goes to the focus of the host's thread, or else to its active window. For a moment after a box has closed while
// the window manager had taken the activation away, the thread has neither, or the focus is still in the hidden box:
// a key would then reach no window of the terminal. The trader sees the window come back and types then.
void Terminal::AwaitKeyboard() {
    WaitUntil("a window of the terminal to take the keys", [&] {
        GUITHREADINFO info{.cbSize = sizeof info};
        if (!::GetGUIThreadInfo(m_probe->HostThread(), &info)) return false;
        const HWND target = info.hwndFocus ? info.hwndFocus : info.hwndActive;
        return target && ::IsWindowVisible(::GetAncestor(target, GA_ROOT));
    });
}

void Terminal::HoldKey(UINT key, bool down) {
    if (key) Ask(ProbeCommand::KeyState, {std::to_string(key), std::to_string(down)});
}

void Terminal::Press(UINT key, UINT modifier) {
    const bool alt = modifier == VK_MENU;
    const bool isSystemKey = alt || key == VK_F10;
    const UINT flags =
        ::MapVirtualKeyA(key, MAPVK_VK_TO_VSC) | (alt ? KF_ALTDOWN : 0) | (IsExtendedKey(key) ? KF_EXTENDED : 0);
    const auto post = [&](UINT message, UINT more) {
        Ask(ProbeCommand::Key,
            {std::to_string(message), std::to_string(key), std::to_string(MAKELPARAM(1, flags | more))});
    };
    AwaitKeyboard();
    HoldKey(modifier, true);
    post(isSystemKey ? WM_SYSKEYDOWN : WM_KEYDOWN, 0);
    post(isSystemKey ? WM_SYSKEYUP : WM_KEYUP, KF_UP | KF_REPEAT);
    HoldKey(modifier, false);
}
