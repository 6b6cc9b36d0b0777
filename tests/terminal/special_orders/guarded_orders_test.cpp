// The condition and profit/loss windows.
#include <gmock/gmock.h>

#include "bus/cells/condition_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/records/messages.h"
#include "bus/records/special_order_records.h"
#include "bus/separated_text.h"
#include "tests/terminal/special_orders/special_order_test.h"
#include "winkit/dc.h"

using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

using ConditionWindow = SpecialOrderTest;
using ProfitLossWindow = SpecialOrderTest;

// Each refusal leaves the window open and the next entry cures it, so the checks meet the window's
// rules in turn: contract, price step, missing trigger price, malformed trigger price. What is
// left at the end is a complete order.
TEST_F(ConditionWindow, RefusesBadInputAndSendsWhatIsConfirmed) {
    terminal.Start();
    Open(IDC_OPEN_CONDITION_ORDER, "条件单");
    window.Find(IDC_SPECIAL_RESET).Click();
    ExpectRefusal(IDC_TERM_SEND, "合约不能为空!");
    EnterOrder("cu2703", "68005", "2");
    ExpectRefusal(IDC_TERM_SEND, "您输入的价格不符合最小变动价位!");
    EnterOrder("rb2705", "3520", "2");
    ExpectRefusal(IDC_TERM_SEND, "条件价格不能为空!");
    // The text is set directly because the field's own key handling would otherwise come between.
    // The second message empties the field again for the typing below.
    const HWND trigger = window.Find(IDC_TERM_PRICE).Handle();
    ::SendMessageA(trigger, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3,510"));  // as if pasted; it would read as 3
    ExpectRefusal(IDC_TERM_SEND, "价格不合法");
    ::SendMessageA(trigger, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));

    // From the keyboard: the ask price, three times, at or above 3510.
    window.Find(IDC_ORDER_QUANTITY).Focus();
    // Each key starts from where the one before left the focus, so the sequence cannot be
    // reordered. It has to end in the trigger price, since the digits typed next go to the focused
    // field.
    for (const int key : {VK_RETURN, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_TAB, VK_RIGHT, VK_RETURN}) {
        terminal.Press(key);
    }
    terminal.Type("3510");
    window.Screenshot("condition_window");
    // Two returns are needed from the price field before the confirmation appears.
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);
    // Declined at first, so that the same input can be sent again by the click below. The single
    // request counted afterwards proves that the declined one sent nothing.
    EXPECT_THAT(terminal.Answer("条件下单确认", IDNO),
                HasSubstr("当合约rb2705的行情卖出价，\n连续3次大于等于3510时，\n按3520价格，\n买入开仓2手。"));
    window.Find(IDC_TERM_SEND).Click();
    terminal.Answer("条件下单确认", IDYES);
    terminal.Answer("条件单号：3001");
    const Texts sent = terminal.WaitForRequests(FunctionCode::SendConditionOrder);
    ASSERT_THAT(sent, SizeIs(1));
    // The request carries what the confirmation said: 2 lots at 3520, the trigger price 3510 and
    // the 3 repetitions.
    EXPECT_THAT(sent[0], StartsWith("rb2705|S|S001|81000001|0|0|0|2|3520|2|99999|3510|0|-1|-1|0||0|3|"));
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

// A send leaves the trigger price's arrows at whole units with two decimals until the next contract gives its tick.
TEST_F(ConditionWindow, StepsTheTriggerPriceByOneAfterASend) {
    // Keeps the window open after the send, as the second step is tried on the same field.
    terminal.Ini("Config.ini", "TermWindow").SetInt("KeepWindow", 1);
    terminal.Start();
    Open(IDC_OPEN_CONDITION_ORDER, "条件单");
    EnterOrder("au2706", "480", "1");
    const Control trigger = window.Find(IDC_TERM_PRICE);
    // Enters a price and presses the right arrow once, so the returned text is the price raised by
    // one step.
    const auto stepUpFrom = [&](std::string_view price) {
        trigger.Enter(price);
        terminal.Press(VK_RIGHT);
        return trigger.Text();
    };
    // Before the send the contract's own step applies: 480 + 0.02.
    EXPECT_EQ(stepUpFrom("480"), "480.02");
    window.Find(IDC_TERM_SEND).Click();
    terminal.Answer("条件下单确认", IDYES);
    // The order is met by the current quote at once, which brings a second question. The boxes
    // come one after the other and have to be answered in this sequence.
    terminal.Answer("触发条件已经满足", IDYES);
    terminal.Answer("条件单号：3001");
    // After the send the same key gives 480 + 1, still written with two decimals.
    EXPECT_EQ(stepUpFrom("480"), "481.00");
}

