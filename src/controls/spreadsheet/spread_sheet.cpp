/*
 * Keeps one sheet of a workbook, or one delimited text file, as rows in memory and writes changes
 * back to the file. Load fills the rows, and the reading methods work on them alone. AddRow is
 * where headers, rows and cells all go in: it checks them, changes the rows and hands over to
 * WriteUnlessInTransaction. Within a transaction the changes wait for Commit, or are dropped by
 * RollBack. Rows and columns count from 1, row 1 of a workbook is its header, and failures mostly
 * leave their text in m_lastError.
 */
#include "controls/spreadsheet/spread_sheet.h"

#include <windows.h>

#include <algorithm>
#include <set>

#include "bus/files.h"
#include "bus/text.h"
#include "controls/spreadsheet/biff.h"
#include "controls/spreadsheet/delimited_text.h"

namespace {

constexpr std::string_view kWorkbookExtension = ".xls";
constexpr char kBackupSheet[] = "CSpreadSheetBackup";
constexpr char kZeroColumn[] = "Column cannot be zero\n";

// The error text for the first name that occurs twice; empty when all differ.
std::string DuplicateError(const SheetRow& names) {
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) return Format("Duplicate header row field:%s\n", name);
    }
    return {};
}

// "C" is 3 and "AB" 28; 0 for anything but one or two letters.
int ColumnOfLetters(std::string_view letters) {
    if (letters.size() > 2) return 0;
    int column = 0;
    for (char letter : letters) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
        if (letter < 'A' || letter > 'Z') return 0;
        // Letters count as digits from 1 to 26 in base 26: "IV" is 9 * 26 + 22 = 256, the last
        // column a sheet can have.
        column = column * 26 + (letter - 'A' + 1);
    }
    return column;
}

std::size_t ExtensionStart(std::string_view path) {
    // Takes the extension to be four bytes, dot included; a shorter path gives 0. Convert cuts
    // text paths here as well.
    return path.size() - std::min(path.size(), kWorkbookExtension.size());
}

}  // namespace

bool IsWorkbookPath(std::string_view path) {
    // Compared without regard to case, so ".XLS" is a workbook too.
    return lstrcmpiA(std::string(path.substr(ExtensionStart(path))).c_str(), kWorkbookExtension.data()) == 0;
}

CSpreadSheet::CSpreadSheet(std::string path, std::string sheetOrSeparator, bool backup)
    : m_path(std::move(path)), m_sheetOrSeparator(std::move(sheetOrSeparator)), m_isWorkbook(IsWorkbookPath(m_path)) {
    // Nothing is backed up when the file could not be loaded or has no columns. A workbook's
    // backup is a further sheet in the same file, a text file's a second file beside it.
    if (Load() && backup && m_totalColumns > 0) {
        m_isWorkbook ? WriteSheet(kBackupSheet) : WriteText(Format("%s.bak", m_path));
    }
}

// Returns false so that callers can report and return in one expression, or chain it behind ||.
bool CSpreadSheet::Fail(std::string error) {
    m_lastError = std::move(error);
    return false;
}

bool CSpreadSheet::Load() {
    // Both loaders clear the old rows only once they have the new data, so a failed load leaves
    // the object as it was.
    if (!(m_isWorkbook ? LoadSheet() : LoadText())) return false;
    for (const Row& row : m_rows) m_totalColumns = std::max<int>(m_totalColumns, row.values.size());
    if (m_isWorkbook) {
        // Gives a workbook's rows one width, which ReplaceRows relies on; rows of a text file keep
        // their own lengths.
        for (Row& row : m_rows) row.values.resize(m_totalColumns);
    }
    return true;
}

bool CSpreadSheet::LoadSheet() {
    std::optional<Workbook> workbook = ReadWorkbook(m_path);
    Sheet* sheet = workbook ? workbook->Find(m_sheetOrSeparator) : nullptr;
    if (!sheet) return false;
    Clear();
    for (SheetRow& values : sheet->rows) m_rows.push_back({std::move(values)});
    return true;
}

