/*
 * Drives the position page of the running terminal through its grid, buttons, menus and keys, and
 * compares what it shows with what a practice gateway holds and has received. Tests seed positions
 * at the gateway, open the page, act on a row, wait for the grid to follow, and read the order
 * strings that went out. The gateway's record of requests accumulates, so several tests clear it
 * just before the action they count. Replies can be held or refused and links cut, which fixes the
 * order in which queries, fills and reconnections meet.
 */
#include "bus/cells/funds_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/records/frame_settings.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class PositionPage : public LedgerTest {
protected:
    // The wait for the long subtotal row means that the page has its list, so callers can use row
    // numbers straight away. Whatever has to be in the first list must be at the gateway before
    // this call.
    GridControl Open() {
        Start();
        ClickTab("查持仓");
        const GridControl positions = terminal.Grid(IDC_POSITIONS_GRID);
        positions.WaitForRow(PositionKey::Contract, "买小计");
        return positions;
    }

    void Select(const GridControl& positions, std::string_view contract) {
        positions.ClickCell(positions.WaitForRow(PositionKey::Contract, contract), PositionKey::Contract);
    }
};

TEST_F(PositionPage, ShowsTheProfitAndClosesWithOneClick) {
    gateway.AddPosition("m2705", Side::Sell, 1, 0, 3000);
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    // The fields are exchange, contract, buy 0 or sell 1, open 0 or close 1, speculation 0 or
    // hedge 1, lots and price. This bid for one lot of cu2703 rests as order 1001 until the end of
    // the test cancels it.
    PlaceOrder("S|cu2703|0|0|0|1|67000|");
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("QuickOrderTicks", 2);
    const GridControl positions = Open();
    WaitForColumn(positions, PositionKey::Contract, {"rb2705", "m2705", "买小计", "卖小计"});
    gateway.SetQuote("rb2705", 3512, 3500, 3513);
    gateway.SetQuote("m2705", 3005, 3004, 3006);
    // The long rb2705 gains (3512 - 3500) * 2 lots * 10 = 240.00, and the short m2705 loses (3005
    // - 3000) * 1 * 10 = 50.00. Each subtotal repeats its side's single position.
    WaitForColumn(positions, PositionKey::OpenProfit, {"240.00", "-50.00", "240.00", "-50.00"});
    const auto colors = terminal.Get<SystemConfigParam>(kFrameWindow, "_GetSystemConfigParam");
    EXPECT_EQ(positions.TextColor(0, PositionKey::OpenProfit), colors.winColor);
    EXPECT_EQ(positions.TextColor(1, PositionKey::OpenProfit), colors.lossColor);
    terminal.Main().Screenshot("ledger_positions");

    // Colours changed in the system settings show at once.
    SystemConfigParam recolored = colors;
    recolored.buyColor = RGB(0, 0, 160);
    recolored.lossColor = RGB(0, 160, 0);
    terminal.Bus(kFrameWindow, "_SetSystemConfigParam", {}, BytesOf(recolored));
    terminal.Bus(kLedgerpane, "_IDF_LedgerpaneAccountRefreshBSColor");
    EXPECT_EQ(positions.TextColor(0, PositionKey::Direction), recolored.buyColor);
    terminal.Bus(kLedgerpane, "_IDF_LedgerpaneAccountRefreshProfitLossColor");
    EXPECT_EQ(positions.TextColor(1, PositionKey::OpenProfit), recolored.lossColor);

    // Without a row, and on a subtotal, by button and by menu.
    terminal.Find(IDC_POSITIONS_MARKET_CLOSE).Click();
    terminal.Answer("没有选中有效的持仓记录！");
    // Row 2 is the long subtotal, which has no single position behind it, so the menu ends in the
    // same box as the button without a selection.
    ChooseFromMenu(positions, 2, "市价反手");
    terminal.Answer("没有选中有效的持仓记录！");

    gateway.ForgetReceived();
    Select(positions, "rb2705");
    terminal.Find(IDC_POSITIONS_CLOSE).Click();
    WaitForColumn(positions, PositionKey::Contract, {"m2705", "买小计", "卖小计"});
    // The long lots are closed by a sell at the bid less the two ticks set above: 3500 - 2 = 3498.
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("S|rb2705|1|1|0|2|3498|81000001|S001|0|0|")));
    EXPECT_EQ(positions.Cell(1, PositionKey::BuyLots), "0");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::QueryPositions), ElementsAre(HasSubstr("|81000001|rb2705|0|1|")));
    EXPECT_EQ(terminal.Table(kPositionTable)[2][PositionCell::BuyQuantity], "0");
    // A second click does not close the neighbour.
    terminal.Find(IDC_POSITIONS_CLOSE).Click();
    // m2705 has moved up to row 0, where rb2705 stood. The box shows that the selection went with
    // the closed row and did not pass to its successor.
    terminal.Answer("没有选中有效的持仓记录！");

    const GridControl orders = terminal.Grid(IDC_CANCELLABLE_GRID);
    WaitForColumn(orders, CancellableKey::Number, {"1001"});
    orders.DoubleClickCell(0, CancellableKey::Number);
    terminal.Answer("单笔撤单确认");
    terminal.WaitForHint("撤单请求成功！");
    orders.WaitForRowCount(0);
}

