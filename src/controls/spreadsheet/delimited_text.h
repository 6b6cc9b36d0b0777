// The lines of a delimited text file. Values are quoted, and nothing in them is escaped.
#pragma once

#include "controls/spreadsheet/workbook.h"

std::string JoinDelimitedLine(const SheetRow& values, std::string_view separator);

// Also reads lines whose values are not quoted.
SheetRow SplitDelimitedLine(std::string_view line, std::string_view separator);

// Without their line ends, which may be LF or CR LF.
std::vector<std::string_view> SplitTextLines(std::string_view text);
