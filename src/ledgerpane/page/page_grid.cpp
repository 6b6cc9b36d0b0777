#include "ledgerpane/page/page_grid.h"

#include <set>

#include "bus/codes/code_texts.h"
#include "resources/ledgerpane_ids.h"

void PageGrid::BeginRefill() {
    if (!m_keptPlace) m_keptPlace = Place{GetTopRow(), GetCursorRow()};
    m_clickedData.reset();
    DeleteAllRows();
}

void PageGrid::EndRefill() {
    const std::optional<Place> place = std::exchange(m_keptPlace, std::nullopt);
    SortKeepingSelection();
    if (!place) return;
    SetTopRow(place->topRow);
    SelectRow(place->cursorRow);
}

void PageGrid::SortKeepingSelection() {
    if (IsRefilling() || GetColumnIndex(GetSortKey()) < 0) return;
    const int cursorData = GetRowData(GetCursorRow());
    const std::vector<int> selectedData = SelectedData();
    SortOnSortColumn();
    if (cursorData >= 0) Reselect(cursorData, selectedData);
}

void PageGrid::RemoveRow(int row) {
    if (row < 0 || row != GetCursorRow()) {
        DeleteRow(row);
        return;
    }
    std::vector<int> others = SelectedData();
    std::erase(others, GetRowData(row));
    SetCursorRow(-1);
    DeleteRow(row);
    if (!others.empty()) Reselect(others.front(), others);
}

std::vector<int> PageGrid::SelectedData() const {
    std::vector<int> selected = GetSelectedRows();
    for (int& entry : selected) entry = GetRowData(entry);
    return selected;
}

void PageGrid::Reselect(int cursorData, const std::vector<int>& selectedData) {
    SetCursorRow(FindRowByData(cursorData));
    std::set<int> rows;
    for (const int data : selectedData) rows.insert(FindRowByData(data));
    if (rows.empty()) return ClearSelection();
    MarkRange(*rows.begin(), *rows.rbegin());
    for (int row = *rows.begin(); row < *rows.rbegin(); ++row) {
        if (!rows.contains(row)) SetRowSelected(row, false);
    }
}

void PageGrid::AddMenuAction(std::string_view text, UINT item, RowAction action, std::function<void()> withoutRow) {
    AppendMenuItem(text, item);
    m_menuActions[item] = {std::move(action), std::move(withoutRow)};
}

void PageGrid::RunDoubleClickAction() {
    if (const int row = ClickedRow(); row >= 0 && m_doubleClickAction) m_doubleClickAction(row);
}

void PageGrid::UseStatusImages() {
    SetImageList(CBitmap::Load(IDB_ORDER_STATUS), CBitmap::Load(IDB_ORDER_STATUS_MASK));
}

void PageGrid::SetStatusCell(int row, GridKey key, std::string_view text, std::string_view status) {
    SetCellText(row, key, text, GridCellType::Image);
    SetCellImage(row, key, OrderStatusIndex(status));
}

bool PageGrid::OnCommand(UINT id, UINT code, HWND control) {
    const auto found = IsFromOwnMenu(code, control) ? m_menuActions.find(id) : m_menuActions.end();
    if (found == m_menuActions.end()) return CvxGrid::OnCommand(id, code, control);

    const MenuAction& action = found->second;
    if (const int row = ClickedRow(); row >= 0) {
        action.run(row);
    } else if (action.withoutRow) {
        action.withoutRow();
    }
    return true;
}

void PageGrid::OnLButtonDblClk(UINT keys, CPoint point) {
    RememberClick(RowAt(point));
    CvxGrid::OnLButtonDblClk(keys, point);
}

void PageGrid::OnRButtonDown(UINT keys, CPoint point) {
    const int row = RowAt(point);
    if (row >= 0 && !IsRowSelected(row)) SetCursorCell(row, ColumnFromX(point));
    RememberClick(row);
    CvxGrid::OnRButtonDown(keys, point);
}

int PageGrid::RowAt(CPoint point) const {
    const int line = LineFromY(point);
    return line >= 0 && ColumnFromX(point) >= 0 ? LineToRow(line) : -1;
}

void PageGrid::RememberClick(int row) {
    m_clickedData = HasRow(row) ? std::optional(GetRowData(row)) : std::nullopt;
}

int PageGrid::ClickedRow() const {
    if (!m_clickedData) return -1;
    return *m_clickedData < 0 ? GetCursorRow() : FindRowByData(*m_clickedData);
}