// The server lists a position closed earlier in the day with no lots, and the page shows it as listed.
TEST_F(PositionPage, AListedPositionWithoutLotsIsShown) {
    gateway.AddPosition("m2705", Side::Sell, 0, 0, 3000);
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    const GridControl positions = Open();
    const int closed = positions.WaitForRow(PositionKey::Contract, "m2705");
    // A position that a fill closes loses its row, as in the test above; one that the server
    // itself lists without lots keeps it.
    EXPECT_EQ(positions.Cell(closed, PositionKey::SellLots), "0");
    positions.WaitForRow(PositionKey::Contract, "rb2705");
}

// While the gateway refuses them the prices stand still, and the trader is told once; then they move again.
TEST_F(PositionPage, LastPricesThatCannotBeRefreshedAreTold) {
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    const GridControl positions = Open();
    gateway.SetQuote("rb2705", 3512, 3511, 3513);
    positions.WaitForCell(0, PositionKey::LastPrice, "3512");

    gateway.Refuse(FunctionCode::QueryLastPrices, "行情服务忙", PracticeGateway::kForEver);
    EXPECT_TRUE(terminal.WaitForHint("持仓最新价刷新失败"));
    // Two further refused queries give a repeated hint the chance to appear before the hints are
    // read.
    terminal.WaitForRequests(FunctionCode::QueryLastPrices, gateway.Received(FunctionCode::QueryLastPrices).size() + 2);
    const std::string hints = terminal.Hints();
    // The first and last occurrence agree unless the text stands there twice.
    EXPECT_EQ(hints.find("行情服务忙"), hints.rfind("行情服务忙")) << hints;

    gateway.ClearFaults();
    gateway.SetQuote("rb2705", 3520, 3519, 3521);
    positions.WaitForCell(0, PositionKey::LastPrice, "3520");

    // A new run of failures after the recovery is told again, once.
    gateway.Refuse(FunctionCode::QueryLastPrices, "行情服务又忙", PracticeGateway::kForEver);
    // The different text keeps this run's hint apart from that of the first run.
    EXPECT_TRUE(terminal.WaitForHint("行情服务又忙"));
    terminal.WaitForRequests(FunctionCode::QueryLastPrices, gateway.Received(FunctionCode::QueryLastPrices).size() + 2);
    const std::string later = terminal.Hints();
    EXPECT_EQ(later.find("行情服务又忙"), later.rfind("行情服务又忙")) << later;
    gateway.ClearFaults();
}

