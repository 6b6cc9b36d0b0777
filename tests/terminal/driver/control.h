#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bus/param_table.h"
#include "tests/support/practice_gateway.h"
#include "tests/terminal/probe/protocol.h"
#include "winkit/geometry.h"

class Terminal;
class GridControl;

// A row of a grid, by key, or of a global table, by cell. A missing cell is empty.
using Row = GatewayRow;

// A window of the terminal, seen from outside. Each action first waits until a trader could do it (the window is
// visible, enabled and not blocked by a dialog), and returns once the terminal has taken the input: by then the handler
// has finished, or is running a modal dialog. Points are in client coordinates.
class Control {
public:
    Control() = default;
    Control(Terminal* terminal, HWND window) : m_terminal(terminal), m_window(window) {}

    HWND Handle() const { return m_window; }
    explicit operator bool() const { return ::IsWindow(m_window); }

    // These wait for a visible window at any depth below this one. A text matches when it is part of the caption.
    Control Find(int id) const;
    Control Find(std::string_view text) const;
    GridControl Grid(int id) const;
    // The first visible grid.
    GridControl Grid() const;
    // These do not wait. Child also finds a hidden window, but prefers a visible one.
    Control Child(int id) const;
    std::vector<Control> Descendants() const;
    Control Parent() const { return {m_terminal, ::GetParent(m_window)}; }

    std::string Text() const;
    // The captions and contents of all visible windows below this one, a line each.
    std::string AllText() const;
    // Of a combo box, a list box, a tab control or a menu, where "-" is a separator.
    Texts Entries() const;
    bool IsVisible() const { return ::IsWindowVisible(m_window); }
    bool IsEnabled() const { return ::IsWindowEnabled(m_window); }
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    // It has the focus, or a window below it has.
    bool HasFocus() const;
    int Id() const { return ::GetDlgCtrlID(m_window); }
    CRect Rect() const;  // on the screen

    bool WaitForText(std::string_view text) const;
    bool WaitUntilGone() const;  // hidden or destroyed

    void Click() const { Click(Middle()); }
    // `modifier` is VK_SHIFT or VK_CONTROL.
    void Click(CPoint point, UINT modifier = 0) const;
    void DoubleClick() const { DoubleClick(Middle()); }
    void DoubleClick(CPoint point) const;
    void RightClick() const { RightClick(Middle()); }
    void RightClick(CPoint point) const;
    void Drag(CPoint from, CPoint to) const;
    // Moves the pointer there and leaves it to rest, as for a tip.
    void Hover(CPoint point) const;
    void Focus() const;
    // Focuses an edit or a combo box and types over its text, without the Enter key; again, when a window of the
    // terminal lost the activation meanwhile.
    void Enter(std::string_view text) const;
    void SetChecked(bool checked) const;
    // Clicks the tab, line or menu item, or picks the combo box's entry: the one with that text, or else the first that
    // has it as a part.
    void Choose(std::string_view entry) const;
    // As its close box does.
    void Close() const;

    // For messages that carry no address.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Saves build/x64/screenshots/<name>.png.
    void Screenshot(const std::string& name) const;

protected:
    Texts Ask(ProbeCommand command, std::initializer_list<BusItem> arguments = {}) const;
    bool WaitUntil(std::string_view what, const std::function<bool()>& condition) const;
    std::string Describe() const;

private:
    Control FindVisible(std::string_view what, const std::function<bool(const Control&)>& matches) const;
    bool WaitUntilUsable() const;
    CPoint Middle() const;
    void Mouse(UINT message, UINT keys, CPoint point) const;
    void PointAt(CPoint point) const;

    Terminal* m_terminal = nullptr;
    HWND m_window = nullptr;
};

// A grid; Rows and what builds on it also serve for a list view. Keys are numbers or enums. What a test clicks is first
// waited for and scrolled into view.
class GridControl : public Control {
public:
    explicit GridControl(const Control& control) : Control(control) {}

    std::vector<Row> Rows() const;
    int RowCount() const { return static_cast<int>(Rows().size()); }
    // Of a grid with more rows than can be fetched.
    int RowCountOfLargeGrid() const { return ToInt(State(kRowCount)); }
    // Empty when there is no such cell.
    std::string Cell(int row, const BusItem& key) const;
    Texts Column(const BusItem& key) const;
    // Of the columns that are not hidden, from the left.
    Texts Titles() const { return Unpack(State(kTitles)); }
    int CursorRow() const { return ToInt(State(kCursorRow)); }
    int TopRow() const { return ToInt(State(kTopRow)); }
    std::vector<int> SelectedRows() const;
    COLORREF TextColor(int row, const BusItem& key) const { return CellNumber(row, key, kTextColor); }
    COLORREF BackColor(int row, const BusItem& key) const { return CellNumber(row, key, kBackColor); }
    // A check box's tick, an image's number.
    int CellValue(int row, const BusItem& key) const { return CellNumber(row, key, kValue); }

    // The first row that has the text in that column; -1 when none comes.
    int WaitForRow(const BusItem& key, std::string_view text) const;
    bool WaitForCell(int row, const BusItem& key, std::string_view text) const;
    bool WaitForRowCount(int count) const;

    void ClickCell(int row, const BusItem& key, UINT modifier = 0) const { Click(PointOf(row, key), modifier); }
    void DoubleClickCell(int row, const BusItem& key) const { DoubleClick(PointOf(row, key)); }
    void RightClickCell(int row, const BusItem& key) const { RightClick(PointOf(row, key)); }
    void ClickTitle(const BusItem& key) const { Click(PointOf(-1, key)); }
    void HoverCell(int row, const BusItem& key) const { Hover(PointOf(row, key)); }

    // For a list that may change at any moment; neither waits. The row is empty when there is no cursor, or it moved.
    std::optional<CPoint> FindPoint(int row, const BusItem& key) const;
    Row RowAtCursor() const;

private:
    enum StateField { kCursorRow, kTopRow, kSelectedRows, kTitles, kRowCount };
    enum CellField { kTextColor, kBackColor, kValue };

    std::string State(StateField field) const;
    int CellNumber(int row, const BusItem& key, CellField field) const;
    CPoint PointOf(int row, const BusItem& key) const;
    bool WaitForRows(std::string_view what, const std::function<bool()>& condition) const;
};

std::vector<Row> UnpackRows(const Texts& packed);
