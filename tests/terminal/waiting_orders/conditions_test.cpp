/*
 * Drives the pages and dialogs for orders that wait on the server, which are condition orders and
 * profit/loss orders, against the practice gateway. A test usually puts positions and orders on
 * the gateway before Start, so that the terminal fetches them at login, then works the controls
 * and checks the tables, the boxes and the requests received. Numbers follow the sequence of
 * placing: ordinary orders from 1001, condition orders from 3001, profit/loss orders from 4001.
 * Changing that sequence changes the literals further down. Replies can be held, refused or
 * rewritten to reach the moments between a request and its answer.
 */
#include "ledgerpane/conditions/condition_list.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "ledgerpane/profit_loss/stop_order_list.h"
#include "ledgerpane/related/related_page.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/stopguard_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

// GuardAPosition is for use before Start; OpenStopSettings calls both, so a test that uses it must
// set up anything else on the gateway first.
class WaitingOrders : public LedgerTest {
protected:
    // Profit/loss order 4001, which places two condition orders.
    void GuardAPosition() {
        // Two lots bought at 3000, guarded by a stop at 2950 and a target at 3100. With -1 where
        // other requests name an opening order, the levels are prices; with an order number they
        // are distances from its price.
        gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
        gateway.Ask(FunctionCode::PlaceProfitLossOrder, "-1|2950|3100|2|2||D||0|0|1||m|2705|||0|0|0|2||3000|");
    }

    Control OpenStopSettings() {
        GuardAPosition();
        Start();
        ClickTab("查盈损单");
        const GridControl list = terminal.Grid(IDC_PROFIT_LOSSES_GRID);
        // The estimate is (3100 - 3000) x 2 lots x 10 tonnes a lot = 2000.00.
        list.WaitForCell(0, ProfitLossKey::TakeProfitEstimate, "2000.00");
        list.ClickCell(0, ProfitLossKey::Number);
        terminal.Find(IDC_PROFIT_LOSSES_MODIFY).Click();
        const Control dialog = terminal.Window("止损止盈设置");
        WaitForColumn(dialog.Grid(IDC_STOPS_GRID), StopOrderKey::Number, {"4001"});
        // An urgent request would displace the page's query.
        list.WaitForRowCount(1);
        return dialog;
    }
};

// The sequence of the two requests decides the numbers: the m2709 order becomes 3001, and the stop
// and target of 4001 become 3002 and 3003.
TEST_F(WaitingOrders, ConditionOrdersArePausedActivatedDeletedAndFiltered) {
    gateway.Ask(FunctionCode::SendConditionOrder, "m2709|D|||0|0|0|2|3122|0|99999|3120|0|-1|-1|0||0|1|");
    GuardAPosition();
    Start();
    ClickTab("查条件单");
    const GridControl list = terminal.Grid(IDC_CONDITIONS_GRID);
    WaitForColumn(list, ConditionKey::Trigger, {">=3120", "<=2950", ">=3100"});
    list.ClickCell(0, ConditionKey::Number);
    terminal.Find(IDC_CONDITIONS_PAUSE).Click();
    terminal.WaitForHint("修改条件单状态指令已发出！条件单号：3001");
    list.WaitForCell(0, ConditionKey::State, "暂停");
    terminal.Main().Screenshot("ledger_conditions");
    ChooseFromMenu(list, 0, "激活");
    list.WaitForCell(0, ConditionKey::State, "激活");

    list.ClickCell(0, ConditionKey::Number);
    terminal.Press('D', VK_CONTROL);
    list.WaitForCell(0, ConditionKey::State, "删除");
    // The deleted order stays listed until the next query, so it can still be selected, but a
    // change of it is refused.
    terminal.Find(IDC_CONDITIONS_MODIFY).Click();
    terminal.Answer("条件单当前状态不能修改！");
    terminal.Find(IDC_CONDITIONS_QUERY).Click();
    WaitForColumn(list, ConditionKey::Number, {"3002", "3003"});
    // The two filters work together: finished orders come back, which shows the deleted 3001, and
    // the two that belong to the profit/loss order are hidden.
    terminal.Find(IDC_CONDITIONS_SHOW_FINISHED).Click();
    terminal.Find(IDC_CONDITIONS_HIDE_PROFIT_LOSS).Click();
    WaitForColumn(list, ConditionKey::Number, {"3001"});

    // A new login starts with fresh windows, and no filter.
    terminal.LogInAgain();
    // 3001 is missing again and the other two are back, so neither filter has outlived the login.
    WaitForColumn(terminal.Grid(IDC_CONDITIONS_GRID), ConditionKey::Number, {"3002", "3003"});
    ClickTab("关联查询");
    EXPECT_THAT(terminal.Grid(IDC_RELATED_GRID).Titles(), SizeIs(3));
    EXPECT_EQ(terminal.Grid(IDC_RELATED_GRID).RowCount(), 5);
}