// Nothing is forgotten during this test, so the indices of the sent orders run through it: 0 is
// the rb2705 close, 1 and 2 are the SR705 reverse, 3 and 4 the m2705 reverse, and 5 the lock.
TEST_F(PositionPage, LocksReversesAndClosesAtMarket) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    gateway.AddPosition("SR705", Side::Sell, 3, 0, 6000);
    gateway.AddPosition("rb2705", Side::Buy, 1, 0, 3500);
    const GridControl positions = Open();

    Select(positions, "rb2705");
    terminal.Find(IDC_POSITIONS_MARKET_CLOSE).Click();
    terminal.Answer("该交易所不支持市价单", IDNO);
    terminal.Press('M', VK_CONTROL);
    terminal.Answer("该交易所不支持市价单", IDYES);
    // A limit order replaces the market order, at 3500 * 0.95 = 3325. That it is the single order
    // sent also shows that the No before it sent nothing.
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("S|rb2705|1|1|0|1|3325|81000001|S001|0|0|")));
    positions.WaitForRowCount(4);

    Select(positions, "SR705");
    terminal.Find(IDC_POSITIONS_REVERSE).Click();
    const Control dialog = terminal.Window("反手委托");
    EXPECT_THAT(dialog.AllText(), testing::AllOf(HasSubstr("平：买入"), HasSubstr("开：买入")));
    dialog.Screenshot("ledger_reverse");
    // The dialog starts with the position's three lots for both legs. These keys reach the opening
    // lots and put 1 there, so the orders below carry 3 and 1.
    terminal.Press(VK_DOWN);
    terminal.Press(VK_RIGHT);
    terminal.Type("1");
    terminal.Press(VK_RETURN);
    dialog.Find(IDC_REVERSE_SEND).Click();
    EXPECT_THAT(SentOrders(3)[1], StartsWith("Z|SR705|0|1|0|3|6001|"));
    EXPECT_THAT(SentOrders(3)[2], StartsWith("Z|SR705|0|0|0|1|6001|"));
    WaitForColumn(positions, PositionKey::BuyLots, {"1", "2", "3", ""});

    ChooseFromMenu(positions, positions.WaitForRow(PositionKey::Contract, "m2705"), "市价反手");
    // A market order carries the price 0 and ends in 1|2 where the limit order above has 0|0. Both
    // legs sell 2 lots, the close first.
    EXPECT_THAT(SentOrders(5)[3], StartsWith("D|m2705|1|1|0|2|0|82000001|D001|1|2|"));
    EXPECT_THAT(SentOrders(5)[4], StartsWith("D|m2705|1|0|0|2|0|82000001|D001|1|2|"));
    WaitForColumn(positions, PositionKey::SellLots, {"2", "0", "", "2"});

    // Without an offer the trader names the price.
    gateway.SetQuote("m2705", 3000, 2999, 0);
    terminal.WaitForPushes();
    Select(positions, "m2705");
    // Locking opens the opposite side with the same lots. m2705 is now short 2, so the lock has to
    // buy 2 and needs the offer, which is 0.
    terminal.Find(IDC_POSITIONS_LOCK).Click();
    const Control manual = terminal.Window("设置下单价格");
    EXPECT_THAT(manual.AllText(), HasSubstr("合约:m2705 的卖一价为0"));
    manual.Screenshot("ledger_manual_price");
    manual.Find(IDC_MANUAL_CONFIRM).Click();
    terminal.Answer("价格不能为空或0！");
    manual.Find(IDC_MANUAL_PRICE).Enter("2990");
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);
    EXPECT_THAT(SentOrders(6).back(), StartsWith("D|m2705|0|0|0|2|2990|"));
}

TEST_F(PositionPage, EachMenuItemAndQueryButtonReachesItsAction) {
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    gateway.AddPosition("m2705", Side::Sell, 1, 0, 3000);
    const GridControl positions = Open();
    WaitForColumn(positions, PositionKey::Contract, {"m2705", "rb2705", "买小计", "卖小计"});
    terminal.WaitForPushes();

    ChooseFromMenu(positions, 1, "快捷锁仓");
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("S|rb2705|1|0|0|2|")));
    terminal.WaitForPushes();
    // The lock's fill can add a row, so the row of m2705 is looked up anew instead of being taken
    // from the list above.
    ChooseFromMenu(positions, positions.WaitForRow(PositionKey::Contract, "m2705"), "快捷平仓");
    EXPECT_THAT(SentOrders(2)[1], StartsWith("D|m2705|0|1|0|1|"));
    terminal.WaitForPushes();
    // From here on no order may go out: opening the reverse dialog and cancelling it must leave
    // the record of sent orders empty at the end.
    gateway.ForgetReceived();
    ChooseFromMenu(positions, positions.WaitForRow(PositionKey::Contract, "rb2705"), "反手委托");
    terminal.Window("反手委托").Find(IDC_REVERSE_CANCEL).Click();

    terminal.Find(IDC_CANCELLABLE_QUERY).Click();
    terminal.WaitForRequests(FunctionCode::QueryOrders);
    terminal.Find(IDC_POSITIONS_FUNDS).Click();
    terminal.WaitForRequests(FunctionCode::QueryFunds);
    // The second list mode asks for the positions alone.
    terminal.Find(IDC_POSITIONS_MODE_2).Click();
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryPositions), ElementsAre(HasSubstr("|||2||||")));
    EXPECT_THAT(gateway.Received(FunctionCode::SendOrder), IsEmpty());
}

