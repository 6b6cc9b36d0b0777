#include "bus/cells/deal_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "frame/quotation/quote_texts.h"
#include "resources/host_ids.h"
#include "resources/quotation_ids.h"
#include "resources/skinvault_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class OrderPage : public LedgerTest {
protected:
    GridControl StartWithThreeOrders() {
        PlaceOrder("S|rb2705|0|0|0|5|3450|");
        PlaceOrder("S|rb2705|0|0|0|1|3430|");
        PlaceOrder("J|IF2703|1|0|0|1|3950.2|");
        Start();
        const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
        orders.WaitForRowCount(3);
        return orders;
    }

    void CancelAllLosingTheSecondReply(PracticeGateway::Fault fault) {
        const GridControl orders = StartWithThreeOrders();
        gateway.SpoilReply(FunctionCode::CancelOrder, PracticeGateway::Fault::Pass);
        gateway.SpoilReply(FunctionCode::CancelOrder, fault);
        terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
        terminal.Answer("撤单确认");
        EXPECT_THAT(terminal.Answer("批量撤单"),
                    HasSubstr("委托单：1001，撤单成功！  \n委托单：1002，撤单没有应答，请查询确认是否已经撤单！  \n"
                              "委托单：1003，撤单未发出。  \n"
                              "批量撤单：总共3笔，撤单成功1笔，待查询确认1笔，未发出1笔。  \n"));
        WaitForColumn(orders, OrderKey::Status, {"已经撤销", "已经撤销", "已经报入"});
        EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(2));
    }
};

TEST_F(OrderPage, FollowsFillsAndCancelsInEveryView) {
    const GridControl orders = StartWithThreeOrders();
    EXPECT_THAT(orders.Column(OrderKey::Price), ElementsAre("3450", "3430", "3950.2"));
    EXPECT_EQ(terminal.Find(IDC_ORDERS_QUERY).Text(), "查询(F8)");
    gateway.Fill("1001", 2);
    orders.WaitForCell(0, OrderKey::Status, "部分成交");
    EXPECT_EQ(orders.Cell(0, OrderKey::DealtQuantity), "2");
    terminal.Main().Screenshot("ledger_orders");

    terminal.Find(IDC_ORDERS_CANCELLABLE).Click();
    orders.DoubleClickCell(1, OrderKey::Contract);
    terminal.Answer("单笔撤单确认", IDCANCEL);
    orders.DoubleClickCell(1, OrderKey::Contract);
    EXPECT_THAT(terminal.Answer("单笔撤单确认"), HasSubstr("待撤委托单号: 1002"));
    terminal.WaitForHint("撤单请求成功！");
    WaitForColumn(orders, OrderKey::Number, {"1001", "1003"});
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(1));

    terminal.Find(IDC_ORDERS_FINISHED).Click();
    WaitForColumn(orders, OrderKey::Number, {"1002"});
    gateway.Fill("1003", 1);
    WaitForColumn(orders, OrderKey::Number, {"1002", "1003"});
    orders.DoubleClickCell(1, OrderKey::Contract);
    terminal.Answer("此委托单不可撤!");

    // 1001 works, and the view hides it: the button keeps to the rows listed, and does not say that there is none.
    terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    std::string told;
    terminal.WaitForBox("当前视图隐藏了", &told).Screenshot("ledger_cancel_all_hidden");
    EXPECT_THAT(told, HasSubstr("当前视图隐藏了1笔可撤的委托单，未撤单。"));
    terminal.Answer("当前视图隐藏了1笔可撤的委托单");
    terminal.Find(IDC_ORDERS_ALL).Click();
    terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    EXPECT_THAT(terminal.Answer("撤单确认"), HasSubstr("撤单委托号：\n\t1001\n\n"));
    WaitForColumn(orders, OrderKey::Status, {"部成部撤", "已经撤销", "全部成交"});
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(2));
    terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    terminal.Answer("没有可撤的委托单");
}