// The change window makes its own contract current; the order area beside it keeps what the trader typed there.
TEST_F(WaitingOrders, AChangeWindowLeavesTheOrderAreaAsTyped) {
    gateway.Ask(FunctionCode::SendConditionOrder, "m2709|D|||0|0|0|2|3122|0|99999|3120|0|-1|-1|0||0|1|");
    Start();
    window = terminal.Main();
    EnterOrder("m2705", "2990", "1");
    ClickTab("查条件单");
    const GridControl list = terminal.Grid(IDC_CONDITIONS_GRID);
    list.ClickCell(list.WaitForRow(ConditionKey::Number, "3001"), ConditionKey::Number);
    terminal.Find(IDC_CONDITIONS_MODIFY).Click();
    // Once m2709 stands in the change window, its contract has been taken over, which is the
    // moment when the order area could be overwritten.
    terminal.Window("条件单").Find(IDC_ORDER_CONTRACT).WaitForText("m2709");
    // The test expects nothing to change, so there is no event to wait for; these two calls give a
    // wrong update time to show.
    terminal.Poll();
    terminal.Settle();
    EXPECT_EQ(window.Find(IDC_ORDER_CONTRACT).Text() + " " + window.Find(IDC_ORDER_PRICE).Text() + "x" +
                  window.Find(IDC_ORDER_QUANTITY).Text(),
              "m2705 2990x1");
    terminal.Press(VK_ESCAPE);
}

// The header tells the lots that a stop order is held to, not those of the stop order at hand, and of the position on
// the stop order's side where the contract is held both ways.
TEST_F(WaitingOrders, TheStopSettingsTellThePositionsLots) {
    // The contract is held both ways: 5 lots sold here and 2 bought by GuardAPosition.
    gateway.AddPosition("m2705", Side::Sell, 5, 0, 3010);
    GuardAPosition();
    // Closes one of the two bought lots, leaving 1. The header must therefore say 1, not the 5 of
    // the other side nor the 2 of the stop order.
    PlaceOrder("D|m2705|1|1|0|1|2999|");
    Start();
    ClickTab("查盈损单");
    const GridControl list = terminal.Grid(IDC_PROFIT_LOSSES_GRID);
    list.ClickCell(list.WaitForRow(ProfitLossKey::Number, "4001"), ProfitLossKey::Number);
    terminal.Find(IDC_PROFIT_LOSSES_MODIFY).Click();
    const Control dialog = terminal.Window("止损止盈设置");
    EXPECT_EQ(dialog.Find(IDC_STOPS_POSITION_LOTS).Text(), "持仓量：1");
    dialog.Find(IDC_STOPS_QUANTITY).Enter("2");
    dialog.Find(IDC_STOPS_ADD).Click();
    // Order 4001 covers the lot that is left, and more.
    terminal.Answer("持仓量1手中已有2手设了止盈止损单，盈损单数量不能大于0手!");
    dialog.Screenshot("ledger_stop_settings_fewer_lots");
    dialog.Find(IDC_STOPS_CLOSE).Click();
}

