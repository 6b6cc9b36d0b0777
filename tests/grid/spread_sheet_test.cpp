/*
 * Exercises CSpreadSheet on files in the current folder, both workbooks and separated text, and
 * the biff encoder and decoder on streams in memory. Stored opens the file with a second object,
 * so the comparisons see what has reached the disk and not what the first object holds. A header
 * row has to exist in a workbook before rows can be added.
 */
#include "controls/spreadsheet/spread_sheet.h"

#include <gtest/gtest.h>

#include "bus/files.h"
#include "controls/spreadsheet/biff.h"

namespace {

using Rows = std::vector<SheetRow>;

Rows Stored(const std::string& path, const std::string& sheetOrSeparator) {
    CSpreadSheet sheet(path, sheetOrSeparator, false);
    Rows rows;
    for (SheetRow row; sheet.ReadRow(row);) rows.push_back(row);
    return rows;
}

}  // namespace

TEST(SpreadSheet, EditsAWorkbookByRowAndCell) {
    CSpreadSheet sheet("edit.xls", "成交");
    EXPECT_FALSE(sheet.AddRow({"1"}));
    EXPECT_EQ(sheet.GetLastError(), "No header row. Add header row first\n");
    EXPECT_FALSE(sheet.AddHeaders({"a", "a"}));
    EXPECT_EQ(sheet.GetLastError(), "Duplicate header row field:a\n");
    ASSERT_TRUE(sheet.AddHeaders({"合约"}) && sheet.AddHeaders({"价格"}));
    EXPECT_FALSE(sheet.AddRow({"1", "2", "3"}));
    EXPECT_FALSE(sheet.AddHeaders({"x"}, true));

    // Row numbers start at 1 with the header. The second call inserts at row 2 and pushes the
    // blank row and cu down to 3 and 4, where the next line puts the 5.
    ASSERT_TRUE(sheet.AddRow({"cu", "1"}, 3) && sheet.AddRow({"it's", "2"}, 2));
    ASSERT_TRUE(sheet.AddCell("5", "价格", 4, false) && sheet.AddCell("al", "a"));
    // The new values come first, then the old ones to look for. A row shorter than the old one
    // replaces only its leading cells, so the 5 stays.
    ASSERT_TRUE(sheet.ReplaceRows({"zn"}, {"cu", "5"}));
    EXPECT_EQ(Stored("edit.xls", "成交"),
              (Rows{{"合约", "价格"}, {"it's", "2"}, {" ", " "}, {"zn", "5"}, {"al", " "}}));

    SheetRow column;
    std::string cell;
    ASSERT_TRUE(sheet.ReadColumn(column, "B") && sheet.ReadCell(cell, 1, 2));
    EXPECT_EQ(column, (SheetRow{"价格", "2", " ", "5", " "}));
    EXPECT_EQ(cell, "it's");
    EXPECT_FALSE(sheet.ReadCell(cell, 1, 6));
    // Letters count in base 26 from A = 1: 1 * 26 + 2 = 28.
    EXPECT_EQ(sheet.GetColumnIndex("AB"), 28);

    ASSERT_TRUE(sheet.DeleteSheet());
    EXPECT_EQ(Stored("edit.xls", "成交"), Rows());
}

TEST(SpreadSheet, ATransactionWritesNothingBeforeItsCommit) {
    // In GBK the second byte of 東 equals the separator, so a split that went byte by byte would
    // break the character.
    ReplaceFileContents("deals.txt", "a|b\n東|2\n");
    CSpreadSheet sheet("deals.txt", "|");
    sheet.BeginTransaction();
    sheet.AddRow({"lost"});
    ASSERT_TRUE(sheet.RollBack());
    sheet.BeginTransaction();
    sheet.AddRow({"x|y"});
    EXPECT_EQ(Stored("deals.txt", "|"), (Rows{{"a", "b"}, {"東", "2"}}));
    ASSERT_TRUE(sheet.Commit());
    // A value that contains the separator is put in quotes, and the line ends come out as CRLF.
    EXPECT_EQ(ReadFileContents("deals.txt"), "a|b\r\n東|2\r\n\"x|y\"\r\n");
    EXPECT_EQ(Stored("deals.txt", "|").back(), SheetRow{"x|y"});
    EXPECT_FALSE(sheet.ReplaceRows({}, {}));
}

TEST(SpreadSheet, ConvertsBothWaysButNeverOverData) {
    ReplaceFileContents("twins.txt", "a,a\r\n1,2\r\n");
    CSpreadSheet text("twins.txt", ",", false);
    ASSERT_TRUE(text.Convert("Sheet"));
    // The first call has created the sheet, and a conversion does not replace an existing one.
    EXPECT_FALSE(text.Convert("Sheet"));
    ASSERT_TRUE(CSpreadSheet("twins.xls", "Sheet", false).Convert(";"));
    EXPECT_EQ(Stored("twins.csv", ";"), (Rows{{"1", "2"}, {"a", "a"}, {"1", "2"}}));
}

TEST(SpreadSheet, ReportsWhatCannotBeWritten) {
    EXPECT_FALSE(CSpreadSheet("nowhere\\a.xls", "Sheet").AddHeaders({"a"}));
    EXPECT_FALSE(CSpreadSheet("nowhere\\a.csv", ",").AddRow({"a"}));

    CSpreadSheet sheet("full.xls", "Sheet");
    ASSERT_TRUE(sheet.AddHeaders({"a"}));
    // An .xls sheet ends at row 65536; the refused row leaves the stored file as it was.
    EXPECT_FALSE(sheet.AddRow({"one too many"}, 65537));
    EXPECT_EQ(Stored("full.xls", "Sheet"), Rows{{"a"}});
}

TEST(Workbook, HoldsAtMostTheFormatsRows) {
    std::string error;
    Workbook workbook{{{"表", std::vector<SheetRow>(biff::kMaxRows)}}};
    EXPECT_TRUE(biff::Encode(workbook, error));
    workbook.sheets[0].rows.emplace_back();
    EXPECT_FALSE(biff::Encode(workbook, error));
    EXPECT_EQ(error, "Too many rows or columns, or too long a text, in sheet:表\n");
}

TEST(Workbook, ADamagedStreamIsRefusedOrReadButNeverOverrun) {
    std::string error;
    const std::string stream = biff::Encode({{{"表", {{"a", "铜"}, {"b"}}}}}, error).value();
    ASSERT_TRUE(biff::Decode(stream));
    for (std::size_t at = 0; at < stream.size(); ++at) {
        // Every shortened stream must be refused, from the empty one to the one that lacks just
        // its last byte.
        EXPECT_FALSE(biff::Decode(stream.substr(0, at))) << at;
        std::string changed = stream;
        changed[at] = '\xFF';
        // The result does not matter here: a changed byte may still give a readable workbook, for
        // instance within a text.
        biff::Decode(changed);
    }
}