// A refusal warns, and the order's number informs.
TEST_F(ConditionWindow, ItsBoxesSayWhatKindOfNewsTheyBring) {
    terminal.Start();
    Open(IDC_OPEN_CONDITION_ORDER, "条件单");
    EnterOrder("rb2705", "3520", "2");
    // Windows draws a warning yellow and news blue.
    enum class Icon { None, Warning, News };
    // Recognizes the kind of box by the colours of its icon, as they stand on the screen, then
    // takes a picture and closes the box. The next step can therefore start without a box in the
    // way.
    const auto expectIcon = [&](std::string_view text, Icon expected, const std::string& name) {
        const Control box = terminal.WaitForBox(text);
        // The pixels are read from the screen, so the box must be completely drawn before the loop
        // starts.
        terminal.Settle();
        Icon shown = Icon::None;
        for (const Control& child : box.Descendants()) {
            // The mask cuts the style down to the kind of static control, so other style bits do
            // not keep an icon from being found.
            if ((::GetWindowLongA(child.Handle(), GWL_STYLE) & SS_TYPEMASK) != SS_ICON || !child.IsVisible()) continue;
            const CRect icon = child.Rect();
            for (int x = icon.left; x < icon.right; ++x) {
                for (int y = icon.top; y < icon.bottom; ++y) {
                    const COLORREF color = CClientDC().GetPixel({x, y});
                    // Yellow means much red and green with little blue, as in (255, 200, 0). It
                    // replaces a News found earlier, so a warning wins wherever its pixels lie.
                    if (GetRValue(color) > 200 && GetGValue(color) > 150 && GetBValue(color) < 80)
                        shown = Icon::Warning;
                    // Blue counts only while nothing has been found: (0, 120, 215) gives News, but
                    // never turns a Warning back.
                    if (GetBValue(color) > 150 && GetRValue(color) < 100 && shown == Icon::None) shown = Icon::News;
                }
            }
        }
        EXPECT_EQ(shown, expected) << text;
        terminal.Screenshot(name);
        terminal.Answer(box, IDOK);
    };
    window.Find(IDC_TERM_SEND).Click();
    expectIcon("条件价格不能为空!", Icon::Warning, "condition_refusal_box");
    window.Find(IDC_TERM_PRICE).Enter("3510");
    window.Find(IDC_TERM_SEND).Click();
    terminal.Answer("条件下单确认", IDYES);
    terminal.Answer("触发条件已经满足", IDYES);
    expectIcon("条件单号：3001", Icon::News, "condition_sent_box");
}

