// A grid's layout and scroll bars. It scrolls by whole rows and columns; the bars count in pixels.
#include <algorithm>

#include "controls/grid/grid_base.h"

void CxGridBase::OnSize(UINT, int, int) {
    RecalcLayout();
    RepaintAll();
}

// LayOut by itself leaves the bars to the posted catch-up; here they are right on return.
void CxGridBase::RecalcLayout() {
    LayOut();
    UpdateScrollBars();
}

// The bars are chosen first, because both scroll positions depend on them. An empty client area,
// as in a minimized window, says nothing about what fits, so bars and columns then stay as they
// are. The owner is told last, when the view is consistent again.
void CxGridBase::LayOut() {
    if (m_sizing) return;
    GridView& view = m_settings.view;
    const GridView before = view;
    if (const CRect client = GetClientRect(); !client.IsEmpty()) {
        ChooseScrollBars(client.Size());
        if (!(view.scrollBars & kVerticalGridBar)) view.topRow = 0;
        LimitHorizontalScroll();
    }
    // Needed after rows were deleted. The last row may stand alone under the fixed ones: 15 rows
    // with 2 fixed allow top row 12, which at 20 pixels a row makes a maximum of 240.
    view.topRow = std::min(view.topRow, LastTopRow());
    view.verticalMaximum = view.scrollBars & kVerticalGridBar ? LastTopRow() * GetTextRowHeight() : 0;

    m_scrollBarsStale = true;
    CatchUpSoon();
    if (view.topRow != before.topRow || view.firstScrolledColumn != before.firstScrolledColumn) RepaintAll();
    m_titleTip.Hide();
    m_cells.FollowEditedCell();
    if (view.topRow != before.topRow) SendGridNotify(GridCellType::None, view.topRow, -1, GridEvent::TopRowChanged);
}

void CxGridBase::ChooseScrollBars(CSize client) {
    int& bars = m_settings.view.scrollBars;
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The room taken by bars already showing is added back, so the choice does not depend on the
    // present bars and cannot flip back and forth.
    const int spareWidth = client.cx + (bars & kVerticalGridBar ? barWidth : 0) - WidthOfColumns(0, GetColumnCount());
    const int spareHeight = client.cy + (bars & kHorizontalGridBar ? barHeight : 0) - GetLineTop(GetRowCount());

    // One bar may take the room that made the other needless.
    const bool horizontal = spareWidth < (spareHeight < 0 ? barWidth : 0);
    // Take bars 17 pixels thick, 10 pixels to spare in width and 20 too few in height. The
    // vertical bar is needed, it takes more than the 10, and so the horizontal one comes too.
    const bool vertical = spareHeight < (horizontal ? barHeight : 0);
    const int wanted = (horizontal ? kHorizontalGridBar : 0) | (vertical ? kVerticalGridBar : 0);
    if (std::exchange(bars, wanted) == wanted) return;

    // ShowScrollBar changes the client area, and the size message arrives inside the call. The
    // flag makes that nested layout return at once, before it works with half-changed bars.
    m_sizing = true;
    ShowScrollBar(m_hWnd, SB_HORZ, horizontal);
    ShowScrollBar(m_hWnd, SB_VERT, vertical);
    m_sizing = false;
}

void CxGridBase::LimitHorizontalScroll() {
    GridView& view = m_settings.view;
    const int fixed = m_settings.iFixedColumns;
    int& first = view.firstScrolledColumn;
    if (!(view.scrollBars & kHorizontalGridBar)) {
        first = fixed;
        view.horizontalMaximum = 0;
        return;
    }
    // The last shown column can become the first scrolled one. With one fixed column and widths
    // 50, 60, 70 and 80, the maximum is 60 + 70 = 130.
    view.horizontalMaximum = WidthOfColumns(fixed, NextScrolledColumn(GetColumnCount(), -1));
    // Columns come back from the left while there is room for them on the right.
    int room = GetClientRect().right - GetContentRect().right;
    // In a client area 200 wide with those widths, column 3 as the first leaves 200 - 130 = 70
    // free. Column 2 fits exactly and comes back; column 1 does not.
    for (; first > fixed && room >= GetColumnWidth(first - 1); --first) room -= GetColumnWidth(first - 1);
}

void CxGridBase::UpdateScrollBars() {
    // A bar that is given a range shows itself, so that waits until the layout has shown it.
    if (m_sizing || !std::exchange(m_scrollBarsStale, false)) return;
    const auto update = [this](int bar, int maximum, int position) {
        // SIF_DISABLENOSCROLL greys out a bar with nothing to scroll. Without it Windows would
        // hide the bar, and the client area would change behind the layout.
        const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL, 0, maximum, 0, position};
        SetScrollInfo(m_hWnd, bar, &info, TRUE);
    };
    const GridView& view = m_settings.view;
    if (view.scrollBars & kHorizontalGridBar) {
        update(SB_HORZ, view.horizontalMaximum, WidthOfColumns(m_settings.iFixedColumns, view.firstScrolledColumn));
    }
    if (view.scrollBars & kVerticalGridBar) update(SB_VERT, view.verticalMaximum, view.topRow * GetTextRowHeight());
}

// Moves only the thumb; the rows and columns shown stay where they are.
void CxGridBase::SetScrollPosition(int bar, int position, bool redraw) {
    SetScrollPos(m_hWnd, bar, position, redraw);
}

int CxGridBase::GetScrollPosition(int bar, bool tracking) const {
    SCROLLINFO info{sizeof info, SIF_POS | SIF_TRACKPOS};
    if (!GetScrollInfo(m_hWnd, bar, &info)) return 0;
    return tracking ? info.nTrackPos : info.nPos;
}

