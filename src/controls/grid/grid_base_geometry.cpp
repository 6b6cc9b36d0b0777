// Where a grid's lines and columns are, and what lies under a point.
#include <algorithm>
#include <cstdlib>

#include "controls/grid/grid_base.h"
#include "winkit/dc.h"

// `end` is not included, and an index without a column adds 0, so a range may run past the last
// column.
int CxGridBase::WidthOfColumns(int first, int end) const {
    int width = 0;
    for (int column = first; column < end; ++column) width += GetColumnWidth(column);
    return width;
}

// Positions add up over the shown columns only. With widths 50, 60, 70 and 80, one fixed column
// and column 2 scrolled to, column 0 gets 0 to 50, column 2 gets 50 to 120 and column 3 gets 120
// to 200. Columns beyond the window's right edge are included.
std::vector<CxGridBase::ShownColumn> CxGridBase::GetShownColumns() const {
    std::vector<ShownColumn> shown;
    shown.reserve(GetColumnCount());
    int left = 0;
    for (int index = 0; index < GetColumnCount(); ++index) {
        const GridColumn& column = m_settings.columns[index];
        const bool scrolledOut = index >= m_settings.iFixedColumns && index < m_settings.view.firstScrolledColumn;
        if (column.hidden || scrolledOut) continue;
        shown.push_back({index, left, left + column.width});
        left += column.width;
    }
    return shown;
}

int CxGridBase::RowToLine(int row) const {
    if (row < m_settings.fixedRows) return std::max(row, -1);
    const int line = row - GetTopRow();
    return line >= m_settings.fixedRows && line < GetVisibleLineCount() ? line : -1;
}

int CxGridBase::GetPageRowCount() const {
    return std::max(GetClientRect().Height() - GetTitleRowHeight(), 0) / GetTextRowHeight();
}

int CxGridBase::GetVisibleLineCount() const {
    const int height = std::max(GetClientRect().Height() - GetTitleRowHeight(), 0);
    // Rounds up to count a line that is cut off: 230 pixels at 20 a row give 12 lines here, but 11
    // in GetPageRowCount. Both divide by the row height, which must not be 0.
    return std::min((height + GetTextRowHeight() - 1) / GetTextRowHeight(), GetRowCount() - GetTopRow());
}

CRect CxGridBase::GetContentRect() const {
    const int width = GetFixedWidth() + WidthOfColumns(m_settings.view.firstScrolledColumn, GetColumnCount());
    return {0, 0, width, GetLineTop(GetRowCount() - GetTopRow())};
}

CRect CxGridBase::GetHeaderRect() const {
    return {0, 0, std::min(GetClientRect().right, GetContentRect().right), GetTitleRowHeight()};
}

CRect CxGridBase::GetLineRect(int line) const {
    if (line < 0 || line >= GetVisibleLineCount()) return {};
    return {0, GetLineTop(line), GetHeaderRect().right, GetLineTop(line + 1)};
}

// An end that is out of view is replaced by the first line or the window's bottom, so the area can
// be larger than the selection.
CRect CxGridBase::GetSelectionRect() const {
    if (m_settings.view.firstSelectedRow < 0) return {};
    const int first = RowToLine(m_settings.view.firstSelectedRow);
    const int last = RowToLine(m_settings.view.lastSelectedRow);
    CRect rect = GetClientRect();
    rect.top = GetLineTop(std::max(first, 0));
    if (last >= 0) rect.bottom = GetLineTop(last + 1);
    return rect;
}

int CxGridBase::LineFromY(CPoint point) const {
    if (point.y < GetTitleRowHeight() || point.y > GetClientRect().bottom) return -1;
    const int line = (point.y - GetTitleRowHeight()) / GetTextRowHeight();
    return line < GetVisibleLineCount() ? line : -1;
}

int CxGridBase::ColumnFromX(CPoint point) const {
    for (const ShownColumn& column : GetShownColumns()) {
        if (column.left < point.x && point.x < column.right) return column.index;
    }
    return -1;
}

// With a reach of 4, a column from 50 to 120 answers for 55 to 115. One no wider than twice the
// reach cannot be hit here, only by its border.
int CxGridBase::HeaderColumnFromPoint(CPoint point) const {
    if (point.y >= GetTitleRowHeight()) return -1;
    const int reach = m_settings.iResizeCaptureRange;
    for (const ShownColumn& column : GetShownColumns()) {
        if (column.left + reach < point.x && point.x < column.right - reach) return column.index;
    }
    return -1;
}

// Where narrow columns put two borders within reach, the left one wins.
int CxGridBase::BorderColumnFromPoint(CPoint point) const {
    if (point.y >= GetTitleRowHeight()) return -1;
    for (const ShownColumn& column : GetShownColumns()) {
        if (std::abs(point.x - column.right) < m_settings.iResizeCaptureRange) return column.index;
    }
    return -1;
}

// `row` and `key` stay untouched on false; CellFromClientPoint relies on that for its -1 defaults.
bool CxGridBase::CellFromScreenPoint(CPoint point, int& row, int& key) const {
    const CPoint inside = ScreenToClient(point);
    const int line = LineFromY(inside);
    const int column = ColumnFromX(inside);
    if (line < 0 || column < 0) return false;
    row = LineToRow(line);
    key = GetColumnKey(column);
    return true;
}

GridPosition CxGridBase::CellFromClientPoint(CPoint point) const {
    int row = -1, key = -1;
    // Going through screen coordinates takes off the window's frame, which the point includes.
    CellFromScreenPoint(GetWindowRect().TopLeft() + CSize(point.x, point.y), row, key);
    return {row, GetColumnIndex(key)};
}

// Drawing a bar a second time erases it, so the old values must be exactly those of the previous
// call. A drag starts with an old width of 0 and ends with a new width of 0.
void CxGridBase::DrawDragBar(int x, int width, int oldX, int oldWidth) {
    CClientDC dc(*this);
    const int height = GetClientRect().Height();
    if (oldWidth > 0) dc.DrawDragRect({oldX, 0, oldX + oldWidth, height}, oldWidth);
    if (width > 0) dc.DrawDragRect({x, 0, x + width, height}, width);
}
