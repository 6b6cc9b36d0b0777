#include "tests/terminal/ledger/ledger_test.h"

using AccountWindow = LedgerTest;

TEST_F(AccountWindow, ObeysOnlyItsOwnerAndComesBackAfterANewLogin) {
    PlaceOrder("S|rb2705|0|0|0|5|3450|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    terminal.WaitForPushes();
    gateway.ForgetReceived();

    EXPECT_EQ(terminal.Bus(kLedgerpane, "_NoSuchCommand").result, 0);
    EXPECT_EQ(terminal.Bus(kLedgerpane, "_SelectMenuItem", {kFlashticket, PageKind::Deals}).result, 1);
    for (const int noPage : {0, 15}) terminal.Bus(kLedgerpane, "_SelectMenuItem", {kPlainticket, noPage});
    terminal.Bus(kLedgerpane, "_ShowWindow", {kPlainticket});
    terminal.Bus(kLedgerpane, "_WatchTabCallbake", {TableChange::Updated, TableWatch::Orders, 0, 0});
    terminal.WaitForPushes();
    EXPECT_TRUE(orders.IsVisible());
    EXPECT_THAT(gateway.Received(FunctionCode::QueryOrders), IsEmpty());

    // Of queries in quick succession, one is refused.
    orders.ClickCell(0, OrderKey::Number);
    terminal.WaitUntil("a refusal", [&] {
        terminal.Press(VK_F8);
        return !terminal.Boxes().empty();
    });
    terminal.Answer("查询太快了，请稍后再查");

    terminal.LogInAgain();
    terminal.Grid(IDC_ORDERS_GRID).WaitForRowCount(1);
    PlaceOrder("S|rb2705|0|0|0|1|3440|");
    WaitForColumn(terminal.Grid(IDC_ORDERS_GRID), OrderKey::Number, {"1001", "1002"});
}