TEST_F(PositionPage, ADoubleClickFillsTheClosingOrderAndTheForecastFindsItsPosition) {
    gateway.AddPosition("IF2703", Side::Buy, 2, 1, 3900);
    gateway.SetQuote("IF2703", 3900, 3899.8, 3900.2);
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("FixedPriceTicks", 1);
    const GridControl positions = Open();
    // A closing sell is priced at the bid less one tick: 3899.8 - 0.2 = 3899.6. The column decides
    // the lots: the contract cell gives all 2 + 1 = 3, the cell of today's lots gives 1.
    positions.DoubleClickCell(0, PositionKey::Contract);
    terminal.Find(IDC_ORDER_PRICE).WaitForText("3899.6");
    EXPECT_EQ(terminal.Find(IDC_ORDER_QUANTITY).Text(), "3");
    positions.DoubleClickCell(0, PositionKey::TodayBuyLots);
    terminal.Find(IDC_ORDER_QUANTITY).WaitForText("1");

    // A new position takes the row before the funds arrive.
    positions.RightClickCell(0, PositionKey::Contract);
    const Control menu = terminal.PopupMenu();
    PlaceOrder("S|rb2705|0|0|0|1|3501|");
    positions.WaitForCell(0, PositionKey::Contract, "rb2705");
    menu.Choose("穿仓预测");
    const std::string forecast = terminal.Answer("穿仓预测");
    EXPECT_THAT(forecast, HasSubstr("合    约： IF2703\n买    卖： 买入\n持仓手数： 3\n持仓均价： 3900.00"));
    // The available funds spread over the lots: 3 lots of 300 each.
    const double available = ToDouble(gateway.Funds()[FundsCell::Available]);
    // With 900000 available, for example, the position could lose another 900000 / 3 / 300 = 1000
    // points, which gives 3900 - 1000 = 2900.00.
    EXPECT_THAT(forecast, HasSubstr(Format("\n穿仓价格： %.2f\n", 3900 - available / 3 / 300)));
    // At 3 * 300 = 900 per point, 1e9 covers a fall of more than a million points, far beyond
    // 3900, so there is no price to show.
    gateway.SetBalance(1e9);
    ChooseFromMenu(positions, positions.WaitForRow(PositionKey::Contract, "IF2703"), "穿仓预测");
    EXPECT_THAT(terminal.Answer("穿仓预测"), HasSubstr("\n穿仓价格： -（价格跌至零也不会穿仓）\n"));

    gateway.Refuse(FunctionCode::QueryFunds, "系统忙", PracticeGateway::kForEver);
    ChooseFromMenu(positions, 0, "穿仓预测");
    terminal.Answer("系统忙");
    terminal.Settle();
    EXPECT_THAT(terminal.Boxes(), IsEmpty());

    // Without a bid, a long position is sold at the price as the trader typed it.
    gateway.SetQuote("IF2703", 3900, 0, 3900.2);
    terminal.WaitForPushes();
    gateway.ForgetReceived();
    Select(positions, "IF2703");
    terminal.Find(IDC_POSITIONS_CLOSE).Click();
    const Control manual = terminal.Window("设置下单价格");
    EXPECT_THAT(manual.AllText(), HasSubstr("合约:IF2703 的买一价为0"));
    manual.Find(IDC_MANUAL_PRICE).Enter("3899");
    manual.Find(IDC_MANUAL_CONFIRM).Click();
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("J|IF2703|1|1|0|3|3899|")));
}