void CxGridBase::SetTopRow(int row) {
    if (!HasRow(row)) return;
    const bool everythingFits = !(m_settings.view.scrollBars & kVerticalGridBar) && !GetClientRect().IsEmpty();
    row = everythingFits ? 0 : std::min(row, LastTopRow());
    // The new top row is stored before the layout runs, so LayOut does not see this move as a
    // change of its own and announce it a second time.
    if (std::exchange(m_settings.view.topRow, row) == row) return;
    RecalcLayout();
    RepaintAll();
    SendGridNotify(GridCellType::None, row, -1, GridEvent::TopRowChanged);
}

bool CxGridBase::ScrollToRow(int row) {
    m_cells.FinishEdit();
    if (GetRowCount() == 0) return false;
    // With 15 rows, -1 means row 14, while -20 and 99 are drawn in to 0 and 14. SetTopRow then
    // limits the result further.
    SetTopRow(std::clamp(row < 0 ? row + GetRowCount() : row, 0, GetRowCount() - 1));
    return true;
}

// With 2 fixed rows, a page of 10 and row 20, the top row must lie from 11 to 18: 5 becomes 11, 25
// becomes 18 and 15 stays. In a very low window the upper limit wins, which puts the row right
// below the fixed ones. A fixed row needs no scrolling.
void CxGridBase::ScrollRowIntoView(int row) {
    const int highestTop = row - m_settings.fixedRows;
    const int lowestTop = row + 1 - GetPageRowCount();
    if (highestTop >= 0) SetTopRow(std::min(std::max(GetTopRow(), lowestTop), highestTop));
}

void CxGridBase::OnVScroll(UINT code, int position, HWND) {
    m_cells.FinishEdit();
    int top = GetTopRow();
    switch (code) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= GetPageRowCount(); break;
        case SB_PAGEDOWN: top += GetPageRowCount(); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = LastTopRow(); break;
        case SB_THUMBTRACK:
        // The bar counts pixels, so the position is rounded down to a whole row. Codes without a
        // case leave the top row as it is.
        case SB_THUMBPOSITION: top = position / GetTextRowHeight(); break;
    }
    SetTopRow(std::clamp(top, 0, LastTopRow()));
}

// The nearest scrolling column on that side that is not hidden; the column itself when there is none.
int CxGridBase::NextScrolledColumn(int column, int step) const {
    // The start need not be a column itself: the column count with step -1 finds the last shown
    // column, and the index before a column with step 1 can find that column.
    for (int next = column + step; next >= m_settings.iFixedColumns && HasColumn(next); next += step) {
        if (!m_settings.columns[next].hidden) return next;
    }
    return column;
}

// The first scrolled column after a page to that side, which is at least one column.
int CxGridBase::PageOfColumns(int step) const {
    const int room = GetClientRect().Width() - GetFixedWidth();
    const int start = m_settings.view.firstScrolledColumn;
    int column = NextScrolledColumn(start, step);
    for (int next; (next = NextScrolledColumn(column, step)) != column; column = next) {
        // What is skipped must fit into one page, so no column is passed unseen. With room for 200
        // and columns of 80, a page right from column 3 stops at 5, as skipping three would take
        // 240.
        if (WidthOfColumns(std::min(start, next), std::max(start, next)) > room) break;
    }
    return column;
}

void CxGridBase::ScrollToColumn(int column) {
    GridView& view = m_settings.view;
    // Without a horizontal bar the first scrolled column has to stay right after the fixed ones,
    // so nothing is stored then.
    if (!(view.scrollBars & kHorizontalGridBar) || std::exchange(view.firstScrolledColumn, column) == column) return;
    m_scrollBarsStale = true;
    UpdateScrollBars();
    RepaintAll();
}

void CxGridBase::ScrollColumnIntoView(int column) {
    if (column < m_settings.iFixedColumns) return;
    const int room = GetClientRect().Width() - GetFixedWidth();
    // A column to the left becomes the first itself. For one to the right, columns drop out on the
    // left until it fits: with room for 200 and widths of 80, going from 1 to column 4 ends at 3.
    // A column wider than the room ends up first.
    int first = std::min(m_settings.view.firstScrolledColumn, column);
    while (first < column && WidthOfColumns(first, column + 1) > room) ++first;
    ScrollToColumn(first);
}

void CxGridBase::OnHScroll(UINT code, int position, HWND) {
    m_cells.FinishEdit();
    const int fixed = m_settings.iFixedColumns;
    const int last = std::max(NextScrolledColumn(GetColumnCount(), -1), fixed);
    int first = m_settings.view.firstScrolledColumn;
    switch (code) {
        case SB_LINELEFT: first = NextScrolledColumn(first, -1); break;
        // The inner call finds the column that really stands first, as the stored one may be
        // hidden. If 1 is hidden and 2 is showing, a single step from 1 would only reach 2 and
        // move nothing.
        case SB_LINERIGHT: first = NextScrolledColumn(NextScrolledColumn(first - 1, 1), 1); break;
        case SB_PAGELEFT: first = PageOfColumns(-1); break;
        case SB_PAGERIGHT: first = PageOfColumns(1); break;
        case SB_LEFT: first = fixed; break;
        case SB_RIGHT: first = last; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Finds the last column that starts at or before the position. With one fixed column
            // and widths 50, 60, 70 and 80, position 100 gives column 2, which starts at 60;
            // column 3 starts at 130.
            for (first = fixed; first < last && WidthOfColumns(fixed, first + 1) <= position;) ++first;
            break;
    }
    ScrollToColumn(std::clamp(first, fixed, last));
}
