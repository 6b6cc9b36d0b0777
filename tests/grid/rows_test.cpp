// Rows, cursor, order and scrolling.
#include "controls/grid/grid_sort_order.h"
#include "tests/grid/grid_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A row deleted above the cursor moves it up by one. If its own row goes, the cursor keeps its
// number and so stands on the next record, or on the new last row when there is none: deleting row
// 3 of ABCD leaves it on C.
TEST_F(GridTest, CursorAndSelectionFollowTheirRecordsWhenARowGoes) {
    const struct {
        int first, last, deleted, cursor;
        const char* highlighted;
    } cases[] = {
        {2, 2, 0, 1, "C"},   {2, 2, 3, 2, "C"},  {2, 2, 2, 2, "D"},  {3, 3, 3, 2, "C"},
        {1, 3, 0, 0, "BCD"}, {1, 3, 2, 1, "BD"}, {1, 3, 3, 1, "BC"},
    };
    for (const auto& each : cases) {
        grid->DeleteAllRows();
        Fill("ABCD");
        grid->SelectRange(each.first, each.last);
        ASSERT_TRUE(grid->DeleteRow(each.deleted));
        EXPECT_EQ(grid->GetCursorRow(), each.cursor) << each.highlighted;
        EXPECT_EQ(Highlighted(), each.highlighted);
    }
}

TEST_F(GridTest, ReportsEachMoveOfTheCursorOnce) {
    Fill("A");
    grid->SetCursorRow(0);
    grid->SetCursorRow(0);
    grid->SetCursorRow(1);
    // The new row goes in above A, so the cursor moves to 1 with its record and reports that.
    // Setting row 0 again, or row 1 while there was only one row, reported nothing.
    grid->InsertRow(0, false);
    EXPECT_EQ(Highlighted(), "A");
    grid->DeleteRow(0);
    grid->DeleteRow(0);
    EXPECT_FALSE(grid->DeleteRow(0));
    EXPECT_THAT(page.Heard(GridEvent::CursorMoved), ElementsAre(Pair(0, 0), Pair(1, 0), Pair(0, 0), Pair(-1, 0)));
}

TEST_F(GridTest, FindsRowsByItemDataWhereverTheyMove) {
    Fill("DBCA");
    grid->SortAscending(0);
    grid->InsertRow('C', false);
    grid->DeleteRow(2);
    grid->SetRowData(1, 'Z');
    // The data went from DBCA to ABCD, CABCD, CACD and finally CZCD. Of the two rows with C the
    // upper one is found.
    for (const auto& [data, row] : {std::pair('A', -1), {'B', -1}, {'C', 0}, {'D', 3}, {'Z', 1}}) {
        EXPECT_EQ(grid->FindRowByData(data), row) << data;
    }
    grid->DeleteAllRows();
    EXPECT_EQ(grid->FindRowByData('D'), -1);
}

TEST_F(GridTest, CutsTextsBetweenCharactersAndIgnoresWhatDoesNotExist) {
    Fill("A");
    EXPECT_TRUE(grid->SetCellText(0, Key::Price, "涨停板"));
    // The column's size of 6 includes the closing null. The three characters need 6 bytes in GBK,
    // so two of them remain.
    EXPECT_EQ(grid->GetCellString(0, Key::Price), "涨停");
    EXPECT_FALSE(grid->SetCellText(1, Key::Name, "x"));
    EXPECT_FALSE(grid->SetCellColors(0, Key::Note, 0));

    GridSettings strange = grid->GetSettings();
    // Key 40 is far outside the three columns in use; reading, writing and painting all have to
    // cope with it.
    strange.columns[2].key = 40;
    grid->ApplySettings(strange);
    EXPECT_FALSE(grid->SetCellText(0, 40, "x"));
    EXPECT_EQ(grid->GetCellString(0, 40), "");
    grid->UpdateWindow();
}

TEST(GridColumns, AreRefusedBeyondTheLimits) {
    TestWindow window;
    CxGridBase grid;
    EXPECT_FALSE(grid.Create(65, 0, {}, &window, 1, 0));
    ASSERT_TRUE(grid.Create(2, 5, {}, &window, 1, 0));
    // Five fixed columns are cut to the two that the grid can hold.
    EXPECT_EQ(grid.GetSettings().iFixedColumns, 2);
    EXPECT_EQ(grid.AddColumn("a", 8, GridAlign::Left, 10, 'X'), -1);
    EXPECT_EQ(grid.AddColumn("a", 8, GridAlign::Left, 10), 0);
    EXPECT_EQ(grid.AddColumn("b", 8, GridAlign::Left, 10, 'N', 0, 0), -1);
    // The refused columns, one of unknown type and one with key 0 again, have taken no place, so
    // this one gets index 1.
    EXPECT_EQ(grid.AddColumn("b", 8, GridAlign::Left, 10, 'N'), 1);
    EXPECT_EQ(grid.AddColumn("c", 8, GridAlign::Left, 10), -1);
}