// A confirmed change deletes the old stop order and places a new one. When the deletion is
// refused, the new one must be dropped, or the next successful deletion would place it.
TEST_F(WaitingOrders, DeletingAStopOrderPlacesNoOther) {
    gateway.AddPosition("m2705", Side::Sell, 5, 0, 3010);
    const Control dialog = OpenStopSettings();
    dialog.Screenshot("ledger_stop_settings");

    // Order 4001 will close both lots of the long position; a change of it may keep them.
    dialog.Find(IDC_STOPS_QUANTITY).Enter("1");
    dialog.Find(IDC_STOPS_ADD).Click();
    terminal.Answer("持仓量2手中已有2手设了止盈止损单，盈损单数量不能大于0手!");
    dialog.Find(IDC_STOPS_QUANTITY).Enter("2");

    // Not even after a change whose deletion was refused.
    gateway.Refuse(FunctionCode::DeleteProfitLossOrder, "系统忙");
    dialog.Find(IDC_STOPS_MODIFY).Click();
    terminal.Answer("确定要修改该盈损单吗?", IDYES);
    terminal.Answer("系统忙");
    dialog.Find(IDC_STOPS_DELETE).Click();
    terminal.Answer("删除确认");
    terminal.Answer("删除止盈止损单成功！止盈止损单号：4001");
    const GridControl stops = dialog.Grid(IDC_STOPS_GRID);
    stops.WaitForRowCount(0);
    // The dialog follows the table: the deleted order is named no more, and cannot be changed.
    dialog.Find(IDC_STOPS_NUMBER).WaitForText("");
    dialog.Find(IDC_STOPS_MODIFY).Click();
    terminal.Answer("止盈止损单号为空，无法修改！");
    // One deletion was refused and one accepted.
    EXPECT_THAT(gateway.Received(FunctionCode::DeleteProfitLossOrder), SizeIs(2));

    // A stop order closes, so it cannot have more lots than the position.
    dialog.Find(IDC_STOPS_CLOSE_METHOD).Choose("市价");
    dialog.Find(IDC_STOPS_QUANTITY).Enter("5");
    dialog.Find(IDC_STOPS_ADD).Click();
    // With 4001 gone no lots are spoken for, so the limit is now the whole position and the
    // message is a different one.
    terminal.Answer("盈损单数量不能大于持仓量(2手)!");
    dialog.Find(IDC_STOPS_QUANTITY).Enter("2");
    dialog.Find(IDC_STOPS_ADD).Click();
    EXPECT_THAT(terminal.Answer("平仓方式：市价", IDYES), HasSubstr("投机  卖出  平仓"));
    terminal.Answer("查持仓补下止盈止损单成功！止盈止损单号：4002");
    // Exactly one request came from the dialog, so the change that failed earlier placed nothing.
    // The one that GuardAPosition made is not in this list. The levels 2950 and 3100 were not
    // typed again: the dialog kept them from the deleted order.
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::PlaceProfitLossOrder),
                ElementsAre(StartsWith("-1|2950|3100|0|||D||0|0|1||m|2705|D001|82000001|0|0|0|2||3000|")));

    // A stray value, to show that the double click loads the fields from the order again and puts
    // back 2950.
    dialog.Find(IDC_STOPS_STOP_LOSS).Enter("1");
    stops.DoubleClickCell(0, StopOrderKey::Quantity);
    dialog.Find(IDC_STOPS_NUMBER).WaitForText("4002");
    EXPECT_EQ(dialog.Find(IDC_STOPS_STOP_LOSS).Text(), "2950");
    // A last price of 3100 reaches the target, so both lots count as taken with profit and none as
    // stopped.
    gateway.SetQuote("m2705", 3100, 3099, 3101);
    dialog.Find(IDC_STOPS_TAKE_PROFIT_LOTS).WaitForText("2");
    EXPECT_EQ(dialog.Find(IDC_STOPS_STOP_LOSS_LOTS).Text(), "0");
    dialog.Find(IDC_STOPS_CLOSE).Click();
}

// A stop order whose reply cannot be read may rest on the server: the dialog places and changes none until the list
// of profit/loss orders has come again, and does not call it failed.
TEST_F(WaitingOrders, AStopOrderWhoseReplyCannotBeReadWaitsForTheList) {
    const Control dialog = OpenStopSettings();
    // The gateway does place the order, but one item of its reply is made unreadable.
    gateway.RewriteReply(FunctionCode::PlaceProfitLossOrder, 4, "?");
    // Holding the list keeps the dialog in its waiting state long enough to look at the buttons.
    gateway.SpoilReply(FunctionCode::QueryProfitLossOrders, PracticeGateway::Fault::Hold);
    dialog.Find(IDC_STOPS_STOP_LOSS).Enter("2960");
    dialog.Find(IDC_STOPS_MODIFY).Click();
    terminal.Answer("止损价：2960", IDYES);
    const std::string told = terminal.Answer("请查询确认是否已经发出！");
    EXPECT_THAT(told, HasSubstr("已重新查询盈损单、委托、成交和持仓"));
    EXPECT_THAT(told, Not(HasSubstr("失败")));
    terminal.Answer("删除止盈止损单成功！止盈止损单号：4001");
    const Control add = dialog.Find(IDC_STOPS_ADD), modify = dialog.Find(IDC_STOPS_MODIFY);
    EXPECT_FALSE(add.IsEnabled());
    EXPECT_FALSE(modify.IsEnabled());

    gateway.Release();
    EXPECT_TRUE(terminal.WaitUntil("the buttons free again", [&] { return add.IsEnabled() && modify.IsEnabled(); }));
    // The order was resting on the server after all, as 4002. A second try would have doubled it,
    // hence the check for a single request.
    WaitForColumn(dialog.Grid(IDC_STOPS_GRID), StopOrderKey::Number, {"4002"});
    EXPECT_THAT(gateway.Received(FunctionCode::PlaceProfitLossOrder), SizeIs(1));
    dialog.Find(IDC_STOPS_CLOSE).Click();
}

