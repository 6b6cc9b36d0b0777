#pragma once

#include "controls/spreadsheet/workbook.h"

// Whether the name ends in ".xls", in any case.
bool IsWorkbookPath(std::string_view path);

// One sheet of a workbook, or a delimited text file, held in memory. Rows and columns count from 1, and row 1 is the
// header. Every change is written at once, unless a transaction is open. After a failure GetLastError has the reason.
class CSpreadSheet {
public:
    // With `backup`, what the file holds is first copied: to the sheet "CSpreadSheetBackup", or to "<path>.bak".
    CSpreadSheet(std::string path, std::string sheetOrSeparator, bool backup = true);

    // Adds the names to the header, or replaces it.
    bool AddHeaders(const SheetRow& names, bool replace = false);
    // Row 0 appends. A row beyond the last is reached through empty ones.
    bool AddRow(const SheetRow& values, int row = 0, bool replace = false);
    bool AddCell(const std::string& value, int column, int row = 0);
    bool AddCell(const std::string& value, const std::string& column, int row = 0, bool letters = true);
    // In each row of a workbook that starts with `oldValues`, puts `newValues` in the first columns.
    bool ReplaceRows(const SheetRow& newValues, const SheetRow& oldValues);

    // Row 0 is the current row. Only ReadRow moves it on.
    bool ReadRow(SheetRow& values, int row = 0);
    bool ReadColumn(SheetRow& values, int column);
    bool ReadColumn(SheetRow& values, const std::string& column, bool letters = true);
    bool ReadCell(std::string& value, int column, int row = 0);
    bool ReadCell(std::string& value, const std::string& column, int row = 0, bool letters = true);

    // Forgets the header and all rows. The file keeps them until the next write.
    void Clear();
    // A workbook's sheet is emptied at once, even in a transaction.
    bool DeleteSheet();
    bool DeleteSheet(const std::string& name);

    void BeginTransaction() { m_transaction = true; }
    bool Commit();
    bool RollBack();

    // Writes a workbook's sheet to "<name>.csv", or a text file to "<name>.xls", unless that already has columns.
    bool Convert(const std::string& sheetOrSeparator);

    // By header name, or with `letters` also as "C" or "AB". 0 when there is no such column.
    int GetColumnIndex(const std::string& column, bool letters = true);
    int GetTotalRows() const { return static_cast<int>(m_rows.size()); }
    const std::string& GetLastError() const { return m_lastError; }

private:
    struct Row {
        SheetRow values;
        // A text file's line as it was read, so that an unchanged row is written back unchanged.
        std::optional<std::string> line;
    };

    bool Load();
    bool LoadSheet();
    bool LoadText();
    bool WriteSheet(const std::string& name);
    bool WriteText(const std::string& path);
    bool WriteUnlessInTransaction() { return m_transaction || Commit(); }

    bool AcceptsHeader(const SheetRow& names);
    bool AcceptsValues(const SheetRow& values);
    SheetRow Header() const { return m_rows.empty() ? SheetRow() : m_rows.front().values; }
    SheetRow EmptyRow() const { return SheetRow(m_totalColumns, m_isWorkbook ? " " : ""); }
    bool Fail(std::string error);

    std::string m_path;
    std::string m_sheetOrSeparator;
    bool m_isWorkbook;
    bool m_transaction = false;
    int m_currentRow = 1;
    int m_totalColumns = 0;
    std::vector<Row> m_rows;
    std::string m_lastError;
};
