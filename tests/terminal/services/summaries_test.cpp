/*
 * Checks that the deal and order summaries regroup and filter the rows they have already loaded.
 * The fixture's constructor gives the gateway its orders and fills before a test starts the
 * terminal. Each test queries once, then switches views and filters and compares the grid's
 * columns.
 */
#include "resources/tally_ids.h"
#include "tests/terminal/driver/terminal.h"

using namespace testing;

namespace {

class Summaries : public TerminalTest {
protected:
    Summaries() {
        // The gateway numbers the orders from 1001 in the order they are sent, so moving a line
        // changes the numbers expected below.
        gateway.Ask(FunctionCode::SendOrder, "S|au2706|0|0|0|5|470|");
        // The two fills differ in price to show the average when merged: (2 × 10.00 + 3 × 10.10) /
        // 5 = 10.06.
        gateway.Fill("1001", 2, "10.00");
        gateway.Fill("1001", 3, "10.10");
        gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3450|");
        gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|4|3440|");
        gateway.Ask(FunctionCode::SendOrder, "D|m2705|1|0|0|1|2990|");
    }
};

TEST_F(Summaries, DealsAreMergedAndFilteredWithoutANewQuery) {
    constexpr int kContractKey = 1;
    const Control main = terminal.Start();
    terminal.Menu({"账户", "成交汇总"});
    const GridControl deals = terminal.Grid(IDC_FILLS_GRID);
    terminal.Find(IDC_FILLS_QUERY).Click();
    deals.WaitForRowCount(3);
    EXPECT_THAT(deals.Column(0), ElementsAre("1004", "1001", "1001"));
    main.Screenshot("deal_summary");
    // Forgets the query made above, so that the check for no deal queries covers only the view and
    // filter changes.
    gateway.ForgetReceived();

    terminal.Find(IDC_FILLS_VIEW).Choose("同合约汇总");
    ASSERT_THAT(deals.Column(kContractKey), ElementsAre("au2706", "m2705"));
    EXPECT_THAT(deals.Rows()[0].cells, ElementsAre("", "au2706", "买入", "开仓", "5", "10.06", gateway.TradingDate(), "81000001",
                                                   "", "", "", "投机", "上期所", "人民币"));

    const Control variety = terminal.Find(IDC_FILLS_VARIETY), contract = terminal.Find(IDC_FILLS_CONTRACT);
    // The contract is chosen before its variety: m2709 has to survive the narrowing of the list to
    // m, and as it has no deals the grid goes empty.
    contract.Choose("m2709");
    variety.Choose("m");
    EXPECT_THAT(contract.Entries(), ElementsAre("全部", "m2705", "m2709"));
    EXPECT_EQ(deals.RowCount(), 0);
    variety.Choose("全部");
    terminal.Find(IDC_FILLS_BUY_SELL).Choose("卖出");
    EXPECT_THAT(deals.Column(kContractKey), ElementsAre("m2705"));
    EXPECT_THAT(gateway.Received(FunctionCode::QueryDeals), IsEmpty());

    gateway.Refuse(FunctionCode::QueryDeals, "系统繁忙");
    terminal.Find(IDC_FILLS_QUERY).Click();
    // One refused query brings two boxes with the same text, and both must be answered. The row
    // shown before stays.
    terminal.Answer("系统繁忙");
    terminal.Answer("系统繁忙");
    EXPECT_EQ(deals.RowCount(), 1);

    terminal.LogInAgain();
    terminal.Menu({"账户", "成交汇总"});
    EXPECT_EQ(terminal.Grid(IDC_FILLS_GRID).RowCount(), 0);
}

TEST_F(Summaries, MergedOrdersHideTheirDetailsButTheSavedLayoutDoesNot) {
    constexpr int kQuantityKey = 5;
    const Control main = terminal.Start();
    terminal.Menu({"账户", "委托汇总"});
    const GridControl orders = terminal.Grid(IDC_ENTRIES_GRID);
    terminal.Find(IDC_ENTRIES_QUERY).Click();
    orders.WaitForRowCount(4);
    main.Screenshot("order_summary");

    const Control view = terminal.Find(IDC_ENTRIES_VIEW);
    // Only the two rb2705 orders are still unfilled, so they alone can be cancelled.
    terminal.Find(IDC_ENTRIES_CANCELLABILITY).Choose("可撤");
    // The second round shows that merging 4 and 2 into 6 and splitting them again neither loses
    // rows nor adds them up twice.
    for (int round = 0; round < 2; ++round) {
        view.Choose("明细");
        EXPECT_THAT(orders.Column(kQuantityKey), ElementsAre("4", "2"));
        view.Choose("汇总");
        EXPECT_THAT(orders.Column(kQuantityKey), ElementsAre("6"));
    }
    EXPECT_THAT(orders.Titles(), ElementsAre("合约", "状态", "买卖", "开平", "委托量", "投保", "币种"));

    // The restart comes while the merged view with its seven columns is showing. The full 18 must
    // be back afterwards.
    terminal.Restart();
    terminal.Menu({"账户", "委托汇总"});
    EXPECT_THAT(terminal.Grid(IDC_ENTRIES_GRID).Titles(), SizeIs(18));
}

}  // namespace