// The quotation window's key takes every working order of the day, whatever view the order page shows.
TEST_F(OrderPage, TheCancelAllKeyTakesEveryWorkingOrderOfTheDay) {
    const GridControl orders = StartWithThreeOrders();
    gateway.Fill("1003", 1);
    terminal.Find(IDC_ORDERS_FINISHED).Click();
    WaitForColumn(orders, OrderKey::Number, {"1003"});

    const GridControl futures = terminal.Grid(IDC_FUTURES_GRID);
    terminal.Find(IDC_FUTURES_GROUPS).Choose("上期所");
    const int row = futures.WaitForRow(FuturesKey::Contract, "rb2705");
    terminal.Main().Find("一键下单").SetChecked(true);
    futures.ClickCell(row, FuturesKey::Contract);
    gateway.ForgetReceived();
    terminal.Press(VK_DECIMAL);
    EXPECT_THAT(terminal.Answer("撤单确认"), HasSubstr("撤单委托号：\n\t1001\n\t1002\n\n"));
    terminal.WaitForHint("委托单：1001，撤单成功！  \n委托单：1002，撤单成功！  \n批量撤单：总共2笔，撤单成功2笔。");
    WaitForColumn(orders, OrderKey::Number, {"1001", "1002", "1003"});
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::CancelOrder), ElementsAre(HasSubstr("1001|"), HasSubstr("1002|")));
    // A cancel that came too late leaves a deal.
    terminal.WaitForRequests(FunctionCode::QueryDeals);
}

// Each cancel of several is told apart: one cancelled, one refused, one whose yes names no readable order. The lists
// that show which it was are asked.
TEST_F(OrderPage, CancelAllTellsEachPieceApartAndQueriesTheOrdersAndDeals) {
    constexpr int kCancelledNumberField = 6;  // after the account
    const GridControl orders = StartWithThreeOrders();
    gateway.SpoilPush(PracticeGateway::Fault::Drop, PracticeGateway::kForEver);
    gateway.SpoilReply(FunctionCode::CancelOrder, PracticeGateway::Fault::Pass);
    gateway.Refuse(FunctionCode::CancelOrder, "该委托单已经全部成交");
    gateway.RewriteReply(FunctionCode::CancelOrder, kCancelledNumberField, "1O0Z");
    gateway.ForgetReceived();
    terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    terminal.Answer("撤单确认");
    std::string told;
    terminal.WaitForBox("批量撤单", &told).Screenshot("ledger_cancel_all_pieces");
    EXPECT_THAT(told,
                HasSubstr("委托单：1001，撤单成功！  \n委托单：1002，撤销全部委托时未成功：该委托单已经全部成交  \n"
                          "委托单：1003，撤单应答无法读取，请查询确认是否已经撤单！  \n"
                          "批量撤单：总共3笔，撤单成功1笔，被拒绝1笔，待查询确认1笔。  \n"
                          "已重新查询委托、成交和持仓，请查看。"));
    terminal.Answer("批量撤单");
    // Without the pushes only the queries show what the books hold.
    WaitForColumn(orders, OrderKey::Status, {"已经撤销", "已经报入", "已经撤销"});
    terminal.WaitForRequests(FunctionCode::QueryDeals);
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(3));
}

