// Saving a grid: the titles, then every row, with all columns in the order shown, hidden ones too.
// A failure leaves an earlier file whole.
#pragma once

#include <string>

class CxGridBase;

// Every field is followed by a tab, and nothing is quoted.
bool ExportGridAsText(const CxGridBase& grid, const std::string& path);

// To the sheet "Test_Sheet" of an .xls file, or with commas to any other. The earlier export is kept as the backup.
bool ExportGridAsSpreadsheet(const CxGridBase& grid, const std::string& path);
