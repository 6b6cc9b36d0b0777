// The single-leg and combination windows.
#include <gmock/gmock.h>

#include "stopguard/quote_board/board_rules.h"
#include "tests/terminal/special_orders/special_order_test.h"

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using SingleLegWindow = SpecialOrderTest;
using CombinationWindow = SpecialOrderTest;

TEST_F(SingleLegWindow, SendsTheExchangesAttributes) {
    terminal.Ini("Config.ini", "SingleOrderWindow").SetInt("KeepWindow", 1);
    terminal.Start();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) { settings.reverseAfterSend = true; });
    Open(IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿");
    EnterOrder("cu2703", "68005", "1");
    ExpectRefusal(IDC_SINGLE_SEND, "您输入的委托价不符合最小变动价位!");

    // The running total of the second ask proposes to buy both levels.
    EnterOrder("rb2705", "9000", "1");
    ExpectRefusal(IDC_SINGLE_SEND, "委托价必须大于等于跌停板价，小于等于涨停板价！");
    window.Find(BoardCellId(BoardRow::Last - 2, BoardColumn::Total)).Click();
    EXPECT_FALSE(window.Find(IDC_ATTR_MINIMUM).IsEnabled());
    window.Find(IDC_ATTR_VALIDITY).Choose("FAK");
    window.Find(IDC_ATTR_MINIMUM).Enter("2.5");  // neither 25 nor 2
    ExpectRefusal(IDC_SINGLE_SEND, "最小数量必须为整数！");
    window.Find(IDC_ATTR_MINIMUM).Enter("5");
    window.Find(IDC_ORDER_CONTRACT).Parent().Parent().Grid().WaitForCell(2, 0, "可平：0/0");
    window.Screenshot("single_leg_window");
    window.Find(IDC_SINGLE_SEND).Click();
    terminal.Answer("rb2705");
    const std::string sent = terminal.WaitForRequests(FunctionCode::SendOrder)[0];
    EXPECT_THAT(sent, StartsWith("S|rb2705|0|0|0|115|3502|81000001|S001|0|2||"));
    EXPECT_THAT(sent, testing::EndsWith("|5|"));
    window.Find(IDC_ORDER_BUY_SELL).WaitForText("卖出");
    window.Find(IDC_ORDER_OPEN_CLOSE).WaitForText("平今");

    EnterOrder("m2705", "3000", "1");
    window.Find(IDC_ATTR_TYPE).Focus();
    terminal.Press('3');
    EXPECT_EQ(window.Find(IDC_ORDER_PRICE).Text(), "0");
    EXPECT_FALSE(window.Find(IDC_ORDER_PRICE).IsEnabled());
    ExpectRefusal(IDC_SINGLE_SEND, "触发价格不能为空!");
    window.Find(IDC_ATTR_TYPE).Choose("1-限价");
    ExpectRefusal(IDC_SINGLE_SEND, "价格不能为空!");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder), SizeIs(1));

    window.Find(IDC_ATTR_TYPE_LABEL).Click();
    EXPECT_FALSE(window.Find(IDC_ATTR_TYPE).IsEnabled());
    EXPECT_TRUE(terminal.OrderSettings().Locks(OrderWindow::SingleLeg).priceType);
    window.Find(IDC_ATTR_VALIDITY).Focus();
    terminal.Press(VK_ESCAPE);
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
    EXPECT_TRUE(terminal.Main().Find(IDC_ORDER_PRICE).IsEnabled());
}