// Every box of the page has its icon: the question of a cancel-all and the notice that nothing is left to cancel too.
TEST_F(OrderPage, EveryBoxHasItsIcon) {
    const GridControl orders = StartWithThreeOrders();
    const auto expectIcon = [&](std::string_view text, int answer) {
        const Control box = terminal.WaitForBox(text);
        constexpr int kSystemBoxIcon = 0x440;
        const Control icon = box.Child(IDC_BOX_ICON) ? box.Child(IDC_BOX_ICON) : box.Child(kSystemBoxIcon);
        EXPECT_TRUE(icon.IsVisible() && icon.Send(STM_GETICON)) << text;
        box.Screenshot(Format("ledger_box_icon_%d", answer));
        terminal.Answer(text, answer);
    };
    terminal.Find(IDC_ORDERS_CANCEL_ALL).Click();
    expectIcon("确定撤单吗", IDCANCEL);
    gateway.Fill("1001", 5);
    gateway.Fill("1002", 1);
    gateway.Fill("1003", 1);
    terminal.Find(IDC_ORDERS_FINISHED).Click();
    orders.WaitForRowCount(3);
    orders.ClickCell(0, OrderKey::Number);
    orders.ClickCell(1, OrderKey::Number, VK_CONTROL);
    ChooseFromMenu(orders, 1, "撤单");
    expectIcon("没有可撤的委托单", IDOK);
}

// A cancel whose reply cannot be read may have been carried out. Without the pushes only the query shows it.
TEST_F(OrderPage, ACancelWhoseReplyCannotBeReadIsShownByTheQuery) {
    const GridControl orders = StartWithThreeOrders();
    gateway.SpoilPush(PracticeGateway::Fault::Drop, PracticeGateway::kForEver);
    gateway.RewriteReply(FunctionCode::CancelOrder, 4, "?");
    orders.DoubleClickCell(1, OrderKey::Contract);
    terminal.Answer("单笔撤单确认");
    const std::string told = terminal.Answer("请查询确认是否已经撤单！");
    EXPECT_THAT(told, HasSubstr("已重新查询委托、成交和持仓"));
    orders.WaitForCell(1, OrderKey::Status, "已经撤销");
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(1));
}

// A reply of a cancel-all that is garbled or never comes leaves that cancel to be checked, and nothing more goes out:
// the order after it is named as not sent, and still works.
TEST_F(OrderPage, CancelAllSendsNothingAfterAGarbledReply) {
    CancelAllLosingTheSecondReply(PracticeGateway::Fault::Garble);
}

TEST_F(OrderPage, CancelAllSendsNothingAfterTheLinkIsCut) {
    CancelAllLosingTheSecondReply(PracticeGateway::Fault::Cut);
}

// The reply to the cancel of 1002 names its order in a field too long for a cell. Fitted and trimmed, it would read as
// 1001, which is still working: no other order may be marked cancelled by it.
TEST_F(OrderPage, ACancelReplyWhoseNumberDoesNotFitACellMarksNoOtherOrder) {
    const GridControl orders = StartWithThreeOrders();
    gateway.SpoilPush(PracticeGateway::Fault::Drop, PracticeGateway::kForEver);
    constexpr int kCancelledNumberField = 6 + static_cast<int>(CancelCell::Number);
    gateway.RewriteReply(FunctionCode::CancelOrder, kCancelledNumberField, "1001" + std::string(1100, ' '));
    orders.DoubleClickCell(orders.WaitForRow(OrderKey::Number, "1002"), OrderKey::Contract);
    terminal.Answer("单笔撤单确认");
    terminal.Answer("撤单");
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(1));
    const auto statusOf = [](const auto& rows, std::string_view number) {
        for (const auto& row : rows) {
            if (row[OrderCell::Number] == number) return std::string(row[OrderCell::Status]);
        }
        return std::string("none");
    };
    EXPECT_EQ(statusOf(terminal.Table(kOrderTable), "1001"), statusOf(gateway.Orders(), "1001"));
    EXPECT_EQ(orders.Cell(orders.WaitForRow(OrderKey::Number, "1001"), OrderKey::Status), "已经报入");
    EXPECT_THAT(terminal.Hints(), Not(HasSubstr("撤单请求成功！")));
}

