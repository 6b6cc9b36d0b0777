// A change of price whose new order has no readable answer, in the whole terminal.
#include "bus/wire_line.h"
#include "tests/terminal/ledger/ledger_test.h"

using ChangeOfPrice = LedgerTest;
using Fault = PracticeGateway::Fault;

// The old order is cancelled, and the reply to the new one ends after its request number: the new order may be working.
// The trader is told which order to check and never to order again, nothing more is sent, and the order that reached
// the gateway is listed by the query, although its push is lost.
TEST_F(ChangeOfPrice, ANewOrderWithoutAReadableReplyIsCheckedAndNotOrderedAgain) {
    PlaceOrder("S|rb2705|0|0|0|2|3450|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    gateway.ForgetReceived();
    gateway.ShortenReply(FunctionCode::SendOrder, kRequestNoField);
    gateway.SpoilPush(Fault::Pass, 1, "ORDER");  // that of the cancel
    gateway.SpoilPush(Fault::Drop, 1, "ORDER");

    orders.ClickCell(0, OrderKey::Number);
    terminal.Find(IDC_ORDERS_CHANGE_PRICE).Click();
    const Control dialog = terminal.Window("改价下单");
    dialog.Find(IDC_CHANGE_PRICE).Enter("3460");
    dialog.Find(IDC_CHANGE_CONFIRM).Click();

    terminal.WaitForHint(
        "原委托单1001已撤单，新价格的委托(买入开仓，2手，3460元)发送结果未知：请查询确认是否已经发出！");
    terminal.WaitForHint("已重新查询委托、成交和持仓，请查看。");
    terminal.WaitForRequests(FunctionCode::QueryOrders);
    orders.WaitForRow(OrderKey::Number, "1002");
    WaitForColumn(orders, OrderKey::Status, {"已经撤销", "已经报入"});
    terminal.Main().Screenshot("ledger_change_price_in_doubt");

    const std::string hints = terminal.Hints();
    for (const char* refusal : {"失败", "未成功", "被拒绝", "请重新下单"}) EXPECT_THAT(hints, Not(HasSubstr(refusal)));
    EXPECT_THAT(gateway.Received(FunctionCode::CancelOrder), SizeIs(1));
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder),
                ElementsAre(StartsWith("S|rb2705|0|0|0|2|3460|81000001|S001|")));
}