TEST_F(ProfitLossWindow, SendsTheOpeningOrderAndThenItsGuard) {
    terminal.Start();
    Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
    // The refusals below are gone through in one open window. Every entry cures one of them and
    // leads to the next, until the order can be sent.
    window.Find(IDC_WINDOW_DEPTH).SetChecked(true);
    EnterOrder("m2705", "0", "1");
    EXPECT_FALSE(window.Find(IDC_ORDER_OPEN_CLOSE).IsEnabled());
    // The quantities' lines are the window's only grid.
    EXPECT_TRUE(terminal.WaitUntil("the available lots", [&] {
        // The label alone, "可用： ", means that the number has not arrived. A line such as "可用：12 "
        // ends the wait.
        const std::string line = window.Grid().Cell(0, 0);
        return line.starts_with("可用：") && line.ends_with(" ") && line != "可用： ";
    }));
    window.Find(IDC_LEVELS_BASE).Choose("委托价");
    // With price 0 there is no entered price from which the levels could be measured, so this base
    // is refused. Entering 3000 lifts the objection.
    ExpectRefusal(IDC_WIN_LOSS_SEND, "委托价以0价格发出时必须按成交价偏移设置！");
    window.Find(IDC_ORDER_PRICE).Enter("3000");
    ExpectRefusal(IDC_WIN_LOSS_SEND, "请勾选止损或止盈价差！");
    window.Find(IDC_LEVELS_STOP_ON).SetChecked(true);
    ExpectRefusal(IDC_WIN_LOSS_SEND, "止损价不能为空!");
    window.Find(IDC_LEVELS_STOP).Enter("10");
    window.Find(IDC_LEVELS_TAKE_ON).SetChecked(true);
    // The spread is added to the entered price before the check: 3000 + 151 = 3151 lies above the
    // upper limit, while 3000 + 20 = 3020 is accepted.
    window.Find(IDC_LEVELS_TAKE).Enter("151");
    ExpectRefusal(IDC_WIN_LOSS_SEND, "止盈价必须大于等于跌停板价，小于等于涨停板价！");
    window.Find(IDC_LEVELS_TAKE).Enter("20");
    window.Screenshot("profit_loss_window");
    window.Find(IDC_WIN_LOSS_SEND).Click();
    terminal.Answer("m2705");

    // The guard follows the opening order, so its row is the last thing to appear. Once it is
    // there, the orders received can be counted.
    ASSERT_TRUE(terminal.WaitUntil("the guard", [&] { return !terminal.Table(kProfitLossOrderTable).empty(); }));
    const Texts orders = gateway.ReceivedItems(FunctionCode::SendOrder);
    ASSERT_THAT(orders, SizeIs(1));
    EXPECT_THAT(orders[0], StartsWith("D|m2705|0|0|0|1|3000|"));
    const Row guard = terminal.Table(kProfitLossOrderTable)[0];
    // The spreads have become prices by now: 3000 - 10 = 2990 for the stop and 3000 + 20 = 3020
    // for the profit.
    EXPECT_EQ(ToDouble(guard[ProfitLossCell::StopLoss]), 2990);
    EXPECT_EQ(ToDouble(guard[ProfitLossCell::TakeProfit]), 3020);
    EXPECT_EQ(guard[ProfitLossCell::PriceBase], "0");
    EXPECT_TRUE(terminal.WaitForLog("委托类型=, 盈损委托m2705, 0, 0, 0, 委托价=3000, 手数=1, 成交价偏移标记=0, "
                                    "条件单触发价格类型="));
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

// The service asks after the window has handed the order over. Until the order has gone out, nothing is lost.
TEST_F(ProfitLossWindow, ClosesOnlyOnceTheOrderWentOut) {
    terminal.Start();
    Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
    EnterOrder("m2705", "3000", "1");
    window.Find(IDC_LEVELS_STOP_ON).SetChecked(true);
    window.Find(IDC_LEVELS_STOP).Enter("10");
    // Clicks the send button and gives the confirmation the chosen answer. What follows differs
    // from case to case and is left to the caller.
    const auto send = [&](int answer) {
        window.Find(IDC_WIN_LOSS_SEND).Click();
        terminal.Answer("委托确认", answer);
    };
    // Checks after a failed send that the window still holds what was typed: contract, price and
    // stop spread.
    const auto expectKept = [&](std::string_view what) {
        ExpectKeptOpen(what, IDC_WIN_LOSS_SEND, {IDC_ORDER_CONTRACT, IDC_ORDER_PRICE, IDC_LEVELS_STOP},
                       "m2705|3000|10");
    };

    // The two failures that keep the window open must come first, because the third send closes
    // it.
    send(IDNO);
    terminal.WaitForHint("委托被取消");
    expectKept("a declined order");
    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    send(IDYES);
    terminal.WaitForHint("资金不足");
    expectKept("a refused order");
    // No opening order has gone out so far, so no guard may have been asked for either.
    EXPECT_THAT(gateway.Received(FunctionCode::PlaceProfitLossOrder), testing::IsEmpty());

    // The opening order is out although its guard is not: sending the window again would open twice.
    gateway.Refuse(FunctionCode::PlaceProfitLossOrder, "盈损单已满");
    send(IDYES);
    window.WaitUntilGone();
    terminal.WaitForHint("盈损单已满");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder), SizeIs(2));  // the refused one and this one
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

TEST_F(ProfitLossWindow, OffersTheDefaultsOfTheContract) {
    const IniFile defaults = terminal.Ini("OrderSettings.ini", "Contract1");
    defaults.SetText("Contract", "au2706");
    defaults.SetText("StopLossSpread", "1.5");
    defaults.SetText("CloseOffset", "0.04");
    terminal.Start();
    Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
    // Ticked before the contract is entered, to show that a contract without a profit spread of
    // its own clears the box again.
    window.Find(IDC_LEVELS_TAKE_ON).SetChecked(true);
    EnterOrder("au2706", "480", "1");
    EXPECT_FALSE(window.Find(IDC_LEVELS_TAKE_ON).IsChecked());
    EXPECT_EQ(window.Find(IDC_LEVELS_OFFSET).Text(), "0.04");
    // Unticking empties the field, and ticking it again brings the default back. The entry 1.5 is
    // shown with the contract's two decimals as 1.50.
    for (const bool on : {true, false, true}) {
        window.Find(IDC_LEVELS_STOP_ON).SetChecked(on);
        EXPECT_EQ(window.Find(IDC_LEVELS_STOP).Text(), on ? "1.50" : "");
    }
}