TEST_F(OrderPage, AnActionMeetsTheSelectedOrdersAfterASortAndAPush) {
    const GridControl orders = StartWithThreeOrders();
    orders.ClickTitle(OrderKey::Price);
    WaitForColumn(orders, OrderKey::Number, {"1002", "1001", "1003"});
    orders.ClickCell(1, OrderKey::Number);
    orders.ClickCell(2, OrderKey::Number, VK_CONTROL);
    PlaceOrder("S|rb2705|0|0|0|1|3400|");
    WaitForColumn(orders, OrderKey::Number, {"1004", "1002", "1001", "1003"});
    EXPECT_THAT(orders.SelectedRows(), ElementsAre(2, 3));

    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    terminal.Answer("一次请选择一条记录");
    ChooseFromMenu(orders, 2, "撤单");
    EXPECT_THAT(terminal.Answer("撤单确认", IDCANCEL), HasSubstr("1001, 1003, "));
    // A right click beside the selection moves it there.
    ChooseFromMenu(orders, 0, "撤单");
    EXPECT_THAT(terminal.Answer("单笔撤单确认", IDCANCEL), HasSubstr("1004"));
    orders.ClickCell(1, OrderKey::Number);
    terminal.Press('D', VK_CONTROL);
    EXPECT_THAT(terminal.Answer("单笔撤单确认", IDCANCEL), HasSubstr("1002"));

    // The order goes while its menu is open, and its neighbour is not cancelled in its place.
    terminal.Find(IDC_ORDERS_CANCELLABLE).Click();
    orders.RightClickCell(0, OrderKey::Number);
    const Control menu = terminal.PopupMenu();
    gateway.Fill("1004", 1);
    orders.WaitForRowCount(3);
    menu.Choose("撤单");
    terminal.Answer("无法确定需要撤单的记录！");
    EXPECT_THAT(orders.SelectedRows(), IsEmpty());

    // Of two selected orders the cursor's goes: the other stays selected, and the one between them is left alone.
    orders.ClickCell(0, OrderKey::Number);
    orders.ClickCell(2, OrderKey::Number, VK_CONTROL);
    const int cursor = orders.CursorRow();
    const std::string other = orders.Cell(2 - cursor, OrderKey::Number);
    orders.RightClickCell(2 - cursor, OrderKey::Number);
    const Control secondMenu = terminal.PopupMenu();
    gateway.Fill(orders.Cell(cursor, OrderKey::Number), 1);
    orders.WaitForRowCount(2);
    secondMenu.Choose("撤单");
    EXPECT_THAT(terminal.Answer("单笔撤单确认", IDCANCEL), HasSubstr(other));
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), IsEmpty());
}

TEST_F(OrderPage, ChangesThePriceOfWhatIsLeftAndFishes) {
    const GridControl orders = StartWithThreeOrders();
    gateway.Fill("1001", 2);
    orders.WaitForCell(0, OrderKey::DealtQuantity, "2");
    orders.ClickCell(0, OrderKey::Number);
    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    const Control dialog = terminal.Window("改价下单");
    EXPECT_THAT(dialog.AllText(), HasSubstr("委托号：1001, rb2705, 买入, 开仓, 投机, 人民币"));
    dialog.Screenshot("ledger_change_price");
    dialog.Find(IDC_CHANGE_PRICE).Enter("3");
    terminal.Press(VK_BACK);
    dialog.Find(IDC_CHANGE_CONFIRM).Click();
    terminal.Answer("价格不能为空!");
    dialog.Find(IDC_CHANGE_PRICE).Enter("3459");
    terminal.Press(VK_RIGHT);
    // Enter in the field does not close the dialog: it moves on to 确定, where it sends.
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);

    terminal.WaitForHint("委托单号=1004");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::CancelOrder), ElementsAre(HasSubstr("1001|")));
    EXPECT_THAT(SentOrders(1), ElementsAre(StartsWith("S|rb2705|0|0|0|3|3460|81000001|S001|")));
    WaitForColumn(orders, OrderKey::Status, {"部成部撤", "已经报入", "已经报入", "已经报入"});
    orders.ClickCell(0, OrderKey::Number);
    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    terminal.Answer("此委托单不可改价下单!");

    ChooseFromMenu(orders, 2, "钓鱼下单");
    terminal.Find(IDC_ORDER_CONTRACT).WaitForText("IF2703");
    terminal.Find(IDC_ORDER_PRICE).WaitForText("3899.8");
}

