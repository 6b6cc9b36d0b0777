// Single faults that the seeded runs have brought to light.
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "resources/ledgerpane_ids.h"
#include "tests/terminal/tickets/ticket_fixture.h"

using Recovery = TicketTest;

// The gateway books the order although its reply is cut, so the terminal has to find number 1001
// by querying. A second SendOrder would double the order, hence the count of exactly one at the
// end.
TEST_F(Recovery, AnOrderWithoutAReplyIsInDoubtAndThenListed) {
    window = terminal.Start();
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Cut);
    EnterOrder("m2705", "2990", "3");
    Field(IDC_PLAIN_ORDER).Click();
    terminal.WaitForHint("委托单发送结果未知(买入|开仓|3|2990):请查询确认是否已经发出！");
    terminal.Grid(IDC_ORDERS_GRID).WaitForRow(OrderKey::Number, "1001");
    EXPECT_EQ(SentCount(), 1u);
}

TEST_F(Recovery, APositionQueryThatGaveWayToAnOrderIsRepeated) {
    gateway.AddPosition("m2705", PracticeGateway::Side::Buy, 2, 0, 3000);
    terminal.Ini("OrderSettings.ini", "AccountWindow").SetInt("Page", 2);
    window = terminal.Start();
    const GridControl positions = terminal.Grid(IDC_POSITIONS_GRID);
    positions.WaitForRow(PositionKey::Contract, "m2705");
    EnterOrder("m2705", "2990", "3");

    // Added only after the first list is on the page, so the rb2705 row can come from nothing but
    // a later query.
    gateway.AddPosition("rb2705", PracticeGateway::Side::Buy, 1, 0, 3500);
    gateway.ForgetReceived();
    // The held reply keeps the query unfinished while the order button is clicked.
    gateway.SpoilReply(FunctionCode::QueryPositions, Fault::Hold);
    Field(IDC_POSITIONS_QUERY).Click();
    terminal.WaitForRequests(FunctionCode::QueryPositions);
    Field(IDC_PLAIN_ORDER).Click();
    positions.WaitForRow(PositionKey::Contract, "rb2705");
}