bool CSpreadSheet::LoadText() {
    const std::optional<std::string> text = ReadFileContents(m_path);
    if (!text) return Fail("Error in opening file\n");
    Clear();
    for (std::string_view line : SplitTextLines(*text)) {
        // The line is kept beside its values, so WriteText puts an untouched row back exactly as
        // it was, quoted or not.
        m_rows.push_back({SplitDelimitedLine(line, m_sheetOrSeparator), std::string(line)});
    }
    return true;
}

bool CSpreadSheet::WriteSheet(const std::string& name) {
    Sheet sheet{name};
    for (const Row& row : m_rows) sheet.rows.push_back(row.values);
    // Read afresh so that the other sheets of the file are kept; when nothing can be read, the
    // sheet goes into a new workbook.
    Workbook workbook = ReadWorkbook(m_path).value_or(Workbook());
    workbook.Put(std::move(sheet));
    return WriteWorkbook(m_path, workbook, m_lastError);
}

bool CSpreadSheet::WriteText(const std::string& path) {
    std::string text;
    for (const Row& row : m_rows) {
        text += (row.line ? *row.line : JoinDelimitedLine(row.values, m_sheetOrSeparator)) + "\r\n";
    }
    return ReplaceFileContents(path, text) || Fail("Error writing file\n");
}

bool CSpreadSheet::Commit() {
    if (!(m_isWorkbook ? WriteSheet(m_sheetOrSeparator) : WriteText(m_path))) return false;
    // Only after a successful write; otherwise the transaction stays open and Commit can be tried
    // again.
    m_transaction = false;
    return true;
}

bool CSpreadSheet::RollBack() {
    if (!Load()) return Fail("Error in returning to previous state\n");
    m_transaction = false;
    return true;
}

bool CSpreadSheet::AcceptsHeader(const SheetRow& names) {
    if (const std::string error = DuplicateError(names); !error.empty()) return Fail(error);
    // The header may grow but not shrink, or values below would be left without a column.
    return std::ssize(names) >= m_totalColumns ||
           Fail("Number of columns in new header row cannot be less than the number of columns in previous header row");
}

bool CSpreadSheet::AcceptsValues(const SheetRow& values) {
    if (m_totalColumns == 0) return Fail("No header row. Add header row first\n");
    return std::ssize(values) <= m_totalColumns ||
           Fail("Number of columns to be added cannot be greater than the number of fields\n");
}

bool CSpreadSheet::AddRow(const SheetRow& values, int row, bool replace) {
    // Row 0 appends. A row past the end is added there after empty ones, and any other is replaced
    // or has the new row inserted before it.
    if (row < 0) return Fail("Row cannot be negative\n");
    if (m_isWorkbook && !(row == 1 ? AcceptsHeader(values) : AcceptsValues(values))) return false;
    // Refused before the sheet is padded out to that row, which the file could never hold.
    const int rowsAfter = row > GetTotalRows() ? row : GetTotalRows() + (replace && row != 0 ? 0 : 1);
    // With ten rows, row 15 makes 15, row 0 makes 11, and row 5 makes 10 when replaced or 11 when
    // inserted.
    if (m_isWorkbook && static_cast<std::size_t>(rowsAfter) > biff::kMaxRows) {
        return Fail(Format("Too many rows in sheet:%s\n", m_sheetOrSeparator));
    }
    m_totalColumns = std::max<int>(m_totalColumns, values.size());

    if (row == 0) {
        m_rows.push_back({values});
    } else if (row > GetTotalRows()) {
        // With three rows, adding row 6 first creates empty rows 4 and 5. The reading position
        // then moves to the new row.
        m_rows.resize(row - 1, {EmptyRow()});
        m_rows.push_back({values});
        m_currentRow = row;
    } else if (replace) {
        // The new row has no stored line, so a text file gets it joined from its values.
        m_rows[row - 1] = {values};
    } else {
        m_rows.insert(m_rows.begin() + (row - 1), {values});
    }
    return WriteUnlessInTransaction();
}

