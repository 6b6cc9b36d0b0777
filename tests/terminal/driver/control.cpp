/*
 * Finds the terminal's windows from outside the process and works them as a trader would. Window
 * trees, styles and rectangles are read from Windows directly, while what only the terminal knows
 * goes through Ask, which puts the window's handle before the arguments and passes them to the
 * Terminal. Mouse actions first wait until the window is usable, then move the pointer there, then
 * press. Waiting runs through Terminal::WaitUntil with conditions that look afresh at each try,
 * since windows and rows may change meanwhile. GridControl builds its cells, columns and row waits
 * on packed texts fetched by the same Ask.
 */
#include "tests/terminal/driver/control.h"

#include <gtest/gtest.h>

#include "tests/support/screenshot.h"
#include "tests/terminal/driver/terminal.h"
#include "winkit/window_ref.h"

namespace {

// Bounds how long a hung terminal can hold up one sent message.
constexpr UINT kSendTimeoutMs = 30'000;

// A whole match wins over an earlier partial one: with "Buy all" and "Buy" listed, "Buy" gives 1,
// not 0. Without either the result is -1.
int IndexOfEntry(const Texts& entries, std::string_view wanted) {
    auto found = std::ranges::find(entries, wanted);
    if (found == entries.end()) {
        found =
            std::ranges::find_if(entries, [&](const std::string& entry) { return entry.find(wanted) != entry.npos; });
    }
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// Skips what lies below a hidden window: most of the terminal, and every look is a system call.
void CollectVisible(Terminal* terminal, HWND parent, std::vector<Control>& visible) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // The style bit speaks for this window alone. That is enough, because the walk starts
        // below a visible window and does not enter hidden ones.
        if (!(::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        visible.emplace_back(terminal, child);
        CollectVisible(terminal, child, visible);
    }
}

// No answer becomes (0, 0); any other answer must hold both coordinates.
CPoint ToPoint(const Texts& texts) {
    return texts.empty() ? CPoint() : CPoint(ToInt(texts[0]), ToInt(texts[1]));
}

}  // namespace

std::vector<Row> UnpackRows(const Texts& packed) {
    std::vector<Row> rows;
    for (const std::string& row : packed) rows.push_back({Unpack(row)});
    return rows;
}

// The answer is empty without a terminal, so callers must check before they index it.
Texts Control::Ask(ProbeCommand command, std::initializer_list<BusItem> arguments) const {
    if (!m_terminal) return {};
    Texts texts{BusItem(m_window).Text()};
    for (const BusItem& argument : arguments) texts.push_back(argument.Text());
    return m_terminal->Ask(command, std::move(texts));
}

bool Control::WaitUntil(std::string_view what, const std::function<bool()>& condition) const {
    return m_terminal && m_terminal->WaitUntil(what, condition);
}

std::string Control::Describe() const {
    return *this ? Format("window %d \"%s\"", Id(), Text()) : "a window that does not exist";
}

std::vector<Control> Control::Descendants() const {
    std::vector<Control> all;
    for (HWND child = ::GetWindow(m_window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        all.emplace_back(m_terminal, child);
        // The inner list is complete before anything is appended, so the growth of this one cannot
        // disturb the control it was asked from. Hidden windows are included here, each before
        // those below it.
        std::ranges::copy(all.back().Descendants(), std::back_inserter(all));
    }
    return all;
}

Control Control::FindVisible(std::string_view what, const std::function<bool(const Control&)>& matches) const {
    // Stays without a window when the wait fails, so the caller gets a control that tests false
    // but still knows its terminal.
    Control found(m_terminal, nullptr);
    WaitUntil(Format("%s in %s", what, Describe()), [&] {
        std::vector<Control> all;
        // While this window itself is hidden the list stays empty and the wait goes on. The tree
        // is collected anew at each try, because a window may be created meanwhile.
        if (IsVisible()) CollectVisible(m_terminal, m_window, all);
        const auto match = std::ranges::find_if(all, matches);
        if (match != all.end()) found = *match;
        return match != all.end();
    });
    return found;
}

Control Control::Find(int id) const {
    return FindVisible(Format("a visible control %d", id), [id](const Control& one) { return one.Id() == id; });
}

Control Control::Find(std::string_view text) const {
    // The wait is for a partial match. Once it is over, a window with exactly this text is
    // preferred: for "撤单", a button "撤单" wins over an earlier "全部撤单".
    const Control part = FindVisible(Format("a visible control \"%s\"", text),
                                     [text](const Control& one) { return one.Text().find(text) != std::string::npos; });
    for (const Control& one : Descendants()) {
        if (one.IsVisible() && one.Text() == text) return one;
    }
    return part;
}

GridControl Control::Grid(int id) const {
    return GridControl(Find(id));
}

GridControl Control::Grid() const {
    return GridControl(
        FindVisible("a visible grid", [](const Control& one) { return !one.Ask(ProbeCommand::Grid).empty(); }));
}

Control Control::Child(int id) const {
    Control found(m_terminal, nullptr);
    for (const Control& one : Descendants()) {
        // The first match is kept and gives way only when it is hidden and a later one is visible,
        // so two visible matches leave the first.
        if (one.Id() == id && (!found || (one.IsVisible() && !found.IsVisible()))) found = one;
    }
    return found;
}

std::string Control::Text() const {
    // Not through the probe, which a failed start has unloaded and whose thread may be waiting for a worker's box.
    char text[16 * kCellSize] = {};
    // The buffer starts out zeroed, so a window that is gone or does not answer in time yields an
    // empty text.
    Send(WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    // A length that fills the buffer may mean a cut text, and then the probe is asked for the
    // whole. If it does not answer, the cut text is returned.
    if (Send(WM_GETTEXTLENGTH) < std::ssize(text) - 1) return text;
    const Texts answer = Ask(ProbeCommand::Text);
    return answer.empty() ? text : answer[0];
}

std::string Control::AllText() const {
    std::string lines;
    for (const Control& one : Descendants()) {
        if (const std::string text = one.IsVisible() ? one.Text() : ""; !text.empty()) lines += text + '\n';
    }
    return lines;
}

Texts Control::Entries() const {
    return Ask(ProbeCommand::Entries);
}

bool Control::HasFocus() const {
    // The focus belongs to the thread of the window, so that thread is asked; GetFocus would speak
    // for the test's own. The call fails unless cbSize is set.
    GUITHREADINFO info{.cbSize = sizeof info};
    return *this && ::GetGUIThreadInfo(::GetWindowThreadProcessId(m_window, nullptr), &info) &&
           (info.hwndFocus == m_window || ::IsChild(m_window, info.hwndFocus));
}

CRect Control::Rect() const {
    return WindowRef(m_window).GetWindowRect();
}

CPoint Control::Middle() const {
    const CRect client = WindowRef(m_window).GetClientRect();
    return client.CenterPoint();
}

bool Control::WaitForText(std::string_view text) const {
    return WaitUntil(Format("%s to show \"%s\"", Describe(), text), [&] { return Text() == text; });
}

// IsWindowVisible is also false for a destroyed window, so one condition covers both ways to go.
bool Control::WaitUntilGone() const {
    return WaitUntil(Describe() + " to go", [this] { return !IsVisible(); });
}

bool Control::WaitUntilUsable() const {
    const auto isUsable = [this] {
        // Climbs to the first window that is not a child. A modal dialog disables its owner and
        // not the controls in it, so looking at the control alone would miss that it is blocked.
        for (WindowRef window(m_window);; window = window.ParentWindow()) {
            if (!window.IsWindowVisible() || !window.IsWindowEnabled()) return false;
            if (!(window.GetStyle() & WS_CHILD)) return true;
        }
    };
    return isUsable() || WaitUntil(Describe() + " to be visible and enabled", isUsable);
}

void Control::Mouse(UINT message, UINT keys, CPoint point) const {
    Ask(ProbeCommand::Mouse, {message, keys, point.x, point.y});
}

// The first move may only make another control let go of the mouse.
void Control::PointAt(CPoint point) const {
    Mouse(WM_MOUSEMOVE, 0, point);
    Mouse(WM_MOUSEMOVE, 0, point);
}

// A button lets go of a press when the window manager moves the activation before the release, as it may do a little
// late after a window was closed and opened again; the button has then taken nothing from the click. A trader who saw
// the window flicker would press it again.
void Control::Click(CPoint point, UINT modifier) const {
    constexpr int kPresses = 3;
    // The message carries the modifier as a mouse flag, while HoldKey around the click serves code
    // that asks for the key's state.
    const UINT keys = modifier == VK_SHIFT ? MK_SHIFT : modifier == VK_CONTROL ? MK_CONTROL : 0;
    for (int press = 0; press < kPresses; ++press) {
        if (!WaitUntilUsable()) return;
        PointAt(point);
        m_terminal->HoldKey(modifier, true);
        Ask(ProbeCommand::Click, {WM_LBUTTONDOWN, keys, point.x, point.y});
        m_terminal->HoldKey(modifier, false);
        // Only the answer "1" leads to another press. No answer counts as a finished click, so
        // that the click is not made twice.
        if (Ask(ProbeCommand::ClickCut) != Texts{"1"}) return;
    }
}

void Control::DoubleClick(CPoint point) const {
    Click(point);
    // Windows sends a full click before the double-click message. That click may already have
    // closed or hidden the window.
    if (IsVisible()) Ask(ProbeCommand::Click, {WM_LBUTTONDBLCLK, 0, point.x, point.y});
}

void Control::RightClick(CPoint point) const {
    if (!WaitUntilUsable()) return;
    PointAt(point);
    Mouse(WM_RBUTTONDOWN, MK_RBUTTON, point);
    Mouse(WM_RBUTTONUP, 0, point);
}

void Control::Hover(CPoint point) const {
    if (WaitUntilUsable()) PointAt(point);
}

void Control::Drag(CPoint from, CPoint to) const {
    if (!WaitUntilUsable()) return;
    PointAt(from);
    // The window may move with the pointer.
    const CPoint end = WindowRef(m_window).ClientToScreen(to);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    // A stop halfway, so that the drag is under way before the pointer reaches its end: from (10,
    // 10) to (30, 10) it is (20, 10).
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    // The end is held in screen coordinates and converted again for each message. If the end is
    // (150, 100) on the screen and the window's client area has moved from (100, 100) to (130,
    // 100), the point changes from (50, 0) to (20, 0).
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, WindowRef(m_window).ScreenToClient(end));
    Mouse(WM_LBUTTONUP, 0, WindowRef(m_window).ScreenToClient(end));
}

void Control::Focus() const {
    if (!WaitUntilUsable()) return;
    WaitUntil(Describe() + " to take the focus", [this] { return Ask(ProbeCommand::Focus) == Texts{"1"}; });
}

void Control::Enter(std::string_view text) const {
    if (!WaitUntilUsable()) return;
    // The characters are addressed, because the window manager may move the focus at any moment after a window opened.
    const HWND inner = ::FindWindowExA(m_window, nullptr, "EDIT", nullptr);
    // A combo box keeps its text in an inner edit, which gets the characters; a plain edit has
    // none and gets them itself.
    const Control edit(m_terminal, inner ? inner : m_window);
    // It may also take the activation away for a moment while they go in, and give it back: the field loses the
    // keyboard, and a combo box puts its caret at the start, before the letters typed so far. The trader sees the
    // window go and come back and types the text over; a box that opened meanwhile is the test's to handle.
    constexpr int kMostTries = 3;
    for (int tries = 1;; ++tries) {
        Focus();
        const Texts lostBefore = Ask(ProbeCommand::ActivationsLost);
        // Selects the old text, so the first character replaces it, also on a repeated try.
        edit.Send(EM_SETSEL, 0, -1);
        // An empty text is typed as a backspace, which deletes the selection. The cast to BYTE
        // keeps the bytes of Chinese text positive: 0xCE is sent as 206, not -50.
        for (const char byte : text.empty() ? "\b" : text) edit.Ask(ProbeCommand::Char, {static_cast<BYTE>(byte)});
        const bool keptKeyboard = Ask(ProbeCommand::ActivationsLost) == lostBefore;
        if (keptKeyboard || tries == kMostTries || !m_terminal->Boxes().empty()) return;
    }
}

void Control::SetChecked(bool checked) const {
    // A click toggles the box, so it is made only when the state differs.
    if (WaitUntilUsable() && IsChecked() != checked) Click();
}

void Control::Choose(std::string_view entry) const {
    int index = -1;
    Texts entries;
    // Keeps the last list read as well as the index, so that a failed wait can print what was
    // there instead.
    const auto isListed = [&] { return (index = IndexOfEntry(entries = Entries(), entry)) >= 0; };
    if (!WaitUntilUsable()) return;
    if (!WaitUntil(Format("the entry \"%s\" in %s", entry, Describe()), isListed)) {
        for (const std::string& other : entries) std::printf("    it has: %s\n", other.c_str());
    } else if (const Texts point = Ask(ProbeCommand::EntryPoint, {index}); !point.empty()) {
        Click(ToPoint(point));
    } else {
        Ask(ProbeCommand::Pick, {index});
    }
}

void Control::Close() const {
    // Posted, because a close handler may open a modal box, and a sent message would not return
    // before that box is closed.
    if (WaitUntilUsable()) Post(WM_SYSCOMMAND, SC_CLOSE);
}

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    DWORD_PTR result = 0;
    // The result stays 0 when the window is gone or the time runs out, so a caller cannot tell
    // that from a real answer of 0.
    if (*this) ::SendMessageTimeoutA(m_window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

void Control::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (*this && ::PostMessageA(m_window, message, wParam, lParam)) Ask(ProbeCommand::Settle);
}

void Control::Screenshot(const std::string& name) const {
    Ask(ProbeCommand::Paint);
    SaveScreenshot(m_window, name);
}

std::vector<Row> GridControl::Rows() const {
    return UnpackRows(Ask(ProbeCommand::Rows));
}

Texts GridControl::Column(const BusItem& key) const {
    Texts column;
    for (const Row& row : Rows()) column.push_back(row[ToInt(key.Text())]);
    // Each call fetches the rows again, so two calls may see different states of a changing grid.
    return column;
}

std::string GridControl::Cell(int row, const BusItem& key) const {
    const Texts column = Column(key);
    return row >= 0 && row < std::ssize(column) ? column[row] : "";
}

std::string GridControl::State(StateField field) const {
    const Texts state = Ask(ProbeCommand::Grid);
    // The fields come in the order of StateField, whose values serve as the index.
    return state.empty() ? "" : state[field];
}

std::vector<int> GridControl::SelectedRows() const {
    std::vector<int> rows;
    // The selected rows are a packed list inside one field of the packed state, hence the second
    // Unpack.
    for (const std::string& row : Unpack(State(kSelectedRows))) rows.push_back(ToInt(row));
    return rows;
}

int GridControl::CellNumber(int row, const BusItem& key, CellField field) const {
    const Texts cell = Ask(ProbeCommand::Cell, {row, key});
    // The -1 for a missing cell becomes 0xFFFFFFFF as a COLORREF, which is no RGB colour.
    return cell.empty() ? -1 : static_cast<int>(ToInt64(cell[field]));
}

bool GridControl::WaitForRows(std::string_view what, const std::function<bool()>& condition) const {
    // The rows are printed only after a failed wait, to show what the grid held instead.
    if (WaitUntil(Format("%s in grid %d", what, Id()), condition)) return true;
    for (const Row& row : Rows()) {
        std::string line;
        for (const std::string& cell : row.cells) line += cell + '|';
        std::printf("    it has: %s\n", line.c_str());
    }
    return false;
}

int GridControl::WaitForRow(const BusItem& key, std::string_view text) const {
    int row = -1;
    WaitForRows(Format("a row with \"%s\" under key %s", text, key.Text()), [&] {
        const Texts column = Column(key);
        const auto found = std::ranges::find(column, text);
        // Set at each try from the column just read, so after a failed wait it is -1 and not the
        // index of an older try.
        row = found == column.end() ? -1 : static_cast<int>(found - column.begin());
        return row >= 0;
    });
    return row;
}

bool GridControl::WaitForCell(int row, const BusItem& key, std::string_view text) const {
    return WaitForRows(Format("\"%s\" in row %d under key %s", text, row, key.Text()),
                       [&] { return Cell(row, key) == text; });
}

bool GridControl::WaitForRowCount(int count) const {
    return WaitForRows(Format("%d rows", count), [&] { return RowCount() == count; });
}

std::optional<CPoint> GridControl::FindPoint(int row, const BusItem& key) const {
    const Texts point = Ask(ProbeCommand::ShowCell, {row, key});
    return point.empty() ? std::nullopt : std::optional(ToPoint(point));
}

Row GridControl::RowAtCursor() const {
    const int cursor = CursorRow();
    const std::vector<Row> rows = Rows();
    // The cursor is read before and after the rows. If it went from 2 to 3 meanwhile, row 2 may no
    // longer be the one meant, and an empty row is returned.
    return cursor >= 0 && cursor < std::ssize(rows) && cursor == CursorRow() ? rows[cursor] : Row();
}

CPoint GridControl::PointOf(int row, const BusItem& key) const {
    std::optional<CPoint> point;
    WaitForRows(Format("a shown cell in row %d under key %s", row, key.Text()),
                [&] { return (point = FindPoint(row, key)).has_value(); });
    return point.value_or(CPoint());
}