TEST(GridSortOrder, ComparesRoundedNumbersOrBytesAndReversesTiesDescending) {
    const std::string_view texts[] = {"10", "1.006", "1.004", "9", "1.00", "铜", "-2"};
    const GridColumn numeric{.type = GridColumnType::Numeric, .decimals = 2};
    // Rounded to two decimals, 1.004 equals 1.00 and 1.006 becomes 1.01, while the text that is no
    // number counts as 0. Equal values keep their order going up, 2 before 4, and swap it going
    // down.
    EXPECT_THAT(GridSortOrder(texts, numeric, SortDirection::Ascending), ElementsAre(6, 5, 2, 4, 1, 3, 0));
    EXPECT_THAT(GridSortOrder(texts, numeric, SortDirection::Descending), ElementsAre(0, 3, 1, 4, 2, 5, 6));
    // Bytes compare as unsigned, so the Chinese text comes after the digits, and 1.00 precedes 10
    // because the point is below the zero.
    EXPECT_THAT(GridSortOrder(texts, {}, SortDirection::Ascending), ElementsAre(6, 4, 2, 1, 0, 3, 5));
}

TEST_F(GridTest, SortsBelowTheFixedRowsAndKeepsTheCursorsRowNumber) {
    grid->SetFixedRows(1);
    Fill("MC");
    grid->SortToggle(0);
    // M is fixed and leaves a single row to sort, so the toggle sets no sort key.
    EXPECT_EQ(grid->GetSortKey(), -1);

    Fill("ZA");
    grid->SelectRow(1);
    page.events.clear();
    Click(*grid, Header(Key::Name));
    EXPECT_EQ(Names(), "MACZ");
    // The cursor stays at row 1 while the records change under it, from C to A. That is why no
    // CursorMoved is heard in the end.
    EXPECT_EQ(Highlighted(), "A");
    Click(*grid, Header(Key::Name));
    EXPECT_EQ(Names(), "MZCA");

    Fill("D");
    grid->SortOnSortColumn();
    EXPECT_EQ(Names(), "MZDCA");
    grid->SortAscending(1);
    EXPECT_EQ(grid->GetSortDirection(Key::Name), SortDirection::Descending);
    EXPECT_THAT(page.Heard(GridEvent::CursorMoved), IsEmpty());
}

TEST_F(GridTest, ScrollsByRowsWithinItsRows) {
    Fill(std::string(5000, 'A'));
    // A page is ten rows, and the last row may become the top one: 4999 of 5000. Two of the seven
    // steps move nothing, hence five events.
    const std::pair<int, int> steps[] = {{SB_LINEUP, 0},    {SB_PAGEDOWN, 10},   {SB_LINEDOWN, 11}, {SB_TOP, 0},
                                         {SB_BOTTOM, 4999}, {SB_LINEDOWN, 4999}, {SB_PAGEUP, 4989}};
    for (const auto& [code, top] : steps) {
        grid->SendMessage(WM_VSCROLL, code);
        EXPECT_EQ(grid->GetTopRow(), top);
        EXPECT_EQ(grid->GetScrollPosition(SB_VERT), top * 18);
    }
    EXPECT_EQ(page.Heard(GridEvent::TopRowChanged).size(), 5u);
    grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -121));
    EXPECT_EQ(grid->GetTopRow(), 4991);

    while (grid->GetRowCount() > 20) grid->DeleteRow(grid->GetRowCount() - 1);
    // The top row is pulled back to the last one left, 19 of 20.
    EXPECT_EQ(grid->GetTopRow(), 19);
    while (grid->GetRowCount() > 5) grid->DeleteRow(0);
    // Five rows fit into the window. The return to row 0 and the removal of the scroll bars are
    // checked once the waiting messages have run.
    PumpWaitingMessages();
    EXPECT_EQ(grid->GetTopRow(), 0);
    EXPECT_FALSE(grid->GetStyle() & (WS_VSCROLL | WS_HSCROLL));
}

TEST_F(GridTest, ScrollsByColumnsPastHiddenOnesAndBringsThemBackWhenThereIsRoom) {
    GridSettings settings = ThreeColumns();
    settings.iFixedColumns = 1;
    settings.iColoumnCount = 7;
    for (int key = 3; key < 7; ++key) settings.columns[key] = {.width = 100, .key = key, .hidden = key == 3, .size = 8};
    Open(settings);
    // The first column is fixed and 100 wide, so x 150 falls into the first column that scrolls.
    const auto secondKey = [&] { return grid->GetColumnKey(grid->ColumnFromX({150, 0})); };
    // Key 3 is hidden and skipped. A page is three columns, so from key 1 it passes 2 and 4 and
    // ends at 5.
    const std::pair<int, int> steps[] = {{SB_LINERIGHT, 2}, {SB_LINERIGHT, 4}, {SB_LINELEFT, 2},
                                         {SB_LEFT, 1},      {SB_LINELEFT, 1},  {SB_PAGERIGHT, 5},
                                         {SB_PAGELEFT, 1},  {SB_RIGHT, 6},     {SB_LINERIGHT, 6}};
    for (const auto& [code, key] : steps) {
        grid->SendMessage(WM_HSCROLL, code);
        EXPECT_EQ(secondKey(), key) << code;
    }
    grid->Resize({450, 200});
    // Beside the fixed column there is room for three more, 4, 5 and 6. At 700 all six visible
    // columns fit and the bar goes.
    EXPECT_EQ(secondKey(), 4);
    grid->Resize({700, 200});
    EXPECT_EQ(secondKey(), 1);
    EXPECT_FALSE(grid->GetStyle() & WS_HSCROLL);
}