bool CSpreadSheet::AddHeaders(const SheetRow& names, bool replace) {
    if (replace || m_rows.empty()) return AddRow(names, 1, true);
    SheetRow header = Header();
    header.insert(header.end(), names.begin(), names.end());
    // Checked here first so that its own message survives; a failure inside AddRow is overwritten
    // by the general one.
    if (m_isWorkbook && !AcceptsHeader(header)) return false;
    return AddRow(header, 1, true) || Fail("Problems with adding headers\n");
}

bool CSpreadSheet::AddCell(const std::string& value, int column, int row) {
    if (column <= 0) return Fail(kZeroColumn);
    // One column past the last is let through for the header's sake: AddRow lets row 1 widen the
    // sheet but refuses a longer row below it.
    if (m_isWorkbook && column > m_totalColumns + 1) {
        return Fail("Cell column to be added cannot be greater than the number of fields\n");
    }
    // Row 0 or one past the end starts from an empty row; an existing row keeps its other values.
    SheetRow values = row >= 1 && row <= GetTotalRows() ? m_rows[row - 1].values : EmptyRow();
    values.resize(std::max<int>(values.size(), column));
    values[column - 1] = value;
    return AddRow(values, row, true);
}

bool CSpreadSheet::AddCell(const std::string& value, const std::string& column, int row, bool letters) {
    const int index = GetColumnIndex(column, letters);
    return index != 0 && AddCell(value, index, row);
}

bool CSpreadSheet::ReplaceRows(const SheetRow& newValues, const SheetRow& oldValues) {
    if (!m_isWorkbook) return Fail("Function not available for text delimited file\n");
    // The update is of the file: what a transaction has not yet written takes no part in it.
    CSpreadSheet stored(m_path, m_sheetOrSeparator, false);
    if (!stored.AcceptsValues(newValues) || !stored.AcceptsValues(oldValues)) return Fail(stored.m_lastError);
    // There is at least a header to step over, since AcceptsValues refuses a sheet without
    // columns.
    for (auto row = stored.m_rows.begin() + 1; row != stored.m_rows.end(); ++row) {
        // Only as many columns as oldValues has are compared, and only as many as newValues has
        // are overwritten. Old {A} and new {B, 9} turn {A, 1, 2} into {B, 9, 2}.
        if (std::equal(oldValues.begin(), oldValues.end(), row->values.begin())) {
            std::ranges::copy(newValues, row->values.begin());
        }
    }
    // The closing Load replaces the rows held here with those of the file.
    return stored.Commit() ? Load() : Fail(stored.m_lastError);
}

bool CSpreadSheet::ReadRow(SheetRow& values, int row) {
    if (row < 0 || row > GetTotalRows()) {
        return Fail("Desired row is greater than total number of rows in spreadsheet\n");
    }
    // Row 0 means the next one; a given row also moves the position, so reading goes on from
    // there.
    if (row != 0) m_currentRow = row;
    // The end of the rows gives false without an error text, which lets a loop run until it fails.
    if (m_currentRow > GetTotalRows()) return false;
    values = m_rows[m_currentRow++ - 1].values;
    return true;
}

bool CSpreadSheet::ReadColumn(SheetRow& values, int column) {
    if (column <= 0) return Fail(kZeroColumn);
    values.clear();
    // The header's value comes first. Rows may be shorter than the widest one, and those give an
    // empty text to keep the rows aligned.
    for (const Row& row : m_rows) values.push_back(column <= std::ssize(row.values) ? row.values[column - 1] : "");
    return true;
}