// The deletion's reply is held, so the dialog can be altered and closed between the confirmation
// and the placing of the new order.
TEST_F(WaitingOrders, AChangedStopOrderIsPlacedAsConfirmedEvenOnceTheDialogHasGone) {
    const Control dialog = OpenStopSettings();
    gateway.SpoilReply(FunctionCode::DeleteProfitLossOrder, PracticeGateway::Fault::Hold);
    dialog.Find(IDC_STOPS_STOP_LOSS).Enter("2960");
    dialog.Find(IDC_STOPS_MODIFY).Click();
    terminal.Answer("止损价：2960", IDYES);
    terminal.WaitForRequests(FunctionCode::DeleteProfitLossOrder);
    // Typed after the confirmation, so it must not reach the server: the request checked below
    // still carries 2960.
    dialog.Find(IDC_STOPS_STOP_LOSS).Enter("2000");
    dialog.Find(IDC_STOPS_CLOSE).Click();
    dialog.WaitUntilGone();
    // An urgent request that is sent meanwhile waits its turn.
    ClickTab("查条件单");
    terminal.Grid(IDC_CONDITIONS_GRID).ClickCell(0, ConditionKey::Number);
    gateway.Refuse(FunctionCode::SetConditionOrderState, "系统忙");
    terminal.Find(IDC_CONDITIONS_PAUSE).Click();
    ClickTab("查盈损单");
    gateway.Release();
    terminal.Answer("查持仓补下止盈止损单成功！止盈止损单号：4002");
    terminal.Answer("系统忙");
    terminal.Answer("删除止盈止损单成功！止盈止损单号：4001");
    EXPECT_THAT(gateway.Received(FunctionCode::DeleteProfitLossOrder), SizeIs(1));
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::PlaceProfitLossOrder),
                ElementsAre(StartsWith("-1|2960|3100|2|2|")));

    const GridControl list = terminal.Grid(IDC_PROFIT_LOSSES_GRID);
    // The deleted 4001 has no estimate. For 4002 it is (2960 - 3000) x 2 x 10 = -800.00.
    WaitForColumn(list, ProfitLossKey::StopLossEstimate, {"", "-800.00"});
    terminal.Main().Screenshot("ledger_profit_loss");
    list.ClickCell(0, ProfitLossKey::Number);
    terminal.Press('G', VK_CONTROL);
    terminal.Answer("请选中有效的记录!");
    list.ClickCell(1, ProfitLossKey::Number);
    terminal.Find(IDC_PROFIT_LOSSES_DELETE).Click();
    terminal.WaitForHint("删除盈损单成功!盈损单号：4002");
    WaitForColumn(list, ProfitLossKey::State, {"删除", "删除"});
}

