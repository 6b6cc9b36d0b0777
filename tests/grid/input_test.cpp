// Mouse, keyboard, menu, editor and tip.
#include "tests/grid/grid_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Command = TestWindow::Command;

TEST_F(GridTest, SelectsWithShiftAndControl) {
    Fill("ABCDE");
    // The clicks build on each other, so their order matters. Shift selects from the cursor row,
    // which stays: from 2, a click on 4 gives CDE and one on 0 gives ABC. Control adds or removes
    // one row. When it removes the cursor's own row, the cursor goes to the first row still
    // selected: from 2 to 0, then to 1, and to -1 when none is left.
    const struct {
        int row;
        GridModifier modifier;
        const char* highlighted;
        int cursor;
    } clicks[] = {
        {2, GridModifier::None, "C", 2},      {4, GridModifier::Shift, "CDE", 2},
        {0, GridModifier::Shift, "ABC", 2},   {4, GridModifier::Control, "ABCE", 2},
        {2, GridModifier::Control, "ABE", 0}, {0, GridModifier::Control, "BE", 1},
        {4, GridModifier::Control, "B", 1},   {1, GridModifier::Control, "", -1},
    };
    for (const auto& click : clicks) {
        grid->ClickAt(Cell(click.row), click.modifier);
        EXPECT_EQ(Highlighted(), click.highlighted);
        EXPECT_EQ(grid->GetCursorRow(), click.cursor) << click.highlighted;
    }
}

TEST_F(GridTest, DraggingSelectsOnlyWhileTheGridHoldsTheMouse) {
    Fill("ABCDE");
    MouseDown(*grid, Cell(0));
    MoveMouse(*grid, Cell(1), MK_LBUTTON);
    // Takes the mouse away in mid-drag, as another window could. The later move to row 4 must not
    // extend the selection.
    ReleaseCapture();
    MoveMouse(*grid, Cell(4));
    MouseUp(*grid, Cell(4));
    EXPECT_EQ(Highlighted(), "AB");
}

TEST_F(GridTest, ArrowKeysKeepTheCursorInView) {
    grid->SetFixedRows(1);
    Fill("ABCDEFGHIJKLMN");
    grid->SetFocus();
    // One press more than there are rows, to show that the cursor stops at the last.
    for (int press = 0; press < 15; ++press) PressKey(VK_DOWN);
    EXPECT_EQ(Highlighted(), "N");
    EXPECT_EQ(grid->GetTopRow(), 4);
    for (int press = 0; press < 13; ++press) {
        PressKey(VK_UP);
        EXPECT_GE(grid->RowToLine(grid->GetCursorRow()), 0) << press;
    }
}

TEST_F(GridTest, ReportsClicksByTheTypeOfTheCell) {
    Fill("AB");
    DoubleClick(*grid, Cell(1, Key::Price));
    const Command click{kGridId, kGridClicked, grid->Handle()};
    // A double click is reported as two clicks and then itself.
    EXPECT_THAT(page.commands, ElementsAre(click, click, Command{kGridId, kGridDoubleClicked, grid->Handle()}));
    EXPECT_EQ(grid->GetCursorRow(), 1);
    EXPECT_EQ(grid->GetCursorKey(), Key::Price);

    grid->SetImageList({}, {}, 12, 12, 1);
    grid->SetCellText(0, Key::Note, "x", GridCellType::CheckBox);
    grid->SetCellText(1, Key::Note, "x", GridCellType::Image);
    for (int row : {0, 1}) {
        Click(*grid, Cell(row, Key::Note));
        // A picture of 12 pixels covers a small part of the cell, so of the two clicks in each row
        // just one counts. The check box is therefore switched once and ends at 1.
        Click(*grid, CellRect(row, Key::Note).TopLeft() + CSize(8, 8));
    }
    EXPECT_THAT(page.Heard(GridEvent::CellClicked), ElementsAre(Pair(0, 0), Pair(1, 0)));
    EXPECT_EQ(grid->GetCellValue(0, Key::Note), 1);
}

