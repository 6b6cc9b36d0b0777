#include "controls/grid/cells/cell_manager.h"

#include <algorithm>

#include "bus/text.h"
#include "controls/grid/cells/painter.h"
#include "controls/grid/grid_base.h"

bool CxGridCellManager::IsValidLine(int line) const {
    return line >= 0 && line < m_grid.GetVisibleLineCount();
}

bool CxGridCellManager::IsValidColumn(int column) const {
    return column >= 0 && column < m_grid.GetColumnCount();
}

bool CxGridCellManager::IsValidRow(int row) const {
    return row >= 0 && row < m_grid.GetRowCount();
}

bool CxGridCellManager::IsValidKey(GridKey key) const {
    return m_grid.GetColumnIndex(key) >= 0;
}

GridCellType CxGridCellManager::GetCellType(int row, GridKey key) const {
    const GridCell* cell = m_grid.FindCell(row, key);
    return cell ? cell->type : GridCellType::None;
}

COLORREF CxGridCellManager::GetCellBackColor(int row, GridKey key) const {
    const GridCell* cell = m_grid.FindCell(row, key);
    return cell ? cell->backColor : kGridColor;
}

COLORREF CxGridCellManager::GetCellTextColor(int row, GridKey key) const {
    const GridCell* cell = m_grid.FindCell(row, key);
    return cell ? cell->textColor : kGridColor;
}

const LOGFONTA* CxGridCellManager::GetCellFont(int row, GridKey key) const {
    const GridCell* cell = m_grid.FindCell(row, key);
    return cell && cell->font.lfHeight != 0 ? &cell->font : nullptr;
}

int CxGridCellManager::GetCellTextLength(int row, GridKey key) const {
    return static_cast<int>(m_grid.PeekCellText(row, key).size());
}

CRect CxGridCellManager::GetHeaderRect(int column) const {
    for (const auto& shown : m_grid.GetShownColumns()) {
        if (shown.index == column) return {shown.left, 0, shown.right, m_grid.GetTitleRowHeight()};
    }
    return {};
}

CRect CxGridCellManager::GetCellRect(int line, int column) const {
    const CRect header = GetHeaderRect(column);
    if (!IsValidLine(line) || header.Width() == 0) return {};
    return {header.left, m_grid.GetLineTop(line), header.right, m_grid.GetLineTop(line + 1)};
}

int CxGridCellManager::FitWidthOfRows(int column, int firstRow, int endRow) const {
    if (!IsValidColumn(column)) return 0;
    const GridSettings& settings = m_grid.GetSettings();
    CClientDC dc(m_grid);
    GridPainter painter(m_grid, dc);
    int width =
        painter.TextWidth(FieldText(settings.columns[column].title), settings.lfTitleText) + 2 * kGridTextMargin;
    for (int row = firstRow; row < endRow; ++row) {
        const GridCellSite site = SiteOf(row, settings.columns[column]);
        width = std::max(width, HandlerOf(site.cell).GetFitWidth(painter, site));
    }
    return width;
}

int CxGridCellManager::GetHeaderWidth(int column) const {
    return FitWidthOfRows(column, 0, 0);
}

int CxGridCellManager::GetFitWidth(int row, GridKey key) const {
    return FitWidthOfRows(m_grid.GetColumnIndex(key), row, row + 1);
}

int CxGridCellManager::GetColumnFitWidth(int column) const {
    return FitWidthOfRows(column, 0, m_grid.GetRowCount());
}

GridCellSite CxGridCellManager::SiteOf(int row, const GridColumn& column, const CRect& rect) const {
    return {row, column, rect, m_grid.PeekCellText(row, column.key), m_grid.FindCell(row, column.key)};
}

const CxGridTextCell& CxGridCellManager::HandlerOf(const GridCell* cell) const {
    switch (cell ? cell->type : GridCellType::Text) {
        case GridCellType::CheckBox: return m_check;
        case GridCellType::Image: return m_image;
        case GridCellType::Edit: return m_edit;
        case GridCellType::DropDown: return m_drop;
        default: return m_text;
    }
}

void CxGridCellManager::ClickCell(int line, int column, CPoint point) {
    const CRect rect = GetCellRect(line, column);
    if (!rect.Contains(point)) return;
    const GridCellSite site = SiteOf(m_grid.LineToRow(line), m_grid.GetSettings().columns[column], rect);
    HandlerOf(site.cell).Click(site, point);
}

bool CxGridCellManager::BeginEdit(int row, GridKey key) {
    const GridCellType type = GetCellType(row, key);
    return type == GridCellType::Edit ? m_edit.BeginEdit(row, key) : type == GridCellType::DropDown;
}

bool CxGridCellManager::GetEditWindow(int row, GridKey key) const {
    const GridCell* cell = m_grid.FindCell(row, key);
    return cell && cell->type == GridCellType::Edit && cell->extra;
}
