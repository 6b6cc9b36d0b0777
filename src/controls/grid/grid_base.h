#pragma once

#include <algorithm>
#include <functional>

#include "controls/grid/cells/canvas.h"
#include "controls/grid/cells/cell_manager.h"
#include "controls/grid/cells/image_list.h"
#include "controls/grid/grid_events.h"
#include "controls/grid/grid_rows.h"
#include "controls/grid/grid_title_tip.h"

// The table window under every list: rows, cells, cursor, scrolling and painting. CxGrid adds mouse and keyboard,
// CxConfigGrid the saved layout, and CvxGrid is what a page places in its window.
//
// A *row* is a record, and a *line* a place on the screen below the titles. Cells are addressed by their column's
// *key*; a `column` is an index, which changes when the trader moves columns. Whatever does not exist reads as empty,
// false or -1, and is not written. Changes show by themselves, and cost the same however many rows there are.
class CxGridBase : public CWnd {
public:
    // Starts without columns and rows, also when the object has had a window before, as over a new login.
    bool Create(int maxColumns, int fixedColumns, const CRect& rect, CWnd* parent, UINT id, DWORD style);
    // Takes the record over, with this grid's view in it. Its columns get no fields.
    bool CreateWithSettings(GridSettings& settings, const CRect& rect, CWnd* parent, UINT id, DWORD style);

    // The notification, when it is that event of this grid; for the owner's OnNotify.
    const GridNotifyInfo* AsEvent(const NMHDR& header, GridEvent event) const;
    LRESULT SendGridNotify(GridCellType cellType, int row, GridKey column, GridEvent event, int extra = 0,
                           std::string text = {});
    void PostGridCommand(UINT code) const;

    // The look. These only store, so they come before the columns.
    const GridSettings& GetSettings() const { return m_settings; }
    void SetTitleRowHeight(int height) { m_settings.iTitleRowHeight = height; }
    void SetTextRowHeight(int height) { m_settings.iTextRowHeight = std::max(height, 1); }
    void SetTitleFont(const LOGFONTA& font) { m_settings.lfTitleText = font; }
    void SetTextFont(const LOGFONTA& font) { m_settings.lfText = font; }
    void SetBackColor(COLORREF color) { m_settings.crBack = color; }
    void SetTitleColors(COLORREF text, COLORREF back);
    void SetTextColors(bool alternateRows, COLORREF text, COLORREF back, COLORREF evenBack);
    void SetLineColors(COLORREF light, COLORREF dark, COLORREF gridLine, COLORREF fixedLine);
    void SetCursorBar(COLORREF text, COLORREF back, GridCursorType type = GridCursorType::Bar);
    void DisableCursorBar() { m_settings.boolCursorBar = FALSE; }
    void SetSelectionBar(bool severalRows) { m_settings.boolSelectionBar = severalRows; }
    void SetAllowColumnResize(bool allow) { m_settings.boolAllowColumnResize = allow; }
    void SetColumnSort(bool byHeaderClick) { m_settings.boolColumnSort = byHeaderClick; }
    void SetColumnTitleColors(int column, COLORREF text, COLORREF back);
    void SetFixedColumns(int count);
    // Fixed rows neither scroll nor take part in sorting.
    void SetFixedRows(int count) { m_settings.fixedRows = std::max(count, 0); }
    int GetTitleRowHeight() const { return m_settings.iTitleRowHeight; }
    int GetTextRowHeight() const { return m_settings.iTextRowHeight; }
    COLORREF GetTipTextColor() const { return m_settings.tipText; }
    COLORREF GetTipBackColor() const { return m_settings.tipBack; }

    // Columns. `size` is in bytes with the terminator, `type` 'C' for text or 'N' for numbers, and key -1 stands for
    // the column's index. Returns that index, or -1. Throws CxException once there are rows.
    int AddColumn(std::string_view title, int size, GridAlign align, int width, char type = 'C', int decimals = 0,
                  GridKey key = -1);
    int GetColumnCount() const { return m_settings.iColoumnCount; }
    int GetColumnIndex(GridKey key) const;
    int GetColumnKey(int column) const { return HasColumn(column) ? m_settings.columns[column].key : -1; }
    int GetColumnWidth(int column) const { return HasColumn(column) ? m_settings.columns[column].ShownWidth() : 0; }
    int GetFixedWidth() const { return WidthOfColumns(0, m_settings.iFixedColumns); }

