#pragma once

#include "controls/grid/cells/cell_handlers.h"

// Knows where a grid's cells are, and hands clicks and editing to the handler of each cell's type.
class CxGridCellManager {
public:
    explicit CxGridCellManager(CxGridBase& grid) : m_grid(grid) {}

    CxGridBase& GetGrid() const { return m_grid; }
    bool IsValidLine(int line) const;
    bool IsValidColumn(int column) const;
    bool IsValidRow(int row) const;
    bool IsValidKey(GridKey key) const;

    // None, kGridColor or null for a cell that has none of its own.
    GridCellType GetCellType(int row, GridKey key) const;
    COLORREF GetCellBackColor(int row, GridKey key) const;
    COLORREF GetCellTextColor(int row, GridKey key) const;
    const LOGFONTA* GetCellFont(int row, GridKey key) const;
    int GetCellTextLength(int row, GridKey key) const;

    // Empty for what is not shown.
    CRect GetHeaderRect(int column) const;
    CRect GetCellRect(int line, int column) const;
    int GetColumnLeft(int column) const { return GetHeaderRect(column).left; }

    // The width that the title needs; with it one cell; with it the whole column.
    int GetHeaderWidth(int column) const;
    int GetFitWidth(int row, GridKey key) const;
    int GetColumnFitWidth(int column) const;

    GridCellSite SiteOf(int row, const GridColumn& column, const CRect& rect = {}) const;
    const CxGridTextCell& HandlerOf(const GridCell* cell) const;
    void ClickCell(int line, int column, CPoint point);

    bool BeginEdit(int row, GridKey key);
    // Ends a running edit as a loss of the focus does.
    void FinishEdit() { m_edit.FinishEdit(); }
    void EndEdit(int row, GridKey key) { m_edit.EndEdit(row, key); }
    // Keeps the editor on its record when rows move, so that the text cannot land in another one.
    void FollowEditedCell() { m_edit.FollowEditedCell(); }
    // Whether the cell is being edited.
    bool GetEditWindow(int row, GridKey key) const;

private:
    int FitWidthOfRows(int column, int firstRow, int endRow) const;

    CxGridBase& m_grid;
    CxGridTextCell m_text{m_grid};
    CxGridCheckCell m_check{m_grid};
    CxGridImageCell m_image{m_grid};
    CxGridEditCell m_edit{m_grid};
    CxGridDropCell m_drop{m_grid};
};