// A price picked on the board takes the contract's default lots where its entry has them, 0 where it has none.
TEST_F(SingleLegWindow, APickedPriceTakesTheDefaultLotsOfTheContractsEntry) {
    terminal.Ini("OrderSettings.ini", "Contract1").SetText("Contract", "rb2705");
    const IniFile withLots = terminal.Ini("OrderSettings.ini", "Contract2");
    withLots.SetText("Contract", "m2705");
    withLots.SetText("DefaultLots", "4");
    terminal.Start();
    Open(IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿");
    for (const auto& [contract, lots] : {std::pair{"rb2705", "0"}, {"m2705", "4"}, {"cu2703", ""}}) {
        EnterOrder(contract, "", "");
        window.Find(BoardCellId(BoardRow::FirstBid, BoardColumn::Price)).Click();
        EXPECT_EQ(window.Find(IDC_ORDER_QUANTITY).Text(), lots) << contract;
    }
}

// The service asks after the window has handed the order over. Until the order has gone out, nothing is lost.
TEST_F(SingleLegWindow, ClosesOnlyOnceTheOrderWentOut) {
    terminal.Start();
    Open(IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿");
    EnterOrder("m2705", "3000", "1");
    const auto send = [&](int answer) {
        window.Find(IDC_SINGLE_SEND).Click();
        terminal.Answer("委托确认", answer);
    };
    const struct {
        std::string_view what;
        std::string_view refusal;  // of the gateway, or none
        int answer;
        std::string_view hint;
    } keptOpen[] = {
        {"a declined order", "", IDNO, "委托被取消"},
        {"a refused order", "资金不足", IDYES, "资金不足"},
    };
    for (const auto& [what, refusal, answer, hint] : keptOpen) {
        if (!refusal.empty()) gateway.Refuse(FunctionCode::SendOrder, refusal);
        send(answer);
        terminal.WaitForHint(hint);
        ExpectKeptOpen(what, IDC_SINGLE_SEND, {IDC_ORDER_CONTRACT, IDC_ORDER_PRICE, IDC_ORDER_QUANTITY},
                       "m2705|3000|1");
    }

    send(IDYES);
    EXPECT_TRUE(window.WaitUntilGone());
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder), SizeIs(2));  // the refused one and this one
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

TEST_F(CombinationWindow, FollowsTheSpreadButNeverASideThatNobodyQuotes) {
    terminal.Start();
    Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
    ExpectRefusal(IDC_COMBINE_SEND, "合约不能为空!");
    EnterOrder("SP m2705&m2709", "-", "2");
    ExpectRefusal(IDC_COMBINE_SEND, "价格不合法");

    const Control price = window.Find(IDC_ORDER_PRICE);
    const Control bestAsk = window.Find(BoardCellId(BoardRow::Last - 1, BoardColumn::Price));
    window.Find(IDC_ORDER_PRICE_LABEL).Click();
    gateway.SetQuote("m2705", 3000, 2999, 3002);
    ASSERT_TRUE(price.WaitForText("-47"));
    window.Screenshot("combination_window");

    window.Find(IDC_ORDER_BUY_SELL).Choose("卖出");
    EXPECT_EQ(price.Text(), "-52");

    gateway.SetQuote("m2705", 3000, 2999, 3002, 0);
    ASSERT_TRUE(terminal.WaitUntil("the ask to go", [&] { return bestAsk.Text() == "-"; }));
    bestAsk.Click();
    EXPECT_EQ(price.Text(), "");
    window.Find(IDC_ORDER_BUY_SELL).Choose("买入");
    ExpectRefusal(IDC_COMBINE_SEND, "价格不能为空!");

    price.Enter("-55");
    window.Find(IDC_COMBINE_SEND).Click();
    terminal.Answer("组合委托确认");
    const Texts sent = terminal.WaitForRequests(FunctionCode::SendCombinationOrder);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_THAT(sent[0], StartsWith("82000001|D|D001|0|2|1|2|-55|SP|0|0|0|0|0|0|m2705|m2709|"));
    terminal.WaitForHint("700001");
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

// A combination order whose reply cannot be read may be working: the trader is told to check it, not that it failed,
// and its list is queried.
TEST_F(CombinationWindow, AnOrderWhoseReplyCannotBeReadIsToBeChecked) {
    terminal.Start();
    Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
    EnterOrder("SP m2705&m2709", "-55", "2");
    gateway.RewriteReply(FunctionCode::SendCombinationOrder, 4, "?");
    const std::size_t listQueries = gateway.Received(FunctionCode::QueryCombinationOrders).size();
    window.Find(IDC_COMBINE_SEND).Click();
    terminal.Answer("组合委托确认");
    EXPECT_THAT(terminal.Answer("请查询确认是否已经发出！"), Not(HasSubstr("失败")));
    EXPECT_TRUE(terminal.WaitForHint("重新查询组合委托、委托、成交和持仓"));
    terminal.WaitUntil("the list queried", [&] {
        return gateway.Received(FunctionCode::QueryCombinationOrders).size() > listQueries;
    });
    EXPECT_THAT(gateway.Received(FunctionCode::SendCombinationOrder), SizeIs(1));
}

TEST_F(CombinationWindow, PollsWithoutAQuotationServiceAndLosesTheSideThatALegLacks) {
    terminal.WithoutQuotations();
    terminal.Start();
    Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
    EnterOrder("SP m2705&m2709", "-60", "1");
    const auto priceIn = [&](int row) { return window.Find(BoardCellId(row, BoardColumn::Price)); };
    ASSERT_TRUE(priceIn(BoardRow::Last - 1).WaitForText("-48"));

    gateway.SetQuote("m2705", 3000, 2990, 0);
    ASSERT_TRUE(priceIn(BoardRow::FirstBid).WaitForText("-61"));
    // One poll may have read the combination before the change and its legs after it.
    terminal.WaitUntil("the asks to go", [&] {
        return priceIn(BoardRow::Last - 1).Text() == "-" && priceIn(BoardRow::Last - 2).Text() == "-";
    });
}

// A combination that the trader picks in the quotation library's window comes into the input; the reports of the
// window's own contracts never do, however late they come.
TEST_F(CombinationWindow, TakesTheCombinationThatTheTraderPicksInTheQuotationLibrary) {
    terminal.Start();
    Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
    EnterOrder("SP m2705&m2709", "-60", "1");
    terminal.PickContract("Z", "SPD SR705&SR709");
    window.Find(IDC_ORDER_CONTRACT).WaitForText("SPD SR705&SR709");
    EXPECT_TRUE(window.Find(IDC_TRADE_ATTR).IsEnabled());
}

// A new combination refills the time conditions: a locked box is the mouse's again, and the keyboard still passes it by.
TEST_F(CombinationWindow, ARefillFreesALockedTimeConditionForTheMouseOnly) {
    terminal.Start();
    Open(IDC_OPEN_COMBINATION_ORDER, "交易所组合");
    EnterOrder("SP m2705&m2709", "-60", "1");
    const Control timeCondition = window.Find(IDC_TRADE_ATTR);
    ASSERT_TRUE(timeCondition.IsEnabled());
    window.Find(IDC_TRADE_ATTR_LABEL).Click();
    EXPECT_FALSE(timeCondition.IsEnabled());

    EnterOrder("SPD SR705&SR709", "50", "1");
    // The refill comes as the contract is entered. The report of the first contract, which the window made current
    // itself, may come only now, and takes nothing of what the trader has typed since.
    EXPECT_EQ(window.Find(IDC_ORDER_CONTRACT).Text(), "SPD SR705&SR709");
    EXPECT_TRUE(timeCondition.IsEnabled());
    window.Find(IDC_ORDER_QUANTITY).Focus();
    terminal.Press(VK_RETURN);
    EXPECT_TRUE(terminal.WaitUntil("the send button", [&] { return window.Find(IDC_COMBINE_SEND).HasFocus(); }));
}
