/*
 * Runs the quotation panel in a live window and reads its grids back cell by cell. Quotes and
 * selections go in from outside, a dispatch or a pumping of messages lets the panel react, and
 * then the texts, the tabs and the bus calls it sent are compared. Row 0 of a grid belongs to the
 * current contract and the selected group follows from row 1.
 */
#include "tests/frame/quotation/panel_fixture.h"

using testing::ElementsAre;

TEST_F(PanelTest, ShowsTheGroupAndTheCurrentContractAsTheirQuotesMove) {
    Open();
    EXPECT_THAT(Column(Futures(), FuturesKey::Contract), ElementsAre("", "a", "b", "DCI"));
    EXPECT_THAT(Column(Futures(), FuturesKey::Last), ElementsAre("", "3450", "3400.0", ""));

    SetCurrentContract(false, "D", "b");
    Quote("b", 3401.2, 3400, 0);
    Quote("DCI", 101.5, 0, 0);
    Tkb_DispatchQuotation();
    // b is both the current contract and a member of the group, so its one quote has to reach rows
    // 0 and 2.
    EXPECT_THAT(Column(Futures(), FuturesKey::Last), ElementsAre("3401.2", "3450", "3401.2", "101.50"));
    EXPECT_EQ(Futures().FindCell(0, FuturesKey::Last)->font.lfWeight, FW_BOLD);
    PaintAndSave(window, "quotation_panel");

    Quote("a", 3455, 3400, 3500);
    Tkb_DispatchQuotation();
    // GetUpdateRect returns FALSE when nothing waits to be painted, so the dispatch must have
    // painted before it returned.
    EXPECT_FALSE(GetUpdateRect(Futures().Handle(), nullptr, FALSE)) << "the row is painted at once, and nothing else";

    SetCurrentContract(true, "D", kSpread);
    Dispatch();
    EXPECT_EQ(Futures().GetCellText(0, FuturesKey::Contract) + Futures().GetCellText(0, FuturesKey::Last), "");
    EXPECT_EQ(Combinations().GetCellText(0, CombinationKey::Ask), "100.0");
}

TEST_F(PanelTest, EveryRowInViewIsLiveAndAGroupRemembersItsPlace) {
    Open();
    ClickGroupTab(1);
    ASSERT_EQ(Futures().GetRowCount(), 21);
    // One line goes to the current contract's row. If more group rows fitted in view than the set
    // watches, some would stand there without quotes.
    EXPECT_LE(Futures().GetVisibleLineCount() - 1, ContractWatchSet::kVisibleContracts);

    Quote("b", 3410, 0, 0);
    Dispatch();
    Futures().SetTopRow(14);
    // No dispatch comes between the scrolling and this check, so scrolling alone has to show the
    // quote that came earlier.
    EXPECT_EQ(Futures().GetCellText(20, FuturesKey::Last), "3410.0");
    Quote("b", 3420, 0, 0);
    Dispatch();
    EXPECT_EQ(Futures().GetCellText(20, FuturesKey::Last), "3420.0");

    ClickGroupTab(0);
    EXPECT_EQ(Futures().GetRowCount(), 4);
    ClickGroupTab(1);
    EXPECT_EQ(Futures().GetTopRow(), 14);

    Futures().ApplySettings(GridSettings(Futures().GetSettings()));
    EXPECT_EQ(GetFirstContractInSelectContractGroup(), Futures().GetTopRow());
}

TEST_F(PanelTest, ARowNeverGetsTheQuoteOfAnotherGroupsContract) {
    Open();
    AddGroup(GroupType::Futures, "短", {"b"});
    Tkb_DispatchQuotation();
    SelectContractGroup(GroupType::Futures, "短", error);
    PumpWaitingMessages();
    EXPECT_THAT(Column(Futures(), FuturesKey::Contract), ElementsAre("", "a", "b", "DCI"));
    // The new group is selected but its rows are not built yet: the old names still stand. The
    // prices must be blank meanwhile, or b, first in the new group, could show its price in row 1
    // beside a.
    EXPECT_THAT(Column(Futures(), FuturesKey::Last), testing::Each(""));

    SetContractGroupHideFlag(GroupType::Futures, "长", true, error);
    Dispatch();
    EXPECT_THAT(Column(Futures(), FuturesKey::Last), ElementsAre("", "3400.0"));
    const CxTabCtrl& tabs = *Find<CxTabCtrl>(IDC_FUTURES_GROUPS);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    // Compared by text, as hiding a group can shift the tab indexes.
    EXPECT_EQ(tabs.GetItem(tabs.GetCurSel()).text, "短");
}