TEST_F(PositionPage, StaysTrueToTheBooks) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    // Index 2 is the positions tab, so the page is shown without a click. The setting has to be
    // written before the start to have this effect.
    terminal.Ini("OrderSettings.ini", "AccountWindow").SetInt("Page", 2);
    Start();
    const GridControl positions = terminal.Grid(IDC_POSITIONS_GRID);
    Select(positions, "m2705");
    PlaceOrder("D|m2705|0|0|0|1|3001|");
    WaitForColumn(positions, PositionKey::BuyLots, {"3", "3", ""});

    // A hedge beside the speculation has the same key in the table; the cursor stays with its position.
    PlaceOrder("D|m2705|0|0|1|4|3001|");
    WaitForColumn(positions, PositionKey::Hedge, {"保值", "投机", "", ""});
    // The hedge's 4 lots form their own row above the 3 speculative ones, and the subtotal adds
    // both: 4 + 3 = 7. The selected row is thereby pushed from 0 to 1.
    EXPECT_THAT(positions.Column(PositionKey::BuyLots), ElementsAre("4", "3", "7", ""));
    EXPECT_EQ(positions.CursorRow(), 1);

    // Fills wait while another page is shown.
    PressTabKey(PageKind::Deals);
    PlaceOrder("S|rb2705|1|0|0|1|3499|");
    terminal.WaitForPushes();
    PressTabKey(PageKind::Positions);
    positions.WaitForRow(PositionKey::Contract, "rb2705");

    // What a refused patch has missed comes with the next fill.
    gateway.Refuse(FunctionCode::QueryPositions, "系统忙");
    PlaceOrder("Z|SR705|0|0|0|1|6001|");
    terminal.WaitForPushes();
    // This order concerns rb2705, yet SR705 has to turn up as well: a refused patch must stay
    // among the positions that are still to be fetched.
    PlaceOrder("S|rb2705|1|0|0|1|3499|");
    positions.WaitForRow(PositionKey::Contract, "SR705");

    // What was never pushed comes after the link is up again.
    gateway.AddPosition("cu2703", Side::Buy, 1, 0, 68000);
    terminal.Bus(kLedgerpane, kConnectedCommand);
    ClickTab("查委托");
    ClickTab("查持仓");
    positions.WaitForRow(PositionKey::Contract, "cu2703");

    // The trader's splitter moves the orders, and is kept in the settings.
    const Control view = positions.Parent();
    const int ordersTop = view.Child(IDC_CANCELLABLE_GRID).Rect().top;
    const int split = terminal.OrderSettings().positionSplitter;
    // From the middle of the bar, where its position is.
    view.Child(IDC_POSITIONS_SPLITTER).Drag({40, 1}, {40, 31});
    // The drag covers 31 - 1 = 30 pixels, and both the top of the orders and the stored splitter
    // must move by exactly that.
    terminal.WaitUntil("the orders to move down",
                       [&] { return view.Child(IDC_CANCELLABLE_GRID).Rect().top == ordersTop + 30; });
    EXPECT_EQ(terminal.OrderSettings().positionSplitter, split + 30);

    terminal.ChangeOrderSettings([](OrderConfigParam& settings) { settings.showCancellableOrders = 0; });
    terminal.Bus(kLedgerpane, "_OnChangeViewDeleteOrderInPosition");
    EXPECT_FALSE(positions.Parent().Child(IDC_CANCELLABLE_GRID).IsVisible());
}

TEST_F(PositionPage, TwoWaitingFillsArePatchedAndThreeAreFetchedWhole) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    const GridControl positions = Open();
    terminal.WaitForPushes();
    // Places the orders while the deals page is shown, lets their fills arrive and clears the
    // record before coming back, so that the queries recorded next are those of the return.
    const auto fillWhileAway = [&](std::initializer_list<std::string_view> orders) {
        PressTabKey(PageKind::Deals);
        for (const std::string_view order : orders) PlaceOrder(order);
        terminal.WaitForPushes();
        gateway.ForgetReceived();
        PressTabKey(PageKind::Positions);
    };
    // Two fills of one position are one change.
    fillWhileAway({"D|m2705|0|0|0|1|3001|", "D|m2705|0|0|0|1|3001|", "S|rb2705|0|0|0|1|3501|"});
    // Three fills touch two positions: m2705 grows by 2 to 4, rb2705 starts at 1, and the total is
    // 5. Two positions mean two patches.
    WaitForColumn(positions, PositionKey::BuyLots, {"1", "4", "5", ""});
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryPositions, 2),
                ElementsAre(HasSubstr("|m2705|0|"), HasSubstr("|rb2705|0|")));

    // Now three different positions are touched, one more than in the round before, and a single
    // query for the whole list replaces the patches.
    fillWhileAway({"D|m2705|1|1|0|1|2999|", "S|rb2705|0|0|0|1|3501|", "Z|SR705|0|0|0|1|6001|"});
    positions.WaitForRow(PositionKey::Contract, "SR705");
    terminal.Settle();
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::QueryPositions), ElementsAre(HasSubstr("|||1||||")));
}

