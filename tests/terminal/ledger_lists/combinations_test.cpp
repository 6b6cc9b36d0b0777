/*
 * Checks the account window's three pages for combinations: orders, positions and contracts. A
 * fixture fixes the quote of one leg, so that the spread's bid of 12 and offer of 16 give the
 * expected prices. Orders are placed straight at the gateway or by the page's quick close, and the
 * grids must follow the pushes. The pages also hand an order to the combination window, whose
 * fields are read back and which is closed again after each check.
 */
#include "ledgerpane/combinations/combo_contract_page.h"
#include "ledgerpane/combinations/combo_order_grid.h"
#include "ledgerpane/combinations/combo_position_page.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class CombinationPages : public LedgerTest {
protected:
    static constexpr const char* kSpread = "SP m2705&m2709";

    // The spread is bid 12 and offered at 16.
    CombinationPages() { gateway.SetQuote("m2705", 3064, 3063, 3065); }

    // Two lots that rest below the market. The first order gets the number 700001.
    void PlaceSpread() {
        // Two lots at 5, under the bid of 12, so the order stays working until a test fills or
        // cancels it.
        gateway.Ask(FunctionCode::SendCombinationOrder, "82000001|D|D001|0|2|1|2|5|SP|0|0|0|0|0|0|m2705|m2709|||");
    }

    // Waits until the combination window shows the order.
    void ExpectPrepared(std::string_view side, std::string_view price, std::string_view lots) {
        const Control window = terminal.Window("组合");
        const auto shown = [&] {
            return Texts{window.Find(IDC_ORDER_CONTRACT).Text(), window.Find(IDC_ORDER_BUY_SELL).Text(),
                         window.Find(IDC_ORDER_PRICE).Text(), window.Find(IDC_ORDER_QUANTITY).Text()};
        };
        const auto expected = ElementsAre(kSpread, HasSubstr(std::string(side)), price, lots);
        // The fields are read again at each check, because the window may still be filling them.
        // The comparison after the wait is there to report which field differs.
        terminal.WaitUntil("the order in the combination window", [&] { return testing::Matches(expected)(shown()); });
        EXPECT_THAT(shown(), expected);
        window.Close();
        window.WaitUntilGone();
    }
};

