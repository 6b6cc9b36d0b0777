/*
 * Drives the terminal's deal and funds tabs against the practice gateway: orders, fills, a balance
 * and a quote go in at the gateway, and the tests wait until the grids show the result. Expected
 * funds are read back from the gateway's books, while the deal sums are fixed numbers. The last
 * test checks that a configured key does not reach the control in focus.
 */
#include "bus/cells/funds_cells.h"
#include "ledgerpane/deals/deal_grid.h"
#include "tests/terminal/ledger/ledger_test.h"

using DealPage = LedgerTest;
using FundPage = LedgerTest;

TEST_F(DealPage, ListsSumsAndGroupsTheFills) {
    PlaceOrder("S|rb2705|0|0|0|5|3450|");
    gateway.Fill("1001", 1, "3440");
    Start();
    // The count of requests starts afresh here, so the single deal query expected below leaves out
    // what came before.
    gateway.ForgetReceived();
    ClickTab("查成交");
    const GridControl deals = terminal.Grid(IDC_DEALS_GRID);
    deals.WaitForRowCount(1);
    EXPECT_EQ(terminal.OrderSettings().accountPage, 1);
    gateway.Fill("1001", 3, "3448");
    // No Fill call follows for this order: it trades on arrival and brings the third row.
    PlaceOrder("J|IF2703|1|0|0|1|3899.8|");
    WaitForColumn(deals, DealKey::Price, {"3440", "3448", "3899.8"});
    EXPECT_EQ(terminal.Find(IDC_DEALS_QUANTITY).Text(), "5");
    // 1 × 3440 × 10 + 3 × 3448 × 10 + 1 × 3899.8 × 300 = 1307780, with contract multipliers of 10
    // and 300.
    EXPECT_EQ(terminal.Find(IDC_DEALS_RENMINBI).Text(), "1307780.00");
    EXPECT_EQ(terminal.Find(IDC_DEALS_DOLLARS).Text(), "0.00");
    terminal.Main().Screenshot("ledger_deals");

    terminal.Find(IDC_DEALS_GROUPED).Click();
    // The average by lots is (3440 + 3 × 3448) / 4 = 3446, so the next fill at 3446 changes only
    // the quantity, from 4 to 5.
    WaitForColumn(deals, DealKey::Price, {"3446", "3899.8"});
    gateway.Fill("1001", 1, "3446");
    WaitForColumn(deals, DealKey::Quantity, {"5", "1"});

    // The page asks once for each time that the link comes up.
    terminal.Bus(kLedgerpane, kQueryDealsCommand);
    terminal.WaitForPushes();
    EXPECT_THAT(gateway.Received(FunctionCode::QueryDeals), SizeIs(1));
    terminal.Bus(kLedgerpane, kConnectedCommand);
    ClickTab("查委托");
    ClickTab("查成交");
    terminal.WaitForRequests(FunctionCode::QueryDeals, 2);
    WaitForColumn(deals, DealKey::Quantity, {"5", "1"});
}

TEST_F(FundPage, FollowsTheBooksAndWordsTheRisk) {
    enum Column { Left = 1, Middle = 3 };
    Start();
    ClickTab("查资金");
    const GridControl funds = terminal.Grid(IDC_FUNDS_TABLE);
    funds.WaitForCell(1, Left, "1000000.00");
    EXPECT_EQ(funds.Cell(5, Middle), "正常");
    PlaceOrder("S|rb2705|0|0|0|2|3501|");
    funds.WaitForCell(1, Left, gateway.Funds()[FundsCell::Available]);
    terminal.Main().Screenshot("ledger_funds");
    terminal.Find(IDC_FUNDS_WITHDRAWABLE).Click();
    terminal.Answer("可提资金：");

    terminal.Find(IDC_FUNDS_CURRENCY).Choose("美元");
    EXPECT_NE(funds.Cell(1, Left), gateway.Funds()[FundsCell::Available]);
    // The comparisons further down need the table back in this currency.
    terminal.Find(IDC_FUNDS_CURRENCY).Choose("人民币");

    // A crash of the price leaves the account short of margin.
    gateway.SetBalance(7000);
    gateway.SetQuote("rb2705", 3400, 3399, 3401);
    // Read only after balance and quote have changed, as the cells below are compared with this
    // row.
    const GatewayRow books = gateway.Funds();
    funds.WaitForCell(1, Left, books[FundsCell::Available]);
    EXPECT_EQ(funds.TextColor(1, Left), RGB(255, 0, 0));
    // The books hold a ratio and the page a percentage: 0.5 would read 50.00%.
    EXPECT_EQ(funds.Cell(6, Middle), Format("%.2f%%", ToDouble(books[FundsCell::BrokerRisk]) * 100));
    EXPECT_EQ(funds.Cell(5, Middle), "追加");
}

TEST_F(FundPage, AShortcutOfThePageUsesUpItsKeyAlsoWithoutAnAction) {
    // Unless a shortcut takes it, F4 opens a drop-down list.
    terminal.Ini("Chordmap.ini", "Group0").SetText("4", "Ctrl+Shift+F4");
    terminal.Ini("Chordmap.ini", "Group6").SetText("6003", "F4");
    Start();
    ClickTab("查资金");
    const Control currency = terminal.Find(IDC_FUNDS_CURRENCY);
    currency.Focus();
    terminal.Press(VK_F4);
    // Gives a list time to drop down, since the check expects that nothing happens.
    terminal.Settle();
    EXPECT_FALSE(currency.Send(CB_GETDROPPEDSTATE));
}