bool CSpreadSheet::ReadColumn(SheetRow& values, const std::string& column, bool letters) {
    const int index = GetColumnIndex(column, letters);
    return index != 0 && ReadColumn(values, index);
}

bool CSpreadSheet::ReadCell(std::string& value, int column, int row) {
    if (column <= 0) return Fail(kZeroColumn);
    // The position is not advanced here, and after ReadRow it already stands on the row behind the
    // one just read.
    if (row == 0) row = m_currentRow;
    if (row < 1 || row > GetTotalRows()) return Fail("Error reading row\n");
    const SheetRow& values = m_rows[row - 1].values;
    const bool present = column <= std::ssize(values);
    value = present ? values[column - 1] : "";
    // A column past the row's end gives an empty value and false, with no new error text.
    return present;
}

bool CSpreadSheet::ReadCell(std::string& value, const std::string& column, int row, bool letters) {
    const int index = GetColumnIndex(column, letters);
    return index != 0 && ReadCell(value, index, row);
}

int CSpreadSheet::GetColumnIndex(const std::string& column, bool letters) {
    // Letters go before names: with them allowed, "ID" is column 238 even if a header has that
    // name. Longer names fall through to the header.
    if (const int index = letters ? ColumnOfLetters(column) : 0) return index;
    const SheetRow header = Header();
    const auto name = std::ranges::find(header, column);
    if (name != header.end()) return static_cast<int>(name - header.begin()) + 1;
    Fail("Invalid field name or column alphabet\n");
    return 0;
}

void CSpreadSheet::Clear() {
    m_rows.clear();
    m_totalColumns = 0;
    m_currentRow = 1;
}

bool CSpreadSheet::DeleteSheet() {
    if (m_isWorkbook) return DeleteSheet(m_sheetOrSeparator) || Fail("Error deleting sheet\n");
    Clear();
    return WriteUnlessInTransaction();
}

bool CSpreadSheet::DeleteSheet(const std::string& name) {
    if (!m_isWorkbook) return DeleteSheet();
    std::optional<Workbook> workbook = ReadWorkbook(m_path);
    Sheet* sheet = workbook ? workbook->Find(name) : nullptr;
    if (!sheet) return Fail(Format("No such sheet:%s\n", name));
    // The sheet itself stays, as a workbook must have one.
    sheet->rows.clear();
    if (!WriteWorkbook(m_path, *workbook, m_lastError)) return false;
    // Compares places in the workbook, not names, so Find alone decides whether the emptied sheet
    // is the one held here. The rows go only after the file was written.
    if (sheet == workbook->Find(m_sheetOrSeparator)) Clear();
    return true;
}

bool CSpreadSheet::Convert(const std::string& sheetOrSeparator) {
    CSpreadSheet target(m_path.substr(0, ExtensionStart(m_path)) + (m_isWorkbook ? ".csv" : ".xls"), sheetOrSeparator,
                        false);
    // A target that already has columns is left alone, and no error text is set.
    if (target.m_totalColumns > 0) return false;
    target.Clear();
    // Holds the rows back so that the file is written once, by Commit.
    target.BeginTransaction();

    // A text file's first line may not do as a workbook's header; the columns are then numbered.
    if (const std::string error = DuplicateError(Header()); !m_isWorkbook && !error.empty()) {
        // Stays set even when the conversion succeeds, and so tells the caller why numbers were
        // put on top.
        m_lastError = error;
        SheetRow numbers;
        for (int column = 1; column <= m_totalColumns; ++column) numbers.push_back(Format("%d", column));
        target.AddHeaders(numbers);
    }
    for (const Row& row : m_rows) {
        // Always one past the end, so the first row goes in as row 1 and meets the header checks
        // of a workbook; a later row longer than that header is refused.
        if (!target.AddRow(row.values, target.GetTotalRows() + 1)) return Fail(target.m_lastError);
    }
    return target.Commit() || Fail(target.m_lastError);
}
