/*
 * Turns a grid into rows of strings, titles first, and writes them as one text or row by row to a
 * spreadsheet. Titles and cells are taken from the same column list, so the fields of a row line
 * up with the titles.
 */
#include "controls/grid/grid_export.h"

#include "bus/files.h"
#include "bus/text.h"
#include "controls/grid/grid_base.h"
#include "controls/spreadsheet/spread_sheet.h"

namespace {

SheetRow TitlesOf(const CxGridBase& grid) {
    SheetRow titles;
    for (const GridColumn& column : grid.GetSettings().Columns()) titles.emplace_back(FieldText(column.title));
    return titles;
}

SheetRow CellsOf(const CxGridBase& grid, int row) {
    SheetRow cells;
    for (const GridColumn& column : grid.GetSettings().Columns()) cells.push_back(grid.GetCellText(row, column.key));
    return cells;
}

// The fields "a" and "b" give a, tab, b, tab and the line end.
std::string TextLine(const SheetRow& fields) {
    std::string line;
    for (const std::string& field : fields) line += field + '\t';
    return line + "\r\n";
}

}  // namespace

bool ExportGridAsText(const CxGridBase& grid, const std::string& path) {
    std::string text = TextLine(TitlesOf(grid));
    for (int row = 0; row < grid.GetRowCount(); ++row) text += TextLine(CellsOf(grid, row));
    return ReplaceFileContents(path, text);
}

bool ExportGridAsSpreadsheet(const CxGridBase& grid, const std::string& path) {
    CSpreadSheet sheet(path, IsWorkbookPath(path) ? "Test_Sheet" : ",");
    // Clearing belongs inside the transaction, so that a return before Commit leaves the earlier
    // file whole.
    sheet.BeginTransaction();
    sheet.Clear();
    if (!sheet.AddHeaders(TitlesOf(grid))) return false;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        if (!sheet.AddRow(CellsOf(grid, row))) return false;
    }
    return sheet.Commit();
}