    // Rows. The item data is the caller's own number for a row, and goes with it when rows are sorted.
    int GetRowCount() const { return m_rows.Count(); }
    // At the end or at the front; returns the new row.
    int InsertRow(int itemData, bool append = true);
    // The records come from GetRowTable().NewRecord().
    void AppendRecords(std::vector<FieldRecordPtr> records);
    const FieldTable& GetRowTable() const { return m_rows.Table(); }
    std::span<const FieldRecordPtr> GetIndexBlock() { return m_rows.IndexBlock(); }
    // Cursor and selection stay with their records. If the cursor's row goes, the one in its place is selected.
    bool DeleteRow(int row);
    void DeleteAllRows();
    int GetRowData(int row) const { return m_rows.Data(row); }
    void SetRowData(int row, int itemData) { m_rows.SetData(row, itemData); }
    // The first row with that item data, found without a walk through the rows.
    int FindRowByData(int itemData) const { return m_rows.FindByData(itemData); }

    // Cells. A text is cut to its column's size. The other setters act only on a cell whose text has been set.
    bool SetCellText(int row, GridKey key, std::string_view text, GridCellType type = GridCellType::Text);
    std::string GetCellText(int row, GridKey key) const { return std::string(PeekCellText(row, key)); }
    // Without a copy; valid until the row changes.
    std::string_view PeekCellText(int row, GridKey key) const { return m_rows.Text(row, key); }
    // The whole field; false when the buffer is smaller.
    bool GetCellData(int row, GridKey key, void* buffer, int length) const;
    bool SetCellColors(int row, GridKey key, COLORREF text, COLORREF back = kGridColor);
    COLORREF GetCellBackColor(int row, GridKey key) const;
    bool SetCellFont(int row, GridKey key, const LOGFONTA& font);
    // A check box is ticked when its value is not 0.
    bool SetCellValue(int row, GridKey key, int value);
    int GetCellValue(int row, GridKey key) const;
    bool SetCellImage(int row, GridKey key, int image);
    int GetCellImage(int row, GridKey key) const;
    bool SetCellEditStyle(int row, GridKey key, DWORD styles);
    bool SetCellChoice(int row, GridKey key, int line);
    // Runs `change`, which sets cells of that row, and paints the row at once. For quotes: it takes a fraction of the
    // time that the way through the message queue does.
    void UpdateRowNow(int row, const std::function<void()>& change);
    GridCell* FindCell(int row, GridKey key) const { return m_rows.FindCell(row, key); }
    // A size of 0 is taken from the bitmap: square images, side by side.
    void SetImageList(CBitmap image, CBitmap mask, int width = 0, int height = 0, int count = 0, bool vertical = false);
    const CxGridImageList& GetImageList() const { return m_images; }
    // Brings an edit cell into view and opens its editor.
    bool EditCell(int row, GridKey key);
    CxGridCellManager& GetCellManager() { return m_cells; }
    const CxGridCellManager& GetCellManager() const { return m_cells; }

    // Cursor and selection. Moving the cursor makes its row the only selected one; row -1 removes it.
    int GetCursorRow() const { return m_settings.view.cursorRow; }
    GridPosition GetCursorCell() const { return {GetCursorRow(), GetColumnIndex(GetCursorKey())}; }
    GridKey GetCursorKey() const { return m_settings.view.cursorKey; }
    void SetCursorRow(int row);
    void SetCursorCell(int row, int column);
    // Selects the row even in a grid without a cursor bar.
    void SelectRow(int row);
    void SelectRange(int first, int last);
    void ClearSelection();
    void SetRowSelected(int row, bool selected);
    bool IsRowSelected(int row) const { return m_rows.IsSelected(row); }
    GridRange GetSelectedRange() const;
    // Those of the range that are selected, from the top.
    std::vector<int> GetSelectedRows() const;

    // Sorting. The cursor keeps its row number, not its record.
    // Ascending, except that the sort column keeps a descending order. The sort mark stays where it is.
    bool SortAscending(int column);
    // As a click on the header: the column becomes the sort column, or changes its direction.
    bool SortToggle(int column);
    // Restores the trader's order after rows were added; false without a sort column.
    bool SortOnSortColumn() { return SortAscending(GetColumnIndex(GetSortKey())); }
    GridKey GetSortKey() const { return m_settings.view.iSortColIndex; }
    SortDirection GetSortDirection(GridKey key) const;
    void SetSortState(GridKey key, SortDirection direction);
    void SetSortDirection(SortDirection direction) { SetSortState(GetSortKey(), direction); }