TEST_F(GridTest, FitsAColumnToItsWidestCellButNeverAFixedOne) {
    GridSettings settings = ThreeColumns();
    settings.iFixedColumns = 1;
    Open(settings);
    Fill("AB");
    grid->SetCellText(1, Key::Note, std::string(40, 'W'));
    // The columns are 100 wide, so x = 100 is the right edge of the fixed column and 300 that of
    // the last. Fitting, widening and moving must all leave the fixed column as it is.
    DoubleClick(*grid, {100, 5});
    DoubleClick(*grid, {300, 5});
    Drag({100, 5}, {150, 5});
    Drag(Header(Key::Price), Header(Key::Name));
    EXPECT_EQ(grid->GetColumnWidth(0), 100);
    EXPECT_EQ(grid->GetColumnIndex(Key::Price), 1);
    EXPECT_GT(grid->GetColumnWidth(2), 200);
    EXPECT_EQ(grid->GetColumnWidth(2), grid->GetCellManager().GetFitWidth(1, Key::Note));
}

TEST_F(GridTest, ModulesMenuItemsComeFirstAndCountOnlyOnACell) {
    grid->AppendMenuItem("撤单", 1);
    grid->AppendMenuItem("全撤", 2);
    const CxPopupMenu& menu = grid->GetContextMenu();
    std::vector<std::string> texts(menu.GetItemCount());
    // Puts each text at its item's place in the menu; at() throws if an item is not found.
    for (UINT id : {1, 2, 0xF001, 0xF002, 0xF003}) texts.at(menu.FindItem(id)) = menu.GetItemText(id);
    EXPECT_THAT(texts, ElementsAre("撤单", "全撤", "设置列表", "另存为文本文件", "另存为excel文件"));

    Fill("AB");
    grid->SelectRow(0);
    // The header, the empty space below the two rows, and a cell. The same item is chosen each
    // time, but only the last choice reaches the page.
    for (CPoint point : {Header(Key::Name), CPoint(50, 150), Cell(1)}) {
        RightClick(*grid, point);
        PaintAndSave(page, "grid_menu");
        Click(menu, menu.GetItemRect(1).CenterPoint());
    }
    // A module's item arrives with its own id as the command and the grid's id as the code.
    EXPECT_THAT(page.commands, ElementsAre(Command{2, kGridId, nullptr}));
    // The right click on row 1 has not moved the selection.
    EXPECT_EQ(Highlighted(), "A");
}

class GridEditTest : public GridTest {
protected:
    GridEditTest() {
        Fill("ABC");
        for (int row = 0; row < 3; ++row) grid->SetCellText(row, Key::Price, "7", GridCellType::Edit);
    }
    std::string Price(int row) const { return grid->GetCellText(row, Key::Price); }
    // 4097 is the editor's control id.
    bool HasEditor() const { return grid->GetDlgItem(4097).IsWindow(); }
};

TEST_F(GridEditTest, EveryEndIsReportedOnceAndAllButEscapeStore) {
    // The extra tells the owner how the edit ended: the character code for Enter and Escape, the
    // direction to go on in for Tab, and 0 when a click elsewhere or scrolling ended it.
    const struct {
        std::function<void()> end;
        int extra;
        const char* stored;
    } cases[] = {
        {[] { PressKey(VK_RETURN); }, 13, "12"},    {[] { PressKey(VK_ESCAPE); }, 27, "7"},
        {[] { PressKey(VK_TAB); }, VK_RIGHT, "12"}, {[] { PressKey(VK_TAB, VK_SHIFT); }, VK_LEFT, "12"},
        {[&] { Click(*grid, Cell(0)); }, 0, "12"},  {[&] { grid->SendMessage(WM_VSCROLL, SB_LINEDOWN); }, 0, "12"},
    };
    for (const auto& each : cases) {
        // The case before may have stored 12, so the cell is set back.
        grid->SetCellText(1, Key::Price, "7", GridCellType::Edit);
        page.events.clear();
        Click(*grid, Cell(1, Key::Price));
        EXPECT_TRUE(grid->GetCellManager().GetEditWindow(1, Key::Price));
        Type("12");
        each.end();
        // The result is 12 and not 712: typing replaces the old text.
        EXPECT_EQ(Price(1), each.stored);
        EXPECT_THAT(page.Heard(GridEvent::EditEnded), ElementsAre(Pair(1, each.extra)));
        EXPECT_FALSE(grid->GetCellManager().GetEditWindow(1, Key::Price));
        EXPECT_FALSE(HasEditor());
        EXPECT_TRUE(grid->HasFocus());
    }
}

TEST_F(GridEditTest, TakesNoMoreThanTheCellHolds) {
    ASSERT_TRUE(grid->EditCell(0, Key::Price));
    // 6 and 7 find no room after 12345, the backspace takes the 5 and the 9 follows, which gives
    // 12349.
    Type("1234567\b9");
    PressKey(VK_RETURN);
    EXPECT_EQ(Price(0), "12349");
    // The name cells were not made editable.
    EXPECT_FALSE(grid->EditCell(0, Key::Name));
}