TEST_F(CombinationPages, OrdersFollowPushesAndAreCancelled) {
    for (int order = 0; order < 5; ++order) PlaceSpread();
    Start();
    ClickTab("查组合委托");
    const GridControl orders = terminal.Grid(IDC_COMBO_ORDERS_GRID);
    WaitForColumn(orders, ComboOrderKey::Number, {"700001", "700002", "700003", "700004", "700005"});

    // What is pushed between a query and its reply is neither doubled nor lost.
    gateway.SpoilReply(FunctionCode::QueryCombinationOrders, PracticeGateway::Fault::Hold);
    gateway.ForgetReceived();
    orders.Focus();
    terminal.Press(VK_F8);
    terminal.WaitForRequests(FunctionCode::QueryCombinationOrders);
    gateway.Ask(FunctionCode::CancelCombinationOrder, "D001|D901|700005|2|");
    PlaceSpread();
    // The query has emptied the grid, so until its reply comes it shows what was pushed meanwhile:
    // the cancelled 700005 and the new 700006. The reply then has to merge with these two into six
    // rows.
    WaitForColumn(orders, ComboOrderKey::Number, {"700005", "700006"});
    gateway.Release();
    orders.WaitForRowCount(6);
    terminal.Find(IDC_COMBO_ORDERS_CANCELLABLE).Click();
    orders.WaitForRowCount(5);

    orders.ClickCell(0, ComboOrderKey::Number);
    gateway.Fill("700001", 2);
    // The filled order moves from row 0 to the end, and the cursor goes with it. It stays in the
    // view of cancellable orders, although it can no longer be cancelled.
    orders.WaitForCell(4, ComboOrderKey::Status, "全部成交");
    EXPECT_EQ(orders.CursorRow(), 4);
    EXPECT_EQ(orders.Cell(4, ComboOrderKey::LegsBuySell), "买入卖出");
    terminal.Main().Screenshot("ledger_combination_orders");
    orders.DoubleClickCell(4, ComboOrderKey::Legs);
    terminal.Answer("此委托单不可撤!");

    orders.DoubleClickCell(0, ComboOrderKey::Legs);
    terminal.Answer("待撤组合委托单号: 700002");
    orders.WaitForCell(0, ComboOrderKey::Status, "已经撤销");
    orders.ClickCell(0, ComboOrderKey::Number);
    orders.ClickCell(1, ComboOrderKey::Number, VK_SHIFT);
    ChooseFromMenu(orders, 1, "撤单");
    // Both rows are selected, but 700002 is already cancelled, so the box names 700003 alone.
    terminal.Answer("待撤组合委托单号:  700003, \n");
    orders.WaitForCell(1, ComboOrderKey::Status, "已经撤销");
    terminal.Find(IDC_COMBO_ORDERS_CANCEL_ALL).Click();
    terminal.Answer("全部撤单确认", IDYES);
    WaitForColumn(orders, ComboOrderKey::Status, {"已经撤销", "已经撤销", "已经撤销", "已经撤销", "全部成交"});
    // Each working order is cancelled once: 700002 by double click, 700003 by menu, and 700004 and
    // 700006 together. The cancel of 700005 was asked at the gateway directly and is not in this
    // record.
    EXPECT_THAT(
        gateway.ReceivedItems(FunctionCode::CancelCombinationOrder),
        ElementsAre(HasSubstr("D001|D901|700002|"), HasSubstr("700003"), HasSubstr("700004"), HasSubstr("700006")));

    orders.Focus();
    terminal.Press('K', VK_CONTROL);
    terminal.Answer("全部撤单确认", IDYES);
    terminal.Answer("没有可撤的委托单");
    terminal.Find(IDC_COMBO_ORDERS_FINISHED).Click();
    orders.WaitForRowCount(6);

    // A working order that the view leaves out is told of, and not cancelled.
    PlaceSpread();
    // A pushed order is shown even in the view of finished ones, which makes seven rows. Choosing
    // the view again applies its filter and leaves the order out.
    orders.WaitForRowCount(7);
    terminal.Find(IDC_COMBO_ORDERS_FINISHED).Click();
    orders.WaitForRowCount(6);
    terminal.Find(IDC_COMBO_ORDERS_CANCEL_ALL).Click();
    terminal.Answer("全部撤单确认", IDYES);
    terminal.Answer("当前视图隐藏了1笔可撤的委托单，未撤单。");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::CancelCombinationOrder), SizeIs(4));
}

TEST_F(CombinationPages, AQuickCloseGoesOutAtTheBidOrNotAtAll) {
    gateway.AddPosition(kSpread, Side::Buy, 2, 0, 10);
    Start();
    ClickTab("查组合持仓");
    const GridControl positions = terminal.Grid(IDC_COMBO_POSITIONS_GRID);
    const Control quickClose = terminal.Find(IDC_COMBO_POSITIONS_CLOSE);
    WaitForColumn(positions, ComboPositionKey::BuyLots, {"2"});
    quickClose.Click();
    terminal.Answer("没有选中有效的持仓记录！");

    positions.ClickCell(0, ComboPositionKey::Code);
    terminal.Main().Screenshot("ledger_combination_positions");
    // The quick close needs a fresh quote for its price. Both without a quote and without a price
    // on the other side it stops with a box.
    gateway.Refuse(FunctionCode::QueryQuote, "无行情", PracticeGateway::kForEver);
    quickClose.Click();
    terminal.Answer("查询行情失败！");
    gateway.ClearFaults();
    gateway.SetQuote("m2705", 3064, 3063, 3065, 0);
    quickClose.Click();
    terminal.Answer("没有对手价");

    gateway.SetQuote("m2705", 3064, 3063, 3065);
    positions.Focus();
    terminal.Press('P', VK_CONTROL);
    terminal.WaitForRequests(FunctionCode::SendCombinationOrder);
    ClickTab("查组合委托");
    const GridControl orders = terminal.Grid(IDC_COMBO_ORDERS_GRID);
    WaitForColumn(orders, ComboOrderKey::Status, {"全部成交"});
    EXPECT_EQ(orders.Cell(0, ComboOrderKey::Price), "12.00");
    // The position is long, so it is sold at the bid of 12 for its two lots. The single entry also
    // shows that the three attempts before it sent nothing.
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendCombinationOrder),
                ElementsAre(StartsWith("82000001|D|D001|0|2|1|2|12|SP|0|0|0|1|1|0|m2705|m2709|")));
}

