// A grid's cursor and selection.
#include <algorithm>

#include "controls/grid/grid_base.h"

// Tells the owner nothing; SetCursorRow does that. With neither bar switched on, the cursor still
// moves but no row is marked.
void CxGridBase::PlaceCursor(int row) {
    m_settings.view.cursorRow = row;
    if (row >= 0 && (m_settings.boolSelectionBar || m_settings.boolCursorBar)) {
        MarkRange(row, row);
    } else {
        ClearSelection();
    }
}

// A row past the end is ignored, while -1 or less takes the cursor away. An unmoved cursor is
// still placed again, which shrinks a longer selection to its row, but no event is sent.
void CxGridBase::SetCursorRow(int row) {
    if (row >= GetRowCount()) return;
    row = std::max(row, -1);
    // Must be worked out before PlaceCursor overwrites the cursor row.
    const bool moved = row != GetCursorRow();
    PlaceCursor(row);
    if (moved) SendGridNotify(GridCellType::None, row, -1, GridEvent::CursorMoved);
}

void CxGridBase::SetCursorCell(int row, int column) {
    // Stored before the row, so that an owner handling CursorMoved already finds the new column.
    m_settings.view.cursorKey = GetColumnKey(column);
    SetCursorRow(row);
}

void CxGridBase::SelectRow(int row) {
    if (HasRow(row)) SelectRange(row, row);
}

void CxGridBase::SelectRange(int first, int last) {
    // With 5 rows, a range of 3 to 9 becomes 3 to 4, and one of 7 to 9 becomes 7 to 4, which
    // clears the selection and leaves the cursor where it is.
    last = std::min(last, GetRowCount() - 1);
    if (first < 0 || last < first) return ClearSelection();
    MarkRange(first, last);
    if (std::exchange(m_settings.view.cursorRow, first) != first) {
        SendGridNotify(GridCellType::None, first, -1, GridEvent::CursorMoved);
    }
}

void CxGridBase::MarkRange(int first, int last) {
    // Has to come first, as it needs the ends of the old range to unmark its rows.
    ClearSelection();
    for (int row = first; row <= last; ++row) m_rows.SetSelected(row, true);
    m_settings.view.firstSelectedRow = first;
    m_settings.view.lastSelectedRow = last;
    RepaintRows(first, last);
}

void CxGridBase::ClearSelection() {
    const int first = std::exchange(m_settings.view.firstSelectedRow, -1);
    const int last = std::exchange(m_settings.view.lastSelectedRow, -1);
    for (int row = first; row <= last; ++row) m_rows.SetSelected(row, false);
    RepaintRows(first, last);
}

// Moves both ends inwards to the nearest selected rows: 2 to 6 with just 3 and 5 selected becomes
// 3 to 5. Row 4 stays inside as a gap, which GetSelectedRows skips.
void CxGridBase::TightenRange() {
    int& first = m_settings.view.firstSelectedRow;
    int& last = m_settings.view.lastSelectedRow;
    while (first <= last && !IsRowSelected(first)) ++first;
    while (first <= last && !IsRowSelected(last)) --last;
    if (first > last) first = last = -1;
}

void CxGridBase::RepaintRows(int first, int last) {
    if (first == last) {
        RepaintRow(first);
    } else {
        RepaintAll();
    }
}

// Changes the row's flag but not the ends of the range.
void CxGridBase::SetRowSelected(int row, bool selected) {
    m_rows.SetSelected(row, selected);
    RepaintRow(row);
}

GridRange CxGridBase::GetSelectedRange() const {
    return {m_settings.view.firstSelectedRow, 0, m_settings.view.lastSelectedRow, GetColumnCount() - 1};
}

std::vector<int> CxGridBase::GetSelectedRows() const {
    std::vector<int> rows;
    for (int row = m_settings.view.firstSelectedRow; row <= m_settings.view.lastSelectedRow; ++row) {
        if (IsRowSelected(row)) rows.push_back(row);
    }
    return rows;
}

void CxGridBase::ResetView() {
    m_cells.FinishEdit();
    // Needs the range that the assignment below resets.
    ClearSelection();
    GridView& view = m_settings.view;
    // Fields not named here go back to their defaults. The cursor row and scroll bars are read
    // from the old view before it is overwritten.
    view = {.cursorRow = view.cursorRow,
            .cursorKey = 0,
            .firstScrolledColumn = m_settings.iFixedColumns,
            .scrollBars = view.scrollBars,
            .iSortColIndex = 0};
    PlaceCursor(view.cursorRow);
    RecalcLayout();
    RepaintAll();
}