TEST_F(PositionPage, AFillDuringAFullQueryIsNotLostToItsOlderList) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    const GridControl positions = Open();
    terminal.WaitForPushes();
    gateway.ForgetReceived();
    // The held reply dates from before the order below, so it still lists m2705 with 2 lots, while
    // the grid must end at 3.
    gateway.SpoilReply(FunctionCode::QueryPositions, PracticeGateway::Fault::Hold);
    terminal.Find(IDC_POSITIONS_QUERY).Click();
    terminal.WaitForRequests(FunctionCode::QueryPositions);
    PlaceOrder("D|m2705|0|0|0|1|3001|");
    // The fill must have reached the terminal before the release. Otherwise the older list could
    // arrive first, and the two would not cross as this test needs.
    terminal.WaitForHint("成交");
    gateway.Release();
    WaitForColumn(positions, PositionKey::BuyLots, {"3", "3", ""});
}

TEST_F(PositionPage, AQueryThatGaveWayToACancelIsAskedAgainQuietly) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    // This bid rests, so that there is something to cancel while the positions query hangs.
    PlaceOrder("S|cu2703|0|0|0|1|67000|");
    const GridControl positions = Open();
    const GridControl orders = terminal.Grid(IDC_CANCELLABLE_GRID);
    terminal.WaitForPushes();
    orders.WaitForRowCount(1);
    gateway.ForgetReceived();
    gateway.SpoilReply(FunctionCode::QueryPositions, PracticeGateway::Fault::Hold);
    terminal.Find(IDC_POSITIONS_QUERY).Click();
    terminal.WaitForRequests(FunctionCode::QueryPositions);
    orders.DoubleClickCell(0, CancellableKey::Number);
    terminal.Answer("单笔撤单确认");
    terminal.WaitForRequests(FunctionCode::CancelOrder);
    gateway.Release();
    // The second request is the repeat, made without another click. It has to fill the grid
    // without an error box.
    terminal.WaitForRequests(FunctionCode::QueryPositions, 2);
    WaitForColumn(positions, PositionKey::BuyLots, {"2", "2", ""});
    EXPECT_THAT(terminal.Boxes(), IsEmpty());
}

// A close that fills and an opening that the exchange then refuses would leave the trader flat.
TEST_F(PositionPage, AReverseOutsideTheDayLimitsSendsNeitherLeg) {
    gateway.AddPosition("SR705", Side::Sell, 3, 0, 6000);
    const GridControl positions = Open();
    Select(positions, "SR705");
    terminal.Find(IDC_POSITIONS_REVERSE).Click();
    const Control dialog = terminal.Window("反手委托");
    // The close price of 6000 would pass by itself, but the opening price of 6400 does not. Both
    // legs are checked before the first is sent, since an order cannot be counted on to be taken
    // back.
    dialog.Find(IDC_REVERSE_CLOSE_PRICE).Enter("6000");
    dialog.Find(IDC_REVERSE_OPEN_PRICE).Enter("6400");
    dialog.Find(IDC_REVERSE_SEND).Click();
    terminal.Answer("开仓价格必须大于等于跌停板价(");
    dialog.Find(IDC_REVERSE_CANCEL).Click();
    terminal.Find(IDC_CANCELLABLE_QUERY).Click();
    // This query goes out after any order of the reverse would have, so once it has arrived the
    // empty record is conclusive.
    terminal.WaitForRequests(FunctionCode::QueryOrders);
    EXPECT_THAT(gateway.Received(FunctionCode::SendOrder), IsEmpty());
}

