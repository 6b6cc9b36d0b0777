// The order windows after an order whose reply cannot be read: the order may be working, so the window does as after a
// sent one, and the lists that show it are queried.
#include <gmock/gmock.h>

#include <functional>

#include "bus/cells/order_cells.h"
#include "tests/terminal/special_orders/special_order_test.h"

using testing::HasSubstr;
using testing::SizeIs;

using UnknownOutcome = SpecialOrderTest;

// Two windows times two kinds of damage make four orders. Each has to close its window, bring the
// hint to query, and appear in the order table.
TEST_F(UnknownOutcome, AWindowWhoseOrderMayBeOutClosesAndTheOrderIsListedAfterTheQuery) {
    const struct Window {
        std::string_view title;
        int opener;
        int send;
        // Left empty by a window without levels. The loop tests it before the call, because
        // calling an empty `std::function` throws.
        std::function<void(Control&)> fillLevels = {};
    } windows[] = {
        {"盈损单", IDC_OPEN_PROFIT_LOSS_ORDER, IDC_WIN_LOSS_SEND,
         [](Control& window) {
             // The stop is switched on so that the last check of the test has something to catch.
             window.Find(IDC_LEVELS_STOP_ON).SetChecked(true);
             window.Find(IDC_LEVELS_STOP).Enter("10");
         }},
        {"交易所单腿", IDC_OPEN_SINGLE_LEG_ORDER, IDC_SINGLE_SEND},
    };
    // Two ways to make the reply unreadable: one field replaced by a value that means nothing, or
    // the reply ended early.
    const struct Damage {
        std::string_view what;
        std::function<void(PracticeGateway&)> spoil;
    } damages[] = {
        {"an unknown status", [](PracticeGateway& g) { g.RewriteReply(FunctionCode::SendOrder, 4, "?"); }},
        {"cut after its number", [](PracticeGateway& g) { g.ShortenReply(FunctionCode::SendOrder, 3); }},
    };

    // Without the pushes only the query can list the orders.
    gateway.SpoilPush(PracticeGateway::Fault::Drop, PracticeGateway::kForEver);
    terminal.Start();
    // Runs on through both loops, from 1 to 4. It is raised in the check of the received orders,
    // and the table must then reach the same size, so an order sent twice or listed twice fails.
    std::size_t sent = 0;
    for (const Window& shape : windows) {
        for (const auto& [what, spoil] : damages) {
            const std::string trace = std::string(shape.title) + ", " + std::string(what);
            SCOPED_TRACE(trace);
            Open(shape.opener, shape.title);
            EnterOrder("m2705", "3000", "1");
            if (shape.fillLevels) shape.fillLevels(window);
            // Has to come before the click, since the reply to that very order is the one to be
            // damaged.
            spoil(gateway);
            window.Find(shape.send).Click();
            terminal.Answer("委托确认", IDYES);

            EXPECT_TRUE(window.WaitUntilGone()) << trace;
            EXPECT_TRUE(terminal.WaitForHint("重新查询委托、成交和持仓")) << trace;
            EXPECT_THAT(terminal.Hints(), HasSubstr("请查询确认是否已经发出！"));
            EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder), SizeIs(++sent));
            EXPECT_TRUE(terminal.WaitUntil("the order listed", [&] {
                return terminal.Table(kOrderTable).size() == sent;
            })) << trace;
        }
    }
    EXPECT_THAT(gateway.Orders(), SizeIs(sent));
    // The stop entered in the first window must not go out as a request of its own while nobody
    // knows whether its order exists.
    EXPECT_THAT(gateway.Received(FunctionCode::PlaceProfitLossOrder), testing::IsEmpty());
}