TEST_F(ProfitLossWindow, OpensForAnOfferedOrderAndSendsACloseAsAPlainOne) {
    // The five lots held are what the closing orders of 2 lots below draw on.
    gateway.AddPosition("m2705", PracticeGateway::Side::Buy, 5, 0, 3000);
    terminal.Ini("Config.ini", "WinLossWindow").SetInt("KeepWindow", 1);
    terminal.Start();
    const OrderInputRecord close{.contract = "m2705",
                                 .buySell = "1",
                                 .openClose = "1",
                                 .hedge = "0",
                                 .price = "0",
                                 .quantity = "2",
                                 .fieldMask = OrderField::AllButTradingCode};
    // The message opens the window by itself, without the fixture's Open, so window has to be set
    // by hand on the next line.
    terminal.Bus(kStopguard, "_SetOrderInput", {}, BytesOf(close));
    window = terminal.Window("盈损单");
    EXPECT_FALSE(window.Find(IDC_WIN_LOSS_ON).IsChecked());

    // The price base of an earlier guarded order does not stand in the way of a plain order at market.
    window.Find(IDC_WIN_LOSS_ON).SetChecked(true);
    // A guarded order at price 0 is refused under this base. The close offered next must switch
    // the guard off again, or the send would meet that refusal.
    window.Find(IDC_LEVELS_BASE).Choose("委托价");
    terminal.Bus(kStopguard, "_SetOrderInput", {}, BytesOf(close));
    window.Find(IDC_WIN_LOSS_SEND).Click();
    terminal.Answer("m2705");
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::SendOrder)[0], StartsWith("D|m2705|1|1|0|2|0|"));

    gateway.SpoilReply(FunctionCode::SendOrder, PracticeGateway::Fault::Hold);
    // Waits until the first send is finished and its button usable again, before the next order is
    // sent from the same window.
    terminal.WaitUntil("the reply", [&] { return window.Find(IDC_WIN_LOSS_SEND).IsEnabled(); });
    window.Find(IDC_WIN_LOSS_MARKET).Click();
    terminal.Answer("m2705");
    // Index 1 is the second request, as the plain order above was the first. The market button
    // sends the same 2 lots with price 0.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::SendOrder, 2)[1], HasSubstr("|2|0|82000001|D001|1|2|"));
    // While the reply is held the button stays disabled, so a second click cannot send the order
    // twice. The release makes it usable again.
    EXPECT_FALSE(window.Find(IDC_WIN_LOSS_MARKET).IsEnabled());
    gateway.Release();
    terminal.WaitUntil("the reply", [&] { return window.Find(IDC_WIN_LOSS_MARKET).IsEnabled(); });

    gateway.Refuse(FunctionCode::PlacePreOrder, "预埋已满");
    window.Find(IDC_WIN_LOSS_PRE_ORDER).Click();
    terminal.WaitForHint("预埋已满");
    // The reader's word stands alone, as an order result. The news of a link may come after it, at any time.
    terminal.Settle();
    const std::vector<std::string> hints = SplitLines(terminal.Hints());
    const auto told = std::ranges::find_if(
        hints, [](const std::string& line) { return line.ends_with("-预埋下单时未成功：预埋已满"); });
    // The line before the text holds the hint's type, so the text must be found and must not be
    // the first line. Otherwise told - 1 would point outside the list.
    ASSERT_TRUE(told != hints.end() && told != hints.begin());
    EXPECT_EQ(*(told - 1), std::to_string(static_cast<int>(HintType::OrderResult)));
    window.Screenshot("profit_loss_plain");
}

