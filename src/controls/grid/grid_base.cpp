// The grid's window, look, columns, rows and order. Its other subjects are in the grid_base_*.cpp files.
#include "controls/grid/grid_base.h"

#include <algorithm>

#include "bus/text.h"
#include "controls/grid/cells/painter.h"

// Refuses a second window while one exists, before anything is changed. Past the checks, the rows
// and columns of an earlier window are dropped even if CreateEx then fails, and the first scrolled
// column starts right after the fixed ones.
bool CxGridBase::Create(int maxColumns, int fixedColumns, const CRect& rect, CWnd* parent, UINT id, DWORD style) {
    if (m_hWnd || maxColumns < 0 || maxColumns > kMaxGridColumns || !parent || !parent->IsWindow()) return false;
    m_rows.Reset();
    m_settings.iColoumnCount = 0;
    m_settings.iMaxColumns = maxColumns;
    m_settings.iFixedColumns = std::clamp(fixedColumns, 0, maxColumns);
    m_settings.view = {.firstScrolledColumn = m_settings.iFixedColumns};
    const char* windowClass =
        RegisterWindowClass("MFCxGridBase", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, SystemBackground(COLOR_BTNFACE));
    // The layout alone decides on the scroll bars, and painting spares the editor.
    style = (style & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN;
    return CreateEx(0, windowClass, "", style, rect, parent, id);
}

bool CxGridBase::CreateWithSettings(GridSettings& settings, const CRect& rect, CWnd* parent, UINT id, DWORD style) {
    if (!Create(settings.iMaxColumns, settings.iFixedColumns, rect, parent, id, style)) return false;
    // Create has set up a fresh view and clamped the fixed columns, for instance 5 of at most 3 to
    // 3. Both are written back to the caller's settings, or the assignment below would undo them.
    settings.view = m_settings.view;
    settings.iFixedColumns = m_settings.iFixedColumns;
    m_settings = settings;
    ClampGridSettings(m_settings);
    SetTextRowHeight(m_settings.iTextRowHeight);
    return true;
}

// The cast holds because SendGridNotify puts a GridNotifyInfo behind the header; window and code
// together tell that it is one of this grid's.
const GridNotifyInfo* CxGridBase::AsEvent(const NMHDR& header, GridEvent event) const {
    const bool matches = header.hwndFrom == m_hWnd && header.code == static_cast<UINT>(event);
    return matches ? static_cast<const GridNotifyInfo*>(&header) : nullptr;
}

LRESULT CxGridBase::SendGridNotify(GridCellType cellType, int row, GridKey column, GridEvent event, int extra,
                                   std::string text) {
    if (!m_hWnd) return 0;
    const UINT id = GetDlgCtrlID();
    GridNotifyInfo info{{m_hWnd, id, static_cast<UINT>(event)}, cellType, row, column, extra, std::move(text)};
    // Sent, so the owner has answered before this returns, and info lives no longer than the call:
    // a handler must copy what it wants to keep. The cast to NMHDR makes lParam point at the
    // header that WM_NOTIFY promises.
    return OwnerWindow().SendMessage(WM_NOTIFY, id, static_cast<NMHDR*>(&info));
}

// Posted, so the owner acts after the present mouse or key handler has finished.
void CxGridBase::PostGridCommand(UINT code) const {
    OwnerWindow().PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

void CxGridBase::SetTitleColors(COLORREF text, COLORREF back) {
    m_settings.crTitleText = text;
    m_settings.crTitleBack = back;
}

void CxGridBase::SetTextColors(bool alternateRows, COLORREF text, COLORREF back, COLORREF evenBack) {
    m_settings.iOEBackFlag = alternateRows;
    m_settings.crText = text;
    m_settings.crTextBack = back;
    m_settings.crEvenTextBack = evenBack;
}

void CxGridBase::SetLineColors(COLORREF light, COLORREF dark, COLORREF gridLine, COLORREF fixedLine) {
    m_settings.crLightLine = light;
    m_settings.crDarkLine = dark;
    m_settings.crGridLine = gridLine;
    m_settings.crFixedLine = fixedLine;
}

void CxGridBase::SetCursorBar(COLORREF text, COLORREF back, GridCursorType type) {
    m_settings.crFocusText = text;
    m_settings.crFocusBack = back;
    m_settings.iCursorType = type;
    m_settings.boolCursorBar = TRUE;
}

void CxGridBase::SetColumnTitleColors(int column, COLORREF text, COLORREF back) {
    if (!HasColumn(column)) return;
    m_settings.columns[column].titleText = text;
    m_settings.columns[column].titleBack = back;
}

void CxGridBase::SetFixedColumns(int count) {
    m_settings.iFixedColumns = std::clamp(count, 0, GetColumnCount());
    m_settings.view.firstScrolledColumn = m_settings.iFixedColumns;
    RecalcLayout();
    RepaintAll();
}

int CxGridBase::AddColumn(std::string_view title, int size, GridAlign align, int width, char type, int decimals,
                          GridKey key) {
    const int index = GetColumnCount();
    // A negative key stands for the column's position: the third column gets key 2. The check
    // below then refuses it if another column already has 2, so keys stay unique.
    if (key.Value() < 0) key = index;
    if (index >= m_settings.iMaxColumns || (type != 'C' && type != 'N') || GetColumnIndex(key) >= 0) return -1;

    GridColumn column{.width = std::clamp(width, 0, kMaxGridColumnWidth),
                      .align = align,
                      .key = key.Value(),
                      .size = std::clamp(size, 1, kMaxGridCellSize),
                      .type = type == 'N' ? GridColumnType::Numeric : GridColumnType::Text,
                      .decimals = decimals};
    // The rows get the field before the column is counted, so an exception here leaves the
    // settings as they were.
    m_rows.AddColumn(title, column);
    CopyText(column.title, title);
    m_settings.columns[m_settings.iColoumnCount++] = column;
    RecalcLayout();
    RepaintAll();
    return index;
}

// Needed after CreateWithSettings, which copies the column descriptions but gives the rows no
// fields, unlike AddColumn, which does both.
void CxGridBase::AddFieldsOfColumns() {
    for (const GridColumn& column : m_settings.Columns()) m_rows.AddColumn(FieldText(column.title), column);
}

int CxGridBase::GetColumnIndex(GridKey key) const {
    const auto columns = m_settings.Columns();
    const auto found = std::ranges::find(columns, key.Value(), &GridColumn::key);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

int CxGridBase::InsertRow(int itemData, bool append) {
    const int row = m_rows.Insert(itemData, append);
    GridView& view = m_settings.view;
    // A row that isn't appended pushes the marked ones down, so the bounds move along: 2 to 4
    // becomes 3 to 5. The cursor follows below.
    if (!append && view.firstSelectedRow >= 0) {
        ++view.firstSelectedRow;
        ++view.lastSelectedRow;
    }
    RowsChangedFrom(row);
    if (!append && view.cursorRow >= 0) SetCursorRow(view.cursorRow + 1);
    return row;
}

void CxGridBase::AppendRecords(std::vector<FieldRecordPtr> records) {
    const int first = GetRowCount();
    m_rows.Append(std::move(records));
    RowsChangedFrom(first);
}

bool CxGridBase::DeleteRow(int row) {
    if (!HasRow(row)) return false;
    m_rows.Delete(row);

    GridView& view = m_settings.view;
    // A row above the selection moves both bounds, one inside it the last alone. From 3 to 6,
    // deleting row 1 gives 2 to 5, deleting 4 gives 3 to 5, and deleting 8 changes nothing.
    // TightenRange follows because a bound may now lie on an unselected row.
    if (row < view.firstSelectedRow) --view.firstSelectedRow;
    if (row <= view.lastSelectedRow) --view.lastSelectedRow;
    TightenRange();
    const int cursor = view.cursorRow;
    if (row < cursor) --view.cursorRow;
    // The row that moved up takes over the cursor, or the new last row if the end was deleted;
    // with no rows left the result is -1.
    if (row == cursor) PlaceCursor(std::min(row, GetRowCount() - 1));
    if (view.cursorRow < 0) view.cursorKey = -1;

    RowsChangedFrom(row);
    if (view.cursorRow != cursor) SendGridNotify(GridCellType::None, view.cursorRow, -1, GridEvent::CursorMoved);
    return true;
}

void CxGridBase::DeleteAllRows() {
    m_rows.Clear();
    GridView& view = m_settings.view;
    // Reset before RowsChangedFrom, which works out the first line to repaint from the top row.
    view.topRow = 0;
    view.cursorKey = view.firstSelectedRow = view.lastSelectedRow = -1;
    RowsChangedFrom(0);
    SetCursorRow(-1);
}

void CxGridBase::RowsChangedFrom(int row) {
    const CRect client = GetClientRect();
    const int line = row < m_settings.fixedRows ? row : std::max(row - GetTopRow(), 0);
    Repaint({0, GetLineTop(line), client.right, client.bottom});
    LayOut();
}

// Keeps a column that is marked as descending in that order; in other cases it sorts ascending.
bool CxGridBase::SortAscending(int column) {
    const bool descending = GetSortDirection(GetColumnKey(column)) == SortDirection::Descending;
    return Sort(column, descending ? SortDirection::Descending : SortDirection::Ascending);
}

bool CxGridBase::SortToggle(int column) {
    const bool ascending = GetSortDirection(GetColumnKey(column)) == SortDirection::Ascending;
    const SortDirection direction = ascending ? SortDirection::Descending : SortDirection::Ascending;
    if (!Sort(column, direction)) return false;
    if (LastTopRow() > 0) SetSortState(GetColumnKey(column), direction);
    SendGridNotify(GridCellType::None, GetCursorRow(), GetColumnKey(column), GridEvent::SortedByHeader);
    return true;
}

bool CxGridBase::Sort(int column, SortDirection direction) {
    if (!HasColumn(column)) return false;
    // Fixed rows don't take part: with 3 rows, 2 of them fixed, there is nothing to order, and
    // that counts as success.
    if (GetRowCount() - m_settings.fixedRows < 2) return true;
    ClearSelection();
    bool sorted = true;
    try {
        m_rows.Sort(m_settings.fixedRows, m_settings.columns[column], direction);
    } catch (const std::bad_alloc&) {
        sorted = false;
    }
    // Runs after a failed sort too, since the selection is already cleared by then. The cursor
    // keeps its row number and doesn't follow its record.
    PlaceCursor(GetCursorRow());
    RowsChangedFrom(0);
    return sorted;
}

SortDirection CxGridBase::GetSortDirection(GridKey key) const {
    return key == GetSortKey() ? m_settings.view.iSortDirection : SortDirection::None;
}

// Sets the mark in the header and leaves the order of the rows alone.
void CxGridBase::SetSortState(GridKey key, SortDirection direction) {
    m_settings.view.iSortColIndex = key.Value();
    m_settings.view.iSortDirection = direction;
    Repaint(GetHeaderRect());
}

void CxGridBase::Repaint(const CRect& area) {
    // An area inside the one last invalidated is skipped, which spares calls when many cells of a
    // row change in turn. That area must be forgotten at painting, or later changes would never
    // show.
    if (!m_hWnd || area.IsEmpty() || area.Intersection(m_awaitingPaint) == area) return;
    // No erasing, because the painter covers every pixel of the area.
    InvalidateRect(area, false);
    m_awaitingPaint = area;
    CatchUpSoon();
}

void CxGridBase::RepaintRow(int row) {
    if (row == m_rowBeingUpdated) return;
    const int line = RowToLine(row);
    if (line >= 0) Repaint({0, GetLineTop(line), GetClientRect().right, GetLineTop(line + 1)});
}

void CxGridBase::CatchUpSoon() {
    // Keeps one message in the queue at a time. If posting fails the flag stays false, so the next
    // call tries again.
    if (!m_catchUpPosted) m_catchUpPosted = PostMessage(kCatchUpMessage);
}

LRESULT CxGridBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE || message == kCatchUpMessage) {
        // A message posted to a destroyed window never arrives, so WM_CREATE clears what that
        // window left behind; otherwise the flag would block further posts. Both are cleared
        // before UpdateScrollBars, so that a repaint it asks for is not skipped.
        m_catchUpPosted = false;
        m_awaitingPaint = {};
    }
    if (message != kCatchUpMessage) return CWnd::WindowProc(message, wParam, lParam);
    UpdateScrollBars();
    return 0;
}

void CxGridBase::OnPaint() {
    m_awaitingPaint = {};
    // Comes before the paint DC is made: a scroll bar that appears or goes changes the client
    // area, and what that invalidates can still join this painting.
    UpdateScrollBars();
    CPaintDC window(*this);
    PaintArea(window, window.PaintRect());
}

void CxGridBase::PaintArea(CDC& window, const CRect& area) {
    if (area.IsEmpty()) return;
    CDC& buffer = m_canvas.BufferFor(window, area);
    GridPainter(*this, buffer).Paint(area);
    // The buffer uses the window's coordinates, so source and target have the same corner. Drawing
    // there first avoids flicker.
    window.BitBlt(area, buffer, area.TopLeft());
}

void CxGridBase::UpdateRowNow(int row, const std::function<void()>& change) {
    // While change runs, RepaintRow ignores this row, because it is painted directly at the end.
    // The former value is put back for nested calls. After an exception the row is repainted the
    // usual way, since part of the change may have been made.
    const int outer = std::exchange(m_rowBeingUpdated, row);
    try {
        change();
    } catch (...) {
        m_rowBeingUpdated = outer;
        RepaintRow(row);
        throw;
    }
    m_rowBeingUpdated = outer;
    const CRect area = GetLineRect(RowToLine(row));
    // The row may be scrolled out of view, which leaves nothing to paint.
    if (area.IsEmpty() || !IsWindowVisible()) return;
    CClientDC window(*this);
    PaintArea(window, area);
}

void CxGridBase::OnSetFocus(HWND) {
    RepaintRow(GetCursorRow());
}

void CxGridBase::OnKillFocus(HWND) {
    m_titleTip.Hide();
    RepaintRow(GetCursorRow());
}