// The close's fills are pushed to nobody while the link is down, so the reverse opens nothing later and says so.
TEST_F(PositionPage, AReverseThatFollowsFillsStopsWhenTheLinkIsCut) {
    gateway.AddPosition("SR705", Side::Sell, 3, 0, 6000);
    const GridControl positions = Open();
    Select(positions, "SR705");
    terminal.Find(IDC_POSITIONS_REVERSE).Click();
    const Control dialog = terminal.Window("反手委托");
    // A buy at 5990 rests instead of filling at once, so the close is still working when the link
    // is cut and the opening has not been sent.
    dialog.Find(IDC_REVERSE_CLOSE_PRICE).Enter("5990");
    dialog.Find(IDC_REVERSE_OPEN_PRICE).Enter("5990");
    dialog.Find(IDC_REVERSE_SEND).Click();
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("Z|SR705|0|1|0|3|5990|")));
    terminal.WaitUntil("the close in the order table", [&] { return terminal.Table(kOrderTable).size() == 1; });

    gateway.CutLinks();
    EXPECT_TRUE(terminal.WaitForHint("交易连接中断，反手开仓不再跟随平仓成交：已开仓0手，未开仓3手，请核对持仓！"));
    terminal.WaitForHint("连接已恢复");
    // The close fills after the recovery, when its fill does reach the terminal. The reverse has
    // given up by then and must not take up the opening again.
    gateway.Fill("1001", 3);
    terminal.WaitForHint("委托1001成交");
    terminal.WaitForPushes();
    // Comes after an opening order would have.
    const std::size_t queries = gateway.Received(FunctionCode::QueryOrders).size();
    terminal.Bus(kLedgerpane, kQueryOrdersCommand);
    terminal.WaitForRequests(FunctionCode::QueryOrders, queries + 1);
    EXPECT_THAT(gateway.Received(FunctionCode::SendOrder), SizeIs(1));
}

// After a relink the host lists the account anew. A fill that the page patches in while the host's list of positions is
// on its way must not be undone by that older list.
TEST_F(PositionPage, AFillPatchedInWhileTheHostListsThePositionsIsKept) {
    using Fault = PracticeGateway::Fault;
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    const GridControl positions = Open();
    terminal.WaitForPushes();
    gateway.ForgetReceived();
    // The host's lists wait at the deals, so that the page's own query after the first fill goes before its positions.
    gateway.SpoilReply(FunctionCode::QueryDeals, Fault::Hold);
    gateway.CutLinks();
    terminal.WaitForRequests(FunctionCode::QueryDeals);
    PlaceOrder("D|m2705|0|0|0|1|3001|");
    terminal.WaitForHint("成交");
    // The two faults are used in order: the first positions query, which is the page's patch,
    // passes, and the second, which is the host's list, is held.
    gateway.SpoilReply(FunctionCode::QueryPositions, Fault::Pass);
    gateway.SpoilReply(FunctionCode::QueryPositions, Fault::Hold);
    gateway.Release();
    WaitForColumn(positions, PositionKey::BuyLots, {"3", "3", ""});

    // The host's list is held with the books before the second fill, and the page's patch waits behind it.
    terminal.WaitForRequests(FunctionCode::QueryPositions, 2);
    PlaceOrder("D|m2705|0|0|0|1|3001|");
    terminal.WaitForPushes();  // its fill's among them, which the page patches in
    gateway.Release();
    // The 3 lots and the second fill make 4. If the held list had the last word, the grid would
    // fall back to 3.
    WaitForColumn(positions, PositionKey::BuyLots, {"4", "4", ""});
}

// The grid's tip goes when a box opens over the resting pointer, so that it does not hide the box's buttons.
TEST_F(PositionPage, TheGridsTipGivesWayToABox) {
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    const GridControl positions = Open();
    // Walks the top-level windows of the tip's class, each search starting after the window found
    // last. The process check leaves out tips of other programs, and a tip that exists but is
    // hidden does not count.
    const auto tipIsShown = [&] {
        const HWND tip = ::FindWindowA("ZTitleTip", nullptr);
        for (HWND window = tip; window; window = ::FindWindowExA(nullptr, window, "ZTitleTip", nullptr)) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process == terminal.ProcessId() && ::IsWindowVisible(window)) return true;
        }
        return false;
    };
    positions.HoverCell(positions.WaitForRow(PositionKey::Contract, "rb2705"), PositionKey::Contract);
    ASSERT_TRUE(terminal.WaitUntil("the grid's tip", tipIsShown));

    // Posted and not sent, since the close brings up a box that waits for its answer, and a sent
    // message would not return before that.
    terminal.Main().Post(WM_SYSCOMMAND, SC_CLOSE);
    terminal.WaitForBox("退出网上交易系统？");
    EXPECT_TRUE(terminal.WaitUntil("the tip to go", [&] { return !tipIsShown(); }));
    terminal.Screenshot("ledger_tip_under_a_box");
    terminal.Answer("退出网上交易系统？", IDNO);
    terminal.Settle();
    EXPECT_FALSE(tipIsShown());
}
