// Rows for the global tables, written out by named cell. They need a FakeBus for their memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/calls/table_calls.h"

using RowCells = std::initializer_list<CellValue>;

inline RowChain RowOf(int cellCount, RowCells cells) {
    RowChain row = RowChain::NewRow(cellCount);
    for (const auto& [cell, value] : cells) row->Set(ToInt(cell.Text()), value);
    return row;
}

// Replaces the content of a table of the loaded global data.
inline void FillTable(std::string_view table, int cellCount, std::initializer_list<RowCells> rows) {
    RowChain chain;
    for (const RowCells cells : rows) chain.Append(RowOf(cellCount, cells));
    std::string error;
    EXPECT_TRUE(ReplaceTableRecords(table, chain, error)) << error;
}

// One cell of every row.
inline std::vector<std::string> ColumnOf(const RowChain& rows, auto cell) {
    std::vector<std::string> values;
    for (const RowBlock& row : rows) values.emplace_back(row[cell]);
    return values;
}