// The old order is cancelled first, so whatever can stop the new one must do so before that.
TEST_F(OrderPage, AChangeOfPriceIsCheckedAndConfirmedBeforeTheOrderIsCancelled) {
    PlaceOrder("S|rb2705|0|0|0|2|3450|");
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 1);
    terminal.Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    const auto changeTo = [&](const char* price) {
        orders.ClickCell(0, OrderKey::Number);
        terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
        const Control dialog = terminal.Window("改价下单");
        dialog.Find(IDC_CHANGE_PRICE).Enter(price);
        dialog.Find(IDC_CHANGE_CONFIRM).Click();
    };
    // A whole tick takes a point, and the tick check refuses what is off it.
    changeTo("3490.5");
    terminal.Answer("您输入的触发价格不符合最小变动价位!");
    terminal.Find(IDC_CHANGE_CANCEL).Click();
    changeTo("3700");
    EXPECT_EQ(terminal.Answer("涨停板价"), "委托价必须大于等于跌停板价(3325)，小于等于涨停板价(3675)！");
    terminal.Find(IDC_CHANGE_CANCEL).Click();

    changeTo("3460");
    // Over the window that the trader works in, which the change dialog has just given back.
    const CPoint boxMiddle = terminal.WaitForBox("价格：3460").Rect().CenterPoint();
    const CPoint mainMiddle = terminal.Main().Rect().CenterPoint();
    EXPECT_LE(std::abs(boxMiddle.x - mainMiddle.x) + std::abs(boxMiddle.y - mainMiddle.y), 4);
    terminal.Main().Screenshot("ledger_change_price_confirmation");
    EXPECT_THAT(terminal.Answer("价格：3460", IDNO), HasSubstr("数量：2"));
    terminal.WaitForHint("委托被取消！");
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), IsEmpty());
    EXPECT_EQ(orders.Cell(0, OrderKey::Status), "已经报入");

    gateway.Refuse(FunctionCode::SendOrder, "系统忙");
    changeTo("3460");
    terminal.Answer("价格：3460");
    terminal.WaitForHint("原委托单1001已撤单，新价格的委托被拒绝：委托发送时未成功：系统忙，请重新下单！");
    terminal.Main().Screenshot("ledger_change_price_refused");
    // First, where the one line of the hint bar shows it.
    EXPECT_THAT(terminal.Hints(), HasSubstr("-原委托单1001已撤单"));
    WaitForColumn(orders, OrderKey::Status, {"已经撤销"});
}

// Without the quotation server no quote is in the cache: the day's limits come from a quote query.
TEST_F(OrderPage, AChangeOfPriceAsksForTheLimitsThatNoQuoteHasBrought) {
    PlaceOrder("D|m2705|0|0|0|1|2990|");
    terminal.WithoutQuotations();
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.ClickCell(orders.WaitForRow(OrderKey::Number, "1001"), OrderKey::Number);
    gateway.ForgetReceived();
    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    const Control dialog = terminal.Window("改价下单");
    dialog.Find(IDC_CHANGE_PRICE).Enter("4000");
    dialog.Find(IDC_CHANGE_CONFIRM).Click();
    terminal.Answer("涨停板价");
    EXPECT_THAT(gateway.Received(FunctionCode::QueryQuote), SizeIs(1));
    dialog.Find(IDC_CHANGE_CANCEL).Click();
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), IsEmpty());
}