    // Scrolling.
    int GetTopRow() const { return m_settings.view.topRow; }
    void SetTopRow(int row);
    // Makes the nearest row the top row; a negative one counts from the end.
    bool ScrollToRow(int row);
    void RecalcLayout();
    void SetScrollPosition(int bar, int position, bool redraw = true);
    int GetScrollPosition(int bar, bool tracking = false) const;
    // Back to the top left, without a sort mark (the sort key becomes 0), and with only the cursor row selected.
    void ResetView();

    // Geometry, in client coordinates.
    struct ShownColumn {
        int index;
        int left;
        int right;
    };
    // The fixed columns, then those from the first scrolled one; no hidden ones.
    std::vector<ShownColumn> GetShownColumns() const;
    int RowToLine(int row) const;
    int LineToRow(int line) const { return line < m_settings.fixedRows ? line : line + GetTopRow(); }
    int GetLineTop(int line) const { return GetTitleRowHeight() + line * GetTextRowHeight(); }
    // The whole lines that the window has room for.
    int GetPageRowCount() const;
    // The lines that show a row, wholly or in part.
    int GetVisibleLineCount() const;
    CRect GetContentRect() const;
    CRect GetHeaderRect() const;
    CRect GetLineRect(int line) const;
    CRect GetSelectionRect() const;
    int LineFromY(CPoint point) const;
    int ColumnFromX(CPoint point) const;
    // A header without the zones of its borders, and the column whose right border is in reach.
    int HeaderColumnFromPoint(CPoint point) const;
    int BorderColumnFromPoint(CPoint point) const;
    bool CellFromScreenPoint(CPoint point, int& row, int& key) const;
    // The point counts from the window's outer corner.
    GridPosition CellFromClientPoint(CPoint point) const;
    // Erases the bar at the old place and draws it at the new; a width of 0 stands for none.
    void DrawDragBar(int x, int width, int oldX, int oldWidth);
    void RepaintRow(int row);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnSize(UINT type, int width, int height) override;
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    bool HasRow(int row) const { return m_rows.Has(row); }
    // Gives the columns of a loaded layout their fields.
    void AddFieldsOfColumns();
    // Selects exactly these rows, and leaves the cursor alone.
    void MarkRange(int first, int last);
    // Draws the range's ends in to the nearest selected rows.
    void TightenRange();
    void ScrollRowIntoView(int row);
    void Repaint(const CRect& area);
    void RepaintAll() { Repaint(GetClientRect()); }

    GridSettings m_settings;
    CxGridTitleTip m_titleTip;

private:
    friend class GridPainter;

    // Posted once for a burst of changes.
    static constexpr UINT kCatchUpMessage = WM_APP + 0x100;

    bool SetValueOfType(int row, GridKey key, GridCellType type, int GridCell::*member, int value);
    bool Sort(int column, SortDirection direction);
    void PlaceCursor(int row);
    void PaintArea(CDC& window, const CRect& area);
    void RepaintRows(int first, int last);
    void RowsChangedFrom(int row);

    int WidthOfColumns(int first, int end) const;
    int LastTopRow() const { return std::max(GetRowCount() - m_settings.fixedRows - 1, 0); }
    int NextScrolledColumn(int column, int step) const;
    int PageOfColumns(int step) const;
    void ScrollToColumn(int column);
    void ScrollColumnIntoView(int column);
    void LayOut();
    void ChooseScrollBars(CSize client);
    void LimitHorizontalScroll();
    void UpdateScrollBars();
    void CatchUpSoon();

    GridRows m_rows;
    CxGridImageList m_images;
    mutable GridCanvas m_canvas;
    int m_rowBeingUpdated = -1;
    CxGridCellManager m_cells{*this};
    // Showing or hiding a scroll bar changes the size again.
    bool m_sizing = false;
    // Every call to the window system is slow beside a change of a cell, so a burst of changes invalidates an area
    // once, and moves the scroll bars once, at its end.
    CRect m_awaitingPaint;
    bool m_scrollBarsStale = false;
    bool m_catchUpPosted = false;
};