TEST_F(CombinationPages, EachPageFillsTheCombinationWindow) {
    gateway.AddPosition(kSpread, Side::Buy, 2, 1, 10);
    PlaceSpread();
    Start();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) {
        settings.fixedPriceTicks = 2;
        settings.FollowPrice(OrderWindow::Combination) = 0;
    });
    PressTabKey(PageKind::CombinationOrders);
    ChooseFromMenu(terminal.Grid(IDC_COMBO_ORDERS_GRID), 0, "钓鱼下单");
    // A buy is priced at the offer plus the two fixed ticks: 16 + 2 = 18.
    ExpectPrepared("买入", "18", "2");

    PressTabKey(PageKind::CombinationPositions);
    const GridControl positions = terminal.Grid(IDC_COMBO_POSITIONS_GRID);
    positions.DoubleClickCell(0, ComboPositionKey::TodayBuyLots);
    // Closing a long position sells at the bid less the ticks, 12 - 2 = 10, and the clicked column
    // limits the order to today's one lot.
    ExpectPrepared("卖出", "10", "1");
    gateway.Refuse(FunctionCode::QueryQuote, "无行情", PracticeGateway::kForEver);
    positions.DoubleClickCell(0, ComboPositionKey::BuyLots);
    // Without a quote the window still opens, with the price left empty. The whole position is 2 +
    // 1 = 3 lots.
    ExpectPrepared("卖出", "", "3");
    gateway.ClearFaults();

    PressTabKey(PageKind::CombinationContracts);
    const GridControl contracts = terminal.Grid(IDC_COMBO_CONTRACTS_GRID);
    contracts.WaitForRowCount(2);
    terminal.Main().Screenshot("ledger_combination_contracts");
    const Control filter = terminal.Find(IDC_COMBO_CONTRACTS_EXCHANGE);
    EXPECT_THAT(filter.Entries(), ElementsAre("全部", "大商所", "郑商所"));
    filter.Choose("大商所");
    WaitForColumn(contracts, ComboContractKey::Code, {kSpread});
    contracts.DoubleClickCell(0, ComboContractKey::Code);
    // A contract has no position behind it, so the lots stay empty for the trader to fill in.
    ExpectPrepared("买入", "18", "");

    // A window that follows the price gets the other side's, without the ticks.
    terminal.ChangeOrderSettings(
        [](OrderConfigParam& settings) { settings.FollowPrice(OrderWindow::Combination) = 1; });
    PressTabKey(PageKind::CombinationOrders);
    ChooseFromMenu(terminal.Grid(IDC_COMBO_ORDERS_GRID), 0, "钓鱼下单");
    ExpectPrepared("买入", "16", "2");
    PressTabKey(PageKind::CombinationPositions);
    positions.DoubleClickCell(0, ComboPositionKey::TodayBuyLots);
    // The sell now takes the bid of 12 as it is, where the fixed ticks gave 10 before.
    ExpectPrepared("卖出", "12", "1");
}
