#include "bus/tables/watch_table.h"

#include <gtest/gtest.h>

#include "bus/row_chain.h"
#include "tests/support/fake_bus.h"

namespace {

struct WatchedTable : testing::Test {
    WatchedTable() {
        table.Define("orders", 22, [this](TableChange change, const TableWatcher& watcher, int row, const RowBlock*) {
            told += Format("%s%d@%d ", watcher.command, change, row);
        });
        while (table.AddColumn(4)) continue;
        table.AddWatcher("_Module", "a", 1);
    }

    static RowChain Row(const Items& cells) { return RowChain::FromCells(cells); }

    FakeBus bus;
    WatchTable table;
    std::string told;
};

}  // namespace

TEST_F(WatchedTable, EveryWatcherHearsOfALoadInOrder) {
    table.AddWatcher("_Module", "b", 2);
    RowChain rows = Row({"toolong"});
    rows.Append(Row(Items(30, "x")));
    EXPECT_TRUE(table.LoadRows(rows.First()));
    EXPECT_EQ(told, "a0@0 b0@0 a1@0 b1@0 a1@1 b1@1 a3@0 b3@0 ");
    EXPECT_EQ(table.GetCell(0, 0), "tool");
    EXPECT_EQ(table.GetCell(0, 1), "");
    EXPECT_EQ(table.GetCell(1, 22), "");

    told.clear();
    EXPECT_TRUE(table.LoadRows(nullptr));
    EXPECT_EQ(told, "a0@0 b0@0 ");
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST_F(WatchedTable, AnUpdateEmptiesEveryColumnButOne) {
    table.AppendRow(*Row(Items(22, "x")));
    EXPECT_FALSE(table.UpdateRow(-1, *Row({"y"})));
    EXPECT_FALSE(table.SetCell(-1, 0, "y"));
    EXPECT_TRUE(table.UpdateRow(0, *Row(Items(22, ""))));
    EXPECT_EQ(table.GetCell(0, 20), "");
    EXPECT_EQ(table.GetCell(0, 21), "x");
    EXPECT_EQ(told, "a1@0 a2@0 ");
}

TEST_F(WatchedTable, OnlyTheThirdKeyIsTrimmed) {
    table.AppendRow(*Row({"S", "b ", "c", "d"}));
    table.AppendRow(*Row({"S", "b", " c", "d"}));
    EXPECT_EQ(table.FindRow3({0, "S"}, {1, "b"}, {2, "c\t"}), 1);
    EXPECT_EQ(table.FindRow4({0, "S"}, {1, "b"}, {2, "c"}, {3, "d "}), -1);
    EXPECT_EQ(table.FindRow(0, "S", 1), 1);
    EXPECT_EQ(table.FindRow(0, "S", 2), -1);
    EXPECT_EQ(table.FindRow(0, "S", -1), -1);
}
