// A small store for .xls workbooks whose cells are all text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using SheetRow = std::vector<std::string>;

struct Sheet {
    std::string name;
    std::vector<SheetRow> rows;
};

struct Workbook {
    std::vector<Sheet> sheets;

    // Sheet names are compared without regard to case. Null when there is none.
    Sheet* Find(const std::string& name);
    // Adds the sheet, or puts it in the place of the one that has its name.
    void Put(Sheet sheet);
};

// Nothing when the file is missing or no workbook. Numbers are read as texts; formats and formulas are not read.
std::optional<Workbook> ReadWorkbook(const std::string& path);

// Replaces the file whole: a failure leaves the earlier one as it was.
bool WriteWorkbook(const std::string& path, const Workbook& workbook, std::string& error);