TEST_F(OrderPage, AQueryKeepsThePlaceAndAFailedOneHidesNoOrder) {
    const GridControl orders = StartWithThreeOrders();
    orders.ClickCell(2, OrderKey::Number);
    gateway.Refuse(FunctionCode::QueryOrders, "系统忙");
    terminal.Bus(kLedgerpane, kQueryOrdersCommand);
    terminal.Answer("系统忙");
    EXPECT_EQ(orders.RowCount(), 3);

    terminal.Bus(kLedgerpane, kQueryOrdersCommand);
    orders.WaitForRowCount(3);
    EXPECT_EQ(orders.CursorRow(), 2);
}

// An order is urgent, and a query that is under way gives way to it. The page asks again and has nothing to tell.
TEST_F(OrderPage, AQueryThatGivesWayToAnOrderIsAskedAgain) {
    const GridControl orders = StartWithThreeOrders();
    window = terminal.Main();
    const auto sendAnOrder = [&](std::string_view price) {
        EnterOrder("rb2705", price, "1");
        window.Find(IDC_PLAIN_ORDER).Click();
    };

    gateway.SpoilReply(FunctionCode::QueryOrders, PracticeGateway::Fault::Drop);
    const std::size_t orderQueries = gateway.Received(FunctionCode::QueryOrders).size();
    terminal.Bus(kLedgerpane, kQueryOrdersCommand);
    terminal.WaitForRequests(FunctionCode::QueryOrders, orderQueries + 1);
    sendAnOrder("3420");
    terminal.WaitForRequests(FunctionCode::QueryOrders, orderQueries + 2);
    WaitForColumn(orders, OrderKey::Price, {"3450", "3430", "3950.2", "3420"});
    EXPECT_THAT(gateway.LostReplies(FunctionCode::QueryOrders), SizeIs(1));

    gateway.Fill("1004", 1);
    gateway.SpoilReply(FunctionCode::QueryDeals, PracticeGateway::Fault::Drop);
    const std::size_t dealQueries = gateway.Received(FunctionCode::QueryDeals).size();
    ClickTab("查成交");
    terminal.WaitForRequests(FunctionCode::QueryDeals, dealQueries + 1);
    sendAnOrder("3410");
    terminal.WaitForRequests(FunctionCode::QueryDeals, dealQueries + 2);
    terminal.Grid(IDC_DEALS_GRID).WaitForRowCount(1);
    EXPECT_THAT(gateway.LostReplies(FunctionCode::QueryDeals), SizeIs(1));
    EXPECT_THAT(terminal.Boxes(), IsEmpty());
}