TEST_F(GridEditTest, TheTextGoesToTheEditedRecordOrNowhere) {
    grid->EditCell(1, Key::Price);
    Type("12");
    // The edited row moves from 1 to 0 while its editor is open, and the text has to follow it
    // there.
    grid->DeleteRow(0);
    PressKey(VK_RETURN);
    EXPECT_EQ(Price(0), "12");
    EXPECT_EQ(Price(1), "7");

    page.events.clear();
    grid->EditCell(0, Key::Price);
    grid->DeleteRow(0);
    EXPECT_FALSE(HasEditor());
    // This is now the next record, which must not receive anything from the lost editor.
    EXPECT_EQ(Price(0), "7");
    EXPECT_THAT(page.Heard(GridEvent::EditEnded), IsEmpty());
}

TEST_F(GridEditTest, TheOwnerMayEditOnFromItsHandlerAndDestroyTheGridMeanwhile) {
    page.onEvent = [&](const GridNotifyInfo& info) {
        // Runs while the grid is still ending the previous edit, so the grid must be done with the
        // old editor before it notifies.
        if (grid->AsEvent(info, GridEvent::EditEnded)) grid->EditCell(info.row + 1, Key::Price);
    };
    grid->EditCell(0, Key::Price);
    PressKey(VK_DOWN);
    Type("5");
    PressKey(VK_DOWN);
    EXPECT_EQ(Price(1), "5");
    EXPECT_TRUE(HasEditor());
    grid.reset();
    // Rows 0 and 1 ended. The editor open in row 2 went with the grid and reported nothing.
    EXPECT_EQ(page.Heard(GridEvent::EditEnded).size(), 2u);
}

class GridTipTest : public GridTest {
protected:
    GridTipTest() {
        Fill("ABC");
        // Rows 0 and 1 get a text too long for the column; row 2 keeps C, which fits.
        for (int row = 0; row < 2; ++row) grid->SetCellText(row, Key::Name, "这一段文字比它的格子长得多");
        grid->SetFocus();
    }
    bool IsTipShown() const { return IsWindowVisible(FindWindowA("xGridTitleTip", nullptr)); }

    // The time is given, as a loaded machine cannot be relied on to press twice in half a second.
    void PressOnTip(CPoint point, DWORD time) {
        MoveMouse(*grid, point);
        ASSERT_TRUE(IsTipShown());
        // The tip holds the mouse capture while it is shown, so it, and not the grid, receives the
        // press.
        const WindowRef tip(GetCapture());
        // The message is built by hand and routed directly, because a posted one would carry the
        // system's time. The point goes from the grid's coordinates through the screen's to the
        // tip's.
        MSG press{tip.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, tip.ScreenToClient(grid->ClientToScreen(point)).ToParam(),
                  time};
        RouteMessage(press);
        PumpWaitingMessages();
        MouseUp(*grid, point);
    }
    int DoubleClicks() const { return std::ranges::count(page.commands, kGridDoubleClicked, &Command::code); }
};

TEST_F(GridTipTest, ShowsOnlyOverAClippedTextThatIsNoSecret) {
    MoveMouse(*grid, Cell(0));
    EXPECT_TRUE(IsTipShown());
    PaintAndSave(page, "grid_tip");
    MoveMouse(*grid, Cell(2));
    EXPECT_FALSE(IsTipShown());

    // Long enough to be clipped, so the password style alone keeps the tip away, which would show
    // the text in the open.
    grid->SetCellText(1, Key::Name, std::string(40, 'W'), GridCellType::Edit);
    grid->SetCellEditStyle(1, Key::Name, ES_PASSWORD);
    MoveMouse(*grid, Cell(1));
    EXPECT_FALSE(IsTipShown());
}

TEST_F(GridTipTest, TwoPressesAreADoubleClickOnlyAtOnePlace) {
    PressOnTip(Cell(0), 1000);
    // Ten milliseconds after the first press but on another row, so it starts a new click. The
    // press at 9000 is in the same place but too late, and the one at 9010 completes the pair.
    PressOnTip(Cell(1), 1010);
    EXPECT_EQ(grid->GetCursorRow(), 1);
    PressOnTip(Cell(1), 9000);
    EXPECT_EQ(DoubleClicks(), 0);
    PressOnTip(Cell(1), 9010);
    EXPECT_EQ(DoubleClicks(), 1);
}