TEST_F(ConditionWindow, ChangesTheOrderThatItIsGivenWhateverIsLocked) {
    terminal.Start();
    // Contract, side and quantity are locked, yet the order to be changed must still fill all
    // three. The request at the end shows that it did.
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) {
        settings.Locks(OrderWindow::Condition) = {.contract = true, .buySell = true, .quantity = true};
    });
    // A price type that the box does not know leaves it as the trader set it.
    Open(IDC_OPEN_CONDITION_ORDER, "条件单");
    // Set by hand first: the record's unknown type "7" has to leave this choice standing, and the
    // known "1" sent afterwards replaces it.
    window.Find(IDC_TERM_WATCHED).Choose("卖出价");
    ConditionModifyRecord record{
        .order = {"S", "S001", "81000001", "rb2705", "1", "0", "0", "3400", "4", "", OrderField::All},
        .number = "3001",
        .watchedPrice = "7",
        .lessOrEqualPrice = "3410.00",
        .greaterOrEqualPrice = "0",
        .triggerCount = "2"};
    SendByAddress("_ModifyTermOdd", BytesOf(record));
    EXPECT_EQ(window.Find(IDC_TERM_WATCHED).Text(), "卖出价");
    CopyText(record.watchedPrice, "1");
    SendByAddress("_ModifyTermOdd", BytesOf(record));
    EXPECT_EQ(window.Find(IDC_TERM_SEND).Text(), "修改条件单：3001");
    // Another order is offered in the middle of the change. The request below still names rb2705
    // and 3400, so neither its contract nor its price may get in.
    const OrderInputRecord other{.contract = "m2705", .price = "3000", .fieldMask = OrderField::Price};
    terminal.Bus(kStopguard, "_SetOrderInput", {}, BytesOf(other));
    window.Find(IDC_TERM_SEND).Click();
    terminal.Answer("修改条件单确认", IDYES);
    // Only the lower trigger is set, so 3410 stands in its place and the other stays 0. The number
    // 3001 ties the request to the order being changed.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::ModifyConditionOrder)[0],
                StartsWith("rb2705|S|S001|81000001|1|0|0|4|3400|1|3410|0|0|-1|-1|0||3001|2|"));
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
}

TEST_F(ProfitLossWindow, ChangesLevelsAndForgetsAChangeThatWasAbandoned) {
    terminal.Start();
    WinLossModifyRecord record{
        .order = {"D", "D001", "82000001", "m2705", "0", "0", "0", "3000", "1", "", OrderField::All},
        .number = "4001",
        .priceBase = "0",
        .triggerPriceType = "1",
        .takeProfit = "0",
        .stopLoss = "2990",
        .closeMethod = "0",
        .state = "2",
        .triggerCount = "3"};
    // Begins a change and hides the window before anything is sent. Opened again, it must offer a
    // new order, with the usual button text and a price that is not locked.
    SendByAddress("_ModifyYSOrder", BytesOf(record));
    terminal.Bus(kStopguard, "_HideWindow");
    Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
    EXPECT_EQ(window.Find(IDC_WIN_LOSS_SEND).Text(), "下盈损单");
    EXPECT_TRUE(window.Find(IDC_ORDER_PRICE_LABEL).IsEnabled());

    CopyText(record.triggerPriceType, "0");
    SendByAddress("_ModifyYSOrder", BytesOf(record));
    // The record holds the stop as a price, while the window shows its distance from the order's
    // price: 3000 - 2990 = 10.
    EXPECT_EQ(window.Find(IDC_LEVELS_STOP).Text(), "10");
    // The record has no profit level, and neither that level nor the price base can be altered in
    // this change.
    EXPECT_FALSE(window.Find(IDC_LEVELS_TAKE_ON).IsEnabled() || window.Find(IDC_LEVELS_BASE).IsEnabled());
    // The way back turns the distance into a price again: 3000 - 15 = 2985, which is what the
    // request carries.
    window.Find(IDC_LEVELS_STOP).Enter("15");
    window.Find(IDC_WIN_LOSS_SEND).Click();
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::ModifyProfitLossOrder)[0],
                StartsWith("4001|2985||0|0|0|0|3|0|"));
    EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);

    // A close method that the box does not know is taken for the last price.
    CopyText(record.closeMethod, "5");
    CopyText(record.closeOffset, "2");
    // The record still holds the stop 2990, as only the window's copy was changed to 15. The
    // second request therefore sends 2990 again.
    SendByAddress("_ModifyYSOrder", BytesOf(record));
    EXPECT_EQ(window.Find(IDC_LEVELS_METHOD).Text(), "加减最新价");
    window.Find(IDC_WIN_LOSS_SEND).Click();
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::ModifyProfitLossOrder, 2)[1],
                StartsWith("4001|2990||2|2|0|0|3|0|"));
}