// A broker's host stores pushed rows in the tables as they come. The account window believes them no more than a
// reply: a row that fails its check reaches no page, is named in the hint bar, and the lists are asked for again.
TEST_F(OrderPage, ARowThatAHostStoresUncheckedIsRefusedNamedAndQueriedAgain) {
    PlaceOrder("S|rb2705|0|0|0|5|3450|");
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "1001|3400|3600|0|0|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    gateway.Fill("1001", 1);
    orders.WaitForCell(0, OrderKey::Status, "部分成交");

    const auto damaged = [](GatewayRow row, auto cell, std::string value) {
        row.cells.at(static_cast<std::size_t>(cell)) = std::move(value);
        return row.cells;
    };
    using Key = std::initializer_list<int>;
    const GatewayRow order = gateway.Orders().at(0), deal = gateway.Deals().at(0);
    const GatewayRow profitLoss = gateway.Ask(FunctionCode::QueryProfitLossOrders).at(0);
    const Key orderKey{static_cast<int>(OrderCell::Number), static_cast<int>(OrderCell::Exchange),
                       static_cast<int>(OrderCell::OrderingSeat)};
    const struct {
        const char* damage;
        std::string_view table;
        Texts cells;
        Key key;
        std::string hint;
        std::vector<FunctionCode> queries;
    } cases[] = {
        {"no exchange",
         kOrderTable,
         damaged(order, OrderCell::Exchange, ""),
         orderKey,
         "委托1001的记录无法读取（交易所为空），正在重新查询委托、成交和持仓。",
         {FunctionCode::QueryOrders, FunctionCode::QueryDeals, FunctionCode::QueryPositions}},
        {"a number that is none",
         kOrderTable,
         damaged(order, OrderCell::Number, "1O0Z"),
         orderKey,
         "委托1O0Z的记录无法读取（委托号“1O0Z”不是数字），正在重新查询委托、成交和持仓。",
         {FunctionCode::QueryOrders, FunctionCode::QueryDeals, FunctionCode::QueryPositions}},
        {"lots below zero",
         kDealTable,
         damaged(deal, DealCell::Quantity, "-5"),
         Key{static_cast<int>(DealCell::Number), static_cast<int>(DealCell::Exchange)},
         "委托1001的成交记录无法读取（成交数量“-5”无效），正在重新查询委托、成交和持仓。",
         {FunctionCode::QueryOrders, FunctionCode::QueryDeals, FunctionCode::QueryPositions}},
        {"a profit/loss number that is none",
         kProfitLossOrderTable,
         damaged(profitLoss, ProfitLossCell::Number, "1O0Z"),
         Key{static_cast<int>(ProfitLossCell::Number)},
         "盈损单1O0Z的记录无法读取（盈损单号“1O0Z”不是数字），正在重新查询盈损单。",
         {FunctionCode::QueryProfitLossOrders}},
    };
    for (const auto& [damage, table, cells, key, hint, queries] : cases) {
        gateway.ForgetReceived();
        ASSERT_TRUE(terminal.StoreRow(table, cells, key)) << damage;
        EXPECT_TRUE(terminal.WaitForHint(hint)) << damage;
        for (const FunctionCode query : queries) EXPECT_THAT(terminal.WaitForRequests(query), SizeIs(1)) << damage;
        EXPECT_TRUE(terminal.WaitUntil("the books", [&] {
            return terminal.Table(table).size() ==
                   (table == kProfitLossOrderTable ? gateway.Ask(FunctionCode::QueryProfitLossOrders).size() : 1u);
        })) << damage;
        EXPECT_EQ(orders.RowCount(), 1) << damage;
        EXPECT_EQ(orders.Cell(0, OrderKey::Number), "1001") << damage;
    }
}

// A host that puts a damaged row back after every list would have the lists queried without end. The refusals of one
// burst ask once, and the pause grows while the same damage returns: the third query comes 2 + 4 seconds after the
// first at the soonest, however quickly the host stores the row again.
TEST_F(OrderPage, TheListsAreAskedForAgainOncePerBurstAndLessOftenWhileTheSameDamageReturns) {
    PlaceOrder("S|rb2705|0|0|0|5|3450|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    terminal.Settle();
    GatewayRow damaged = gateway.Orders().at(0);
    damaged.cells.at(static_cast<std::size_t>(OrderCell::Exchange)).clear();

    gateway.ForgetReceived();
    const auto stored = std::chrono::steady_clock::now();
    ASSERT_TRUE(terminal.StoreRow(kOrderTable, damaged.cells,
                                  {static_cast<int>(OrderCell::Number), static_cast<int>(OrderCell::Exchange),
                                   static_cast<int>(OrderCell::OrderingSeat)},
                                  Terminal::Storing::AfterEveryList));
    EXPECT_TRUE(terminal.WaitForHint("委托1001的记录无法读取（交易所为空），正在重新查询委托、成交和持仓。"));
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryOrders, 3), SizeIs(3));
    const auto took = std::chrono::steady_clock::now() - stored;
    EXPECT_GE(took, std::chrono::seconds(6));
    EXPECT_LE(gateway.Received(FunctionCode::QueryDeals).size(), gateway.Received(FunctionCode::QueryOrders).size());
    // Between two queries the page shows the order alone.
    orders.WaitForRowCount(1);
    EXPECT_EQ(orders.Cell(0, OrderKey::Number), "1001");
}