TEST_F(PanelTest, RowsAreDraggedAndDeleted) {
    Open();
    GroupGrid& grid = Futures();
    // Calls meanwhile with the button still down, so that a test can let quotes arrive in
    // mid-drag.
    const auto drag = [&](int from, int to, const std::function<void()>& meanwhile) {
        MouseDown(grid, At(grid, from, FuturesKey::Last));
        MoveMouse(grid, At(grid, to, FuturesKey::Last), MK_LBUTTON);
        meanwhile();
        MouseUp(grid, At(grid, to, FuturesKey::Last));
        Dispatch();
    };
    drag(3, 0, [&] {
        Quote("a", 3460, 0, 0);
        Dispatch();
        // The row keeps its old price while the button is held; 3460 shows after the release.
        EXPECT_EQ(grid.GetCellText(1, FuturesKey::Last), "3450");
    });
    EXPECT_THAT(Column(grid, FuturesKey::Last), ElementsAre("", "3460", "3400.0", ""));
    drag(3, 1, [] {});
    // A drag swaps the two rows: a, b, DCI becomes DCI, b, a, where an insertion would give DCI,
    // a, b.
    EXPECT_THAT(Column(grid, FuturesKey::Contract), ElementsAre("", "DCI", "b", "a"));

    ChooseFromMenu(grid, "删除选中合约");
    grid.SetCursorRow(0);
    ChooseFromMenu(grid, "删除选中合约");
    Dispatch();
    EXPECT_THAT(Column(grid, FuturesKey::Contract), ElementsAre("", "b", "a"));
    EXPECT_THAT(Sent(), ElementsAre(testing::StartsWith("_SetHintText")));
}

TEST_F(PanelTest, TheTabsSwitchViewsAndKeysOrderOnlyFromTheFuturesView) {
    Open();
    Futures().SetCursorRow(1);
    SelectContractGroupType(GroupType::Combinations);
    Dispatch();
    EXPECT_FALSE(Futures().IsWindowVisible());
    EXPECT_THAT(Column(Combinations(), CombinationKey::SpreadType), ElementsAre("", "SP期货跨期"));
    // The key counts as handled although no order goes out. Row 1 was made the cursor row first,
    // so the view is what holds the order back.
    EXPECT_TRUE(panel.OneKeyOrder('1', false));
    EXPECT_THAT(Sent(), ElementsAre());
    PaintAndSave(window, "quotation_panel_combinations");

    SetOpenWindow(OpenOrderWindow::Combination);
    ClickViewTab(IDC_FUTURES_TAB);
    EXPECT_TRUE(Futures().IsWindowVisible());
    EXPECT_FALSE(Combinations().IsWindowVisible());
    EXPECT_THAT(Sent(), ElementsAre("_HideWindow "));
    EXPECT_EQ(bus.Calls(kFrameWindow, "_EnabledPlainticketArea").size(), 1u);
}

TEST_F(PanelTest, WithoutCombinationOrdersTheFuturesStayShownAndLive) {
    RestoreSelectedGroups();
    // Chosen before the panel exists, so Open meets a selected type that it cannot show.
    SelectContractGroupType(GroupType::Combinations);
    Open("15,");
    EXPECT_EQ(Find<GroupGrid>(IDC_COMBINATION_GRID), nullptr);
    EXPECT_FALSE(panel.GetDlgItem(IDC_COMBINATION_TAB).IsWindowVisible());
    EXPECT_TRUE(Futures().IsWindowVisible());
    Quote("a", 3460, 0, 0);
    Dispatch();
    EXPECT_EQ(Futures().GetCellText(1, FuturesKey::Last), "3460");
}