// The five rows are the opening order, the closing order, the profit/loss order and its two
// condition orders; a row stays empty until its order exists.
TEST_F(WaitingOrders, TheRelatedViewFollowsAnOrderFromOpeningToClosing) {
    for (const char* number : {"1001", "1002"}) {
        PlaceOrder("S|rb2705|0|0|0|2|3450|");
        gateway.Ask(FunctionCode::PlaceProfitLossOrder, Format("%s|30|90|1|0||S|S901|1|0|1||", number));
    }
    gateway.Fill("1001", 2);
    Start();
    ClickTab("关联查询");
    const GridControl view = terminal.Grid(IDC_RELATED_GRID);
    // The bus call answers 1 after the clear button and 0 once the number has been entered. Type
    // names no field, so the page must have the focus by then.
    const auto lookUp = [&](std::string_view number) {
        terminal.Find(IDC_RELATED_CLEAR).Click();
        EXPECT_EQ(terminal.Bus(kLedgerpane, "_QueryChecked").result, 1);
        terminal.Type(number);
        terminal.Press(VK_RETURN);
        EXPECT_EQ(terminal.Bus(kLedgerpane, "_QueryChecked").result, 0);
    };

    lookUp("1002");
    WaitForColumn(view, RelatedKey::State, {"已经报入", "", "未生成条件单", "", ""});
    terminal.Find(IDC_RELATED_CANCEL_OPENING).Click();
    terminal.Answer("撤销委托单：1002 ？", IDYES);
    terminal.Answer("撤销指令已经发出。");
    terminal.WaitForHint("撤单请求成功！");

    lookUp("1001");
    // The fill of 1001 has turned its distances into two active condition orders: a stop at 3450 -
    // 30 = 3420 and a target at 3450 + 90 = 3540. The filled order can no longer be cancelled, but
    // its levels can still be changed.
    WaitForColumn(view, RelatedKey::State, {"全部成交", "", "已生成条件单", "激活", "激活"});
    EXPECT_THAT(view.Column(RelatedKey::Number), ElementsAre("1001", "", "4001", "3001", "3002"));
    EXPECT_FALSE(terminal.Find(IDC_RELATED_CANCEL_OPENING).IsEnabled());
    EXPECT_TRUE(terminal.Find(IDC_RELATED_MODIFY).IsEnabled());

    // The stop is reached, and its order finds no buyer.
    gateway.SetQuote("rb2705", 3410, 3409, 3411);
    terminal.Find(IDC_RELATED_REFRESH).Click();
    // The price of 3410 is under the stop of 3420: 3001 has fired and placed 1003, its counterpart
    // 3002 is deleted, and there is nothing left to change.
    WaitForColumn(view, RelatedKey::State, {"全部成交", "已经报入", "已生成止损委托单", "完成", "删除"});
    EXPECT_FALSE(terminal.Find(IDC_RELATED_MODIFY).IsEnabled());
    terminal.Main().Screenshot("ledger_related");
    terminal.Find(IDC_RELATED_CANCEL_CLOSING).Click();
    terminal.Answer("撤销委托单：1003 ？", IDYES);
    terminal.Answer("撤销指令已经发出。");
    // The second cancellation; the first was that of 1002.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::CancelOrder, 2).back(), HasSubstr("1003|"));
}

TEST_F(WaitingOrders, OrdersAreHandedToTheirOrderWindowsForAChange) {
    gateway.Ask(FunctionCode::SendConditionOrder, "m2709|D|||0|0|0|2|3122|0|99999|3120|0|-1|-1|0||0|1|");
    PlaceOrder("S|rb2705|0|0|0|2|3450|");
    gateway.Ask(FunctionCode::PlaceProfitLossOrder, "1001|30|90|1|2||S|S901|1|0|1||");
    Start();
    ClickTab("查条件单");
    const GridControl conditions = terminal.Grid(IDC_CONDITIONS_GRID);
    ChooseFromMenu(conditions, 0, "修改");
    // The button's text shows that the window has opened for changing this order and not for a new
    // one, so wait for it before typing.
    terminal.Find(IDC_TERM_SEND).WaitForText("修改条件单：3001");
    terminal.Find(IDC_TERM_PRICE).Enter("3121");
    terminal.Find(IDC_TERM_SEND).Click();
    terminal.Answer("修改条件单确认", IDYES);
    conditions.WaitForCell(0, ConditionKey::Trigger, ">=3121");
    // Only the trigger was changed; the limit price has to survive.
    EXPECT_EQ(conditions.Cell(0, ConditionKey::Price), "3122");

    ClickTab("查盈损单");
    const GridControl profitLosses = terminal.Grid(IDC_PROFIT_LOSSES_GRID);
    profitLosses.ClickCell(0, ProfitLossKey::Number);
    terminal.Find(IDC_PROFIT_LOSSES_MODIFY).Click();
    terminal.Find(IDC_WIN_LOSS_SEND).WaitForText("修改盈损单");
    terminal.Find(IDC_LEVELS_STOP).Enter("40");
    terminal.Find(IDC_WIN_LOSS_SEND).Click();
    // The stop is a distance here: 40 x 2 lots x 10 tonnes = 800.00 lost.
    profitLosses.WaitForCell(0, ProfitLossKey::StopLossEstimate, "-800.00");
    EXPECT_EQ(profitLosses.Cell(0, ProfitLossKey::TakeProfit), "90");

    ClickTab("关联查询");
    terminal.Grid(IDC_RELATED_GRID).Focus();
    // The number is typed after F8 here, where the related-view test clicks the clear button.
    terminal.Press(VK_F8);
    terminal.Type("1001");
    terminal.Press(VK_RETURN);
    terminal.Find(IDC_RELATED_MODIFY).Click();
    terminal.Find(IDC_WIN_LOSS_SEND).WaitForText("修改盈损单");
    terminal.Find(IDC_LEVELS_STOP).Enter("50");
    terminal.Find(IDC_WIN_LOSS_SEND).Click();
    // The second change starts from the page of related orders and still names 4001, with the
    // target of 90 untouched.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::ModifyProfitLossOrder, 2).back(), StartsWith("4001|50|90|"));
}
