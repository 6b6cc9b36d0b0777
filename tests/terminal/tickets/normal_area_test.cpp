/*
 * Drives the plain order area of a running terminal against a practice gateway. A test writes its
 * settings to the ini files before `Start`, keeps the main window in `window`, fills the fields,
 * and compares what the area shows with what the gateway received. `Shown` reads as contract,
 * side, hedge, open/close, then price x lots, so "rb2705 买入 投机 开仓 3490x2" is two lots at 3490.
 * Replies to be refused, held or damaged are arranged before the click that asks for them.
 */
#include "bus/cells/order_cells.h"
#include "bus/records/global_tables.h"
#include "frame/main_window/command_line_order.h"
#include "ledgerpane/orders/order_grid.h"
#include "requests/reply.h"
#include "resources/frame_ids.h"
#include "resources/ledgerpane_ids.h"
#include "tests/terminal/tickets/ticket_fixture.h"

using NormalArea = TicketTest;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Uses no mouse until the order is out. The configured field order turns the fields round, so both
// the layout and the path of the caret have to follow the setting.
TEST_F(NormalArea, TheKeyboardAloneEntersAnOrderInTheConfiguredFieldOrder) {
    terminal.Ini("OrderSettings.ini", "Input").SetText("FieldOrder", "Quantity,Price,OpenClose,BuySell");
    terminal.Ini("OrderSettings.ini", "VarietyKeys").SetText("Key1", "7,au2706,黄金");
    terminal.Ini("OrderSettings.ini", "VarietyKeys").SetText("Key2", "8,m27,豆粕");
    gateway.AddPosition("au2706", PracticeGateway::Side::Buy, 1, 5, 480);
    window = terminal.Start();
    EXPECT_LT(Field(IDC_ORDER_QUANTITY).Rect().top, Field(IDC_ORDER_PRICE).Rect().top);
    EXPECT_LT(Field(IDC_ORDER_OPEN_CLOSE).Rect().top, Field(IDC_ORDER_BUY_SELL).Rect().top);
    WaitForHintLine(0, "7：au2706<黄金>");

    // One digit in the contract box stands for the whole contract of `Key1`, and the caret goes on
    // to the quantity, the first field in the configured order.
    terminal.Type("7");
    ASSERT_TRUE(terminal.WaitUntil("the caret to move on", [&] { return Field(IDC_ORDER_QUANTITY).HasFocus(); }));
    terminal.Type("2");
    // Right raises the 2 just typed to 3 lots, and Enter moves on to the price.
    for (const UINT key : {VK_RIGHT, VK_RETURN}) terminal.Press(key);
    terminal.Type("481.1");
    // Left lowers 481.1 by one tick of 0.02 to 481.08. Down moves on to open/close, where 3
    // selects 平今, and after Tab 2 selects 卖出.
    for (const UINT key : {VK_LEFT, VK_DOWN, VK_NUMPAD3, VK_TAB, VK_NUMPAD2}) terminal.Press(key);
    ASSERT_TRUE(Shows("au2706 卖出 投机 平今 481.08x3"));
    // The position was added as 1 and 5 lots: 6 can be closed, and 5 of them are today's.
    WaitForHintLine(2, "可平/今：6/5");
    // The first Enter only brings the focus to the order button; it takes a second one to send.
    terminal.Press(VK_RETURN);
    EXPECT_TRUE(Field(IDC_PLAIN_ORDER).HasFocus());
    terminal.Press(VK_RETURN);
    EXPECT_THAT(LastSent(1), StartsWith("S|au2706|1|2|0|3|481.08|81000001|S001|0|0|"));

    // The caret is back in the contract box, whose text the next contract replaces. Only a contract lets it go on.
    WaitUntilEnabled(IDC_PLAIN_ORDER);
    // `Key2` holds only the beginning of a contract, "m27". Enter must keep the caret in the box
    // until "09" completes it to m2709.
    terminal.Type("8");
    terminal.Press(VK_RETURN);
    EXPECT_TRUE(Field(IDC_ORDER_CONTRACT).HasFocus());
    terminal.Type("09");
    terminal.Press(VK_RETURN);
    EXPECT_EQ(Field(IDC_ORDER_CONTRACT).Text(), "m2709");
    // The list follows the contract: 平今, used for au2706 above, is not offered for m2709.
    EXPECT_EQ(Field(IDC_ORDER_OPEN_CLOSE).Entries(), (Texts{"开仓", "平仓"}));

    Field(IDC_PLAIN_ORDER).Focus();
    for (const int id :
         {IDC_PLAIN_RESET, IDC_PLAIN_OPEN_TRIGGER, IDC_PLAIN_PRE_ORDER, IDC_PLAIN_MARKET, IDC_ORDER_CONTRACT}) {
        terminal.Press(VK_TAB);
        EXPECT_TRUE(Field(id).HasFocus()) << id;
    }
    // Walking through the buttons with Tab must not press one of them, so the count stays at the
    // order sent above.
    EXPECT_EQ(SentCount(), 1u);
}

TEST_F(NormalArea, QuantitiesAreAskedAfreshAfterAVisitToAnotherProgram) {
    gateway.AddPosition("au2706", PracticeGateway::Side::Buy, 1, 5, 480);
    gateway.SetQuote("au2706", 480, 479.98, 480.02);
    window = terminal.Start();
    CheckQuantitiesAfterAVisitToAnotherProgram();
}

// First the refusals, which must send nothing, then a limit and a market order whose replies are
// held back so that the time between click and reply can be examined.
TEST_F(NormalArea, AnOrderIsCheckedAndGoesOutOnce) {
    terminal.Ini("OrderSettings.ini", "Input").SetInt("ReverseAfterSend", 1);
    window = terminal.Start();
    const Control order = Field(IDC_PLAIN_ORDER);
    // Each refusal must come from the right check. The empty row fails on its contract before
    // price and lots are looked at. "if2703" gets as far as the price, where 3.5 is no multiple of
    // the 0.2 tick. 2.5 lots are refused with the same words as 0.
    const struct {
        const char *contract, *price, *lots, *refusal;
    } faults[] = {{"", "", "", "合约不能为空!"},
                  {"xx", "1", "1", "合约不合法!"},
                  {"if2703", "3.5", "1", "您输入的价格不符合最小变动价位!"},
                  {"rb2705", "3490.5", "1", "您输入的价格不符合最小变动价位!"},
                  {"IF2703", "3900.2", "0", "手数不能为空或零!"},
                  {"rb2705", "3490", "2.5", "手数不能为空或零!"}};
    for (const auto& [contract, price, lots, refusal] : faults) {
        EnterOrder(contract, price, lots);
        order.Click();
        terminal.Answer(refusal);
    }
    EXPECT_EQ(SentCount(), 0u);

    // A whole tick takes a point, but the price keeps its size.
    EnterOrder("rb2705", "3490.0", "2");
    EXPECT_EQ(Shown(), "rb2705 买入 投机 开仓 3490.0x2");
    EnterOrder("rb2705", "3490", "2");
    // Holding the reply keeps the order pending until `Release`, which gives the checks of the
    // disabled button a steady state.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    order.Click();
    EXPECT_THAT(LastSent(1), StartsWith("S|rb2705|0|0|0|2|3490|81000001|S001|0|0|"));
    terminal.WaitForLog("操作：普通下单区普通委托。");
    EXPECT_FALSE(order.IsEnabled());
    // A disabled button takes no clicks, but its parent can still receive the command. Sending it
    // directly shows that the handler itself refuses a second order while one is pending; the
    // count at the end would reveal it.
    order.Parent().Send(WM_COMMAND, IDC_PLAIN_ORDER, reinterpret_cast<LPARAM>(order.Handle()));
    gateway.Release();
    WaitUntilEnabled(IDC_PLAIN_ORDER);
    // `ReverseAfterSend` prepares the way out of the position just opened: 买入 开仓 becomes 卖出 平今
    // here, and 卖出 平仓 for m2705 below. Contract, price and lots stay.
    EXPECT_EQ(Shown(), "rb2705 卖出 投机 平今 3490x2");

    Field(IDC_PLAIN_RESET).Click();
    EXPECT_EQ(Shown(), " 买入 投机 开仓 x");

    // A market order needs no price: the empty field goes out as 0, after the 1 lot.
    EnterOrder("m2705", "", "1");
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    Field(IDC_PLAIN_MARKET).Click();
    EXPECT_THAT(LastSent(2), StartsWith("D|m2705|0|0|0|1|0|82000001|D001|1|2|"));
    // One pending order blocks both buttons, not only the one that was pressed.
    EXPECT_FALSE(order.IsEnabled() || Field(IDC_PLAIN_MARKET).IsEnabled());
    gateway.Release();
    WaitUntilEnabled(IDC_PLAIN_MARKET);
    EXPECT_EQ(Shown(), "m2705 卖出 投机 平仓 x1");
    EXPECT_EQ(SentCount(), 2u);
}

// The setting clears price and lots after a send. Two refusals must leave them alone, and only the
// accepted pre-order may clear them.
TEST_F(NormalArea, OnlyWhatWentOutChangesTheInput) {
    terminal.Ini("OrderSettings.ini", "Input").SetText("AfterSend", "ResetQuantityAndPrice");
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("ShowResultBox", 1);
    window = terminal.Start();
    EnterOrder("rb2705", "3490", "2");

    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    Field(IDC_PLAIN_ORDER).Click();
    EXPECT_THAT(terminal.Answer("信息提示"), testing::HasSubstr("资金不足"));
    WaitUntilEnabled(IDC_PLAIN_ORDER);
    gateway.Refuse(FunctionCode::PlacePreOrder, "预埋单太多");
    Field(IDC_PLAIN_PRE_ORDER).Click();
    terminal.Answer("预埋单太多");
    // The check that follows is for something that must not happen, so any late change gets its
    // time first.
    terminal.Settle();
    EXPECT_EQ(Shown(), "rb2705 买入 投机 开仓 3490x2");

    // The second field, 77, is the number that the hint has to repeat.
    gateway.Answer(FunctionCode::PlacePreOrder,
                   "Y|77|S|S001|81000001|rb2705|0|买入|0|开仓|0|投机|2|3490|2705|1|0|0|0|");
    Field(IDC_PLAIN_PRE_ORDER).Click();
    terminal.WaitForHint("预埋委托成功，预埋单号：77。");
    EXPECT_TRUE(Shows("rb2705 买入 投机 开仓 x"));
}

// An order whose reply cannot be read may be working: the input changes as after a sent one, so that one press does
// not send it again, and the lists are queried.
TEST_F(NormalArea, AnOrderOfUnknownOutcomeChangesTheInputAsASentOne) {
    terminal.Ini("OrderSettings.ini", "Input").SetText("AfterSend", "ResetQuantityAndPrice");
    window = terminal.Start();
    EnterOrder("rb2705", "3490", "2");
    gateway.RewriteReply(FunctionCode::SendOrder, 4, "?");
    Field(IDC_PLAIN_ORDER).Click();
    EXPECT_TRUE(terminal.WaitForHint("重新查询委托、成交和持仓"));
    EXPECT_THAT(terminal.Hints(), testing::HasSubstr("请查询确认是否已经发出！"));
    // The same outcome as after a readable reply under this setting: price and lots are cleared,
    // while contract, side, hedge and open/close stay.
    EXPECT_TRUE(Shows("rb2705 买入 投机 开仓 x"));
    EXPECT_EQ(SentCount(), 1u);
}

// The reply to the order is longer than a cell because of a long text in its middle: the text gives way, and the
// number, lots, price and seats after it come through whole.
TEST_F(NormalArea, AReplyLongerThanACellKeepsTheFieldsAfterItsLongText) {
    window = terminal.Start();
    EnterOrder("rb2705", "3490", "2");
    gateway.SpoilPush(Fault::Drop, PracticeGateway::kForEver);  // the row is the reply's alone
    // Built from whole phrases until it has at least 1500 bytes.
    std::string words;
    while (words.size() < 1500) words += "已经报入交易所，";
    // The order's cells begin at field 5 of the reply and follow the sequence of `OrderCell`, so
    // the status text is at 5 plus its index.
    constexpr int kFirstReplyCellField = 5;
    gateway.RewriteReply(FunctionCode::SendOrder, kFirstReplyCellField + static_cast<int>(OrderCell::StatusText),
                         words);
    Field(IDC_PLAIN_ORDER).Click();
    EXPECT_TRUE(terminal.WaitForHint("委托单发送成功(买入|开仓|2|3490):委托单号=1001"));
    // A reply that is only too long must not be taken for an unreadable one, which would ask the
    // trader to query.
    EXPECT_THAT(terminal.Hints(), testing::Not(testing::HasSubstr("请查询确认")));

    const std::vector<GatewayRow> books = gateway.Orders();
    // Both sizes are asserted because row 0 of each list is read below.
    ASSERT_EQ(books.size(), 1u);
    const std::vector<Row> listed = terminal.Table(kOrderTable);
    ASSERT_EQ(listed.size(), 1u);
    // The expected values come from the gateway's own books, so a field that slipped into its
    // neighbour's place shows up as a difference.
    for (const OrderCell cell : {OrderCell::Exchange, OrderCell::Number, OrderCell::Contract, OrderCell::Quantity,
                                 OrderCell::Price, OrderCell::Seat, OrderCell::OrderingSeat, OrderCell::Remark}) {
        EXPECT_EQ(listed[0][cell], books[0][cell]) << static_cast<int>(cell);
    }
    const std::string text = listed[0][OrderCell::StatusText];
    // The text has to be shortened, not dropped: a good part of it remains, and apart from the
    // closing ellipsis it is the unchanged beginning of what was sent.
    EXPECT_GT(text.size(), 500u);
    EXPECT_TRUE(text.ends_with("…") && words.starts_with(text.substr(0, text.size() - std::string("…").size())))
        << text;
    EXPECT_EQ(SentCount(), 1u);
}

// The reply names the order under a damaged ordering seat, and its push under the right one: the order page lists it
// once, and the lists are queried, after which the table holds the order once too.
TEST_F(NormalArea, AnOrderIsOneRowWhateverSeatItsReplyNames) {
    window = terminal.Start();
    EnterOrder("rb2705", "3450", "2");
    // Counted from the first field of the record in the reply, so that exactly the ordering seat
    // is overwritten.
    constexpr int kOrderingSeatField = kFirstRecordField + static_cast<int>(SentOrderCell::OrderingSeat);
    gateway.RewriteReply(FunctionCode::SendOrder, kOrderingSeatField, "ZZZZ");
    Field(IDC_PLAIN_ORDER).Click();
    // Whichever comes second is refused.
    EXPECT_TRUE(terminal.WaitForHint("委托1001的记录无法读取（委托1001已有下单席位为"));
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    // The size alone would not do, since a single row under "ZZZZ" would pass too. The wait ends
    // when the one row has the seat of the books, S901.
    EXPECT_TRUE(terminal.WaitUntil("the order listed once, as the books hold it", [&] {
        const std::vector<Row> stored = terminal.Table(kOrderTable);
        return stored.size() == 1 && stored[0][OrderCell::OrderingSeat] == "S901";
    }));
    // The page's grid is checked apart from the table, because a second row could remain there
    // after the table has been put right.
    orders.WaitForRowCount(1);
    EXPECT_EQ(orders.Cell(0, OrderKey::Number), "1001");
    EXPECT_EQ(SentCount(), 1u);
}

TEST_F(NormalArea, OpenTriggerAndCommandLineOrdersLeaveTheInputAsItIs) {
    // With `ResetAll` an order wrongly counted as the area's own would empty the whole input,
    // which the comparison at the end would show.
    terminal.Ini("OrderSettings.ini", "Input").SetText("AfterSend", "ResetAll");
    window = terminal.Start();
    Field(IDC_PLAIN_OPEN_TRIGGER).Click();
    terminal.Answer("合约不能为空!");
    EnterOrder("m2705", "2990", "3");
    Field(IDC_ORDER_BUY_SELL).Choose("卖出");
    Field(IDC_PLAIN_OPEN_TRIGGER).Click();
    terminal.WaitForHint("|m2705|D|卖出|开仓|投机|2990|3");
    EXPECT_TRUE(Field(IDC_PLAIN_ORDER).IsEnabled());
    // The open trigger is noted by the terminal, as the hint shows, and no order goes to the
    // gateway.
    EXPECT_EQ(SentCount(), 0u);

    // Plays another program that hands over an order with `WM_COPYDATA`. `SendMessageA` returns
    // only after the message is handled, so the record may live on the stack.
    const auto sendFromOutside = [&] {
        constexpr ULONG_PTR kOrderMessage = 1001;
        // The record crosses as raw bytes of this size, and its values are given by position, so
        // they must stay in step with the members of `CommandLineOrder`.
        CommandLineOrder order{{}, "rb2705", "81000001", "0", "0", "0", "3450", "2", 1};
        COPYDATASTRUCT data{kOrderMessage, sizeof order, &order};
        ::SendMessageA(window.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    };
    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    sendFromOutside();
    terminal.Answer("资金不足");
    // Moves the focus away from the order button, so that its arrival there below can only come
    // from the second order.
    Field(IDC_ORDER_QUANTITY).Focus();
    sendFromOutside();
    terminal.WaitUntil("the order button to get the focus", [&] { return Field(IDC_PLAIN_ORDER).HasFocus(); });
    EXPECT_EQ(Shown(), "m2705 卖出 投机 开仓 2990x3");
    // The refused order counts as well, because the gateway did receive it.
    EXPECT_EQ(SentCount(), 2u);
}

// A typed price stays put. Once it follows the market, a buying order takes the ask and a selling
// one the bid, and a missing side empties the field.
TEST_F(NormalArea, PolledQuotesMoveOnlyAPriceThatFollowsThem) {
    terminal.WithoutQuotations();
    window = terminal.Start();
    // Puts the bid one below the last price and the ask one above it. It waits for the depth to
    // show the new price and then lets the terminal settle, so that a price left unchanged is a
    // result and not just a delay.
    const auto moveMarket = [&](double last) {
        gateway.SetQuote("rb2705", last, last - 1, last + 1);
        Field(IDC_DEPTH_LAST).WaitForText(FormatFixed(last, 0));
        terminal.Settle();
    };
    EnterOrder("rb2705", "3490", "1");
    moveMarket(3510);
    moveMarket(3520);
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3490");

    // A click on the label makes the price follow the quote. A buy takes the ask, so a last price
    // of 3530 gives 3531.
    Field(IDC_ORDER_PRICE_LABEL).Click();
    moveMarket(3530);
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3531");
    // No ask: the price that followed the last one must not stay to be sent as the market's. The hint names the side
    // that is missing, the one that the order follows.
    gateway.SetQuote("rb2705", 3533, 3532, 0);
    Field(IDC_DEPTH_LAST).WaitForText("3533");
    terminal.WaitForHint("卖一价为0，请手工设置下单价格");
    EXPECT_THAT(terminal.Hints(), Not(HasSubstr("买一价为0")));
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "");
    terminal.Main().Find(IDC_HINT_LINE).Screenshot("normal_area_no_ask_hint");
    // The missing ask emptied the price but did not stop it from following: the next full quote
    // fills it again.
    moveMarket(3530);
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3531");
    // The other side takes the other price at once, without a new quote: the bid, 3529.
    Field(IDC_ORDER_BUY_SELL).Choose("卖出");
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3529");
    gateway.SetQuote("rb2705", 3531, 0, 3532);
    Field(IDC_DEPTH_LAST).WaitForText("3531");
    terminal.WaitForHint("买一价为0，请手工设置下单价格");
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "");
    terminal.Main().Find(IDC_HINT_LINE).Screenshot("normal_area_no_bid_hint");
    moveMarket(3530);
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3529");
    // Typing ends the following, so the move to 3540 leaves 3600 alone.
    Field(IDC_ORDER_PRICE).Enter("3600");
    moveMarket(3540);
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "3600");

    // From here on there is no quote to be had. Choosing a side asks for the market's price again,
    // and the typed 3600 must give way to an empty field instead of going out for the other side.
    gateway.Refuse(FunctionCode::QueryQuote, "没有行情", PracticeGateway::kForEver);
    Field(IDC_ORDER_BUY_SELL).Choose("买入");
    EXPECT_EQ(Field(IDC_ORDER_PRICE).Text(), "");
    Field(IDC_ORDER_CONTRACT).Enter("cu2703");
    terminal.Press(VK_RETURN);
    // A contract without a quote shows a dash that cannot be clicked, so no price can be taken
    // from it.
    EXPECT_EQ(Field(IDC_DEPTH_ASK1).Text(), "－");
    EXPECT_FALSE(Field(IDC_DEPTH_ASK1).IsEnabled());
}

TEST_F(NormalArea, IsFilledByTheDepthAndByOtherWindowsExceptWhereLocked) {
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("FixedPriceTicks", 2);
    window = terminal.Start();
    // The values come as contract, side, open/close, hedge, price and lots, while `Shown` puts the
    // hedge before open/close. Here 1 is 平仓 and 2 is 套利, and the price is shown with the decimal
    // of its tick, 3890.0.
    Fill(OrderField::AllButTradingCode, {"IF2703", "1", "1", "2", "3890", "4"}, OrderFocus::Price);
    EXPECT_EQ(Shown(), "IF2703 卖出 套利 平仓 3890.0x4");
    // An unknown contract voids the whole fill: not even its valid side, price or lots are taken.
    Fill(OrderField::AllButTradingCode, {"none", "0", "0", "0", "1", "1"});
    EXPECT_EQ(Shown(), "IF2703 卖出 套利 平仓 3890.0x4");

    gateway.SetQuote("IF2703", 3900.6, 3900.4, 3900.8);
    Field(IDC_DEPTH_ASK1).WaitForText("3900.8");
    // The ask sets up a buy, the bid a sell, each two ticks of 0.2 beyond the quote as
    // `FixedPriceTicks` says: 3900.8 becomes 3901.2, and 3900.4 becomes 3900.0. Hedge and
    // open/close go back to 投机 and 开仓, and the lots stay.
    Field(IDC_DEPTH_ASK1).Click();
    EXPECT_EQ(Shown(), "IF2703 买入 投机 开仓 3901.2x4");
    EXPECT_TRUE(Field(IDC_ORDER_QUANTITY).HasFocus());
    Field(IDC_DEPTH_BID1).Click();
    EXPECT_EQ(Shown(), "IF2703 卖出 投机 开仓 3900.0x4");

    Field(IDC_ORDER_OPEN_CLOSE).Choose("平仓");
    // A click on a field's label locks its present value, here 平仓 and 4 lots.
    Field(IDC_ORDER_OPEN_CLOSE_LABEL).Click();
    Field(IDC_ORDER_QUANTITY_LABEL).Click();
    EXPECT_TRUE(terminal.OrderSettings().Locks(OrderWindow::Normal).quantity);
    // Offers 开仓 and 9 lots, which the locks keep out, while the unlocked fields change. The focus
    // asked for the quantity goes to the price instead, since a locked field is disabled.
    Fill(OrderField::AllButTradingCode, {"m2705", "1", "0", "1", "3000", "9"}, OrderFocus::Quantity);
    EXPECT_EQ(Shown(), "m2705 卖出 保值 平仓 3000x4");
    EXPECT_TRUE(Field(IDC_ORDER_PRICE).HasFocus());
    // Close moves from the second entry to the third, and back, with the exchange of the trading code.
    Fill(OrderField::Contract, {"au2706"});
    for (const int id : {IDC_ORDER_TRADING_CODE, IDC_ORDER_PRICE}) Field(id).Focus();
    // The lock has to hold 平仓 itself and not its place in the list: an index carried over from
    // m2705 would select a different entry here.
    EXPECT_EQ(Shown(), "au2706 卖出 投机 平仓 3000x4");
    Fill(OrderField::Contract, {"m2705"});
    for (const int id : {IDC_ORDER_TRADING_CODE, IDC_ORDER_PRICE}) Field(id).Focus();
    EXPECT_EQ(Shown(), "m2705 卖出 投机 平仓 3000x4");
    Field(IDC_ORDER_CONTRACT).Enter("rb2705");
    terminal.Press(VK_RETURN);
    EXPECT_EQ(Shown(), "rb2705 卖出 投机 平仓 3000x4");
    window.Screenshot("normal_area_locked");
    Field(IDC_ORDER_CONTRACT_LABEL).Click();
    Field(IDC_PLAIN_RESET).Click();
    // Reset respects the locks. Contract, 平仓 and the 4 lots stay, while the side returns to 买入 and
    // the price is emptied.
    EXPECT_EQ(Shown(), "rb2705 买入 投机 平仓 x4");
    EXPECT_THAT(Field(IDC_ORDER_TRADING_CODE).Entries(), testing::Contains("S001|81000001|S|"));

    // The one-key mode disables the panel; afterwards the locks hold again.
    terminal.Bus(kPlainticket, "_EnablePlainticketAreaAllWindows", {0});
    EXPECT_FALSE(Field(IDC_PLAIN_ORDER).IsEnabled() || Field(IDC_ORDER_PRICE).IsEnabled());
    terminal.Bus(kPlainticket, "_EnablePlainticketAreaAllWindows", {1});
    EXPECT_TRUE(Field(IDC_PLAIN_ORDER).IsEnabled() && Field(IDC_ORDER_PRICE).IsEnabled());
    EXPECT_FALSE(Field(IDC_ORDER_QUANTITY).IsEnabled());
}

// A contract picked in the quotation library's window comes with its own quote as the price, and without lots: nothing
// typed for another contract may go out with it.
TEST_F(NormalArea, TakesThePickedContractWithItsQuoteAndItsLotsAlone) {
    window = terminal.Start();
    gateway.SetQuote("rb2705", 3480, 3479, 3481);
    gateway.SetQuote("au2706", 480.5, 480.4, 480.6);
    EnterOrder("m2705", "2990", "1");
    terminal.PickContract("S", "rb2705");
    EXPECT_TRUE(Shows("rb2705 买入 投机 开仓 3481x"));
    Field(IDC_ORDER_BUY_SELL).Choose("卖出");
    Field(IDC_ORDER_QUANTITY).Enter("2");
    // The side chosen for the last contract stays, so the price is now the bid, 480.40. The 2 lots
    // typed for rb2705 must be gone.
    terminal.PickContract("S", "au2706");
    EXPECT_TRUE(Shows("au2706 卖出 投机 开仓 480.40x"));
}

// A contract that is not listed keeps nothing of the one before it beside it: no trading code, no depth, and the hedge
// and open/close lists of a fresh start.
TEST_F(NormalArea, AnUnknownContractShowsNoCodeNorDepthOfTheOneBefore) {
    window = terminal.Start();
    // Both lists are noted before a contract is entered, so the end of the test can compare with a
    // real fresh start.
    const Texts freshHedges = Field(IDC_ORDER_HEDGE).Entries();
    const Texts freshOpenCloses = Field(IDC_ORDER_OPEN_CLOSE).Entries();
    gateway.SetQuote("IF2703", 3900.6, 3900.4, 3900.8);
    EnterOrder("IF2703", "3900.6", "1");
    Field(IDC_DEPTH_ASK1).WaitForText("3900.8");
    // Moves both fields off their defaults; otherwise the return to 投机 and 开仓 below would prove
    // nothing.
    Fill(OrderField::Hedge | OrderField::OpenClose, {"", "", "1", "2"});
    EXPECT_EQ(Shown(), "IF2703 买入 套利 平仓 3900.6x1");
    EnterOrder("xx9999", "3480", "1");
    EXPECT_EQ(Field(IDC_ORDER_TRADING_CODE).Text(), "");
    EXPECT_EQ(Field(IDC_DEPTH_ASK1).Text(), "－");
    EXPECT_EQ(Shown(), "xx9999 买入 投机 开仓 3480x1");
    EXPECT_EQ(Field(IDC_ORDER_HEDGE).Entries(), freshHedges);
    EXPECT_EQ(Field(IDC_ORDER_OPEN_CLOSE).Entries(), freshOpenCloses);
    window.Screenshot("normal_area_unknown_contract");
    // The unknown contract may stand in the field with a price and lots; it is refused when the
    // order is to be sent.
    Field(IDC_PLAIN_ORDER).Click();
    terminal.Answer("合约不合法!");
}

// Takes the account window's module out of the list, then folds the depth and the whole area, and
// finally sends an order to show that the area works without that module.
TEST_F(NormalArea, FoldsAwayAndNeedsNoAccountWindow) {
    // The last module takes the account window's place in the list.
    const auto entry = [&](int number) { return terminal.Ini("Modules.ini", Format("Model%d", number)); };
    const int count = terminal.Ini("Modules.ini", "Model").Int("ModelCount", 0);
    // The last entry is left out of the search, because lowering the count drops it anyway. With
    // five modules and the account window as the second, entry 2 takes the values of entry 5 and
    // the count becomes 4.
    for (int number = 1; number < count; ++number) {
        if (entry(number).Text("ModelDllPathName") != "Ledgerpane.dll") continue;
        for (const char* key : {"ModelDllPathName", "Type"}) entry(number).SetText(key, entry(count).Text(key));
    }
    terminal.Ini("Modules.ini", "Model").SetInt("ModelCount", count - 1);

    window = terminal.Start();
    const Control panel = Field(IDC_PLAIN_ORDER).Parent();
    const Control depth = Field(IDC_DEPTH_TITLE).Parent();
    // Finds the folding bar by its size of 8 by 40. `Descendants` reaches into nested windows, so
    // the parent is compared as well; otherwise the outer window could yield the panel's own bar.
    // Without a match the result is an empty `Control`.
    const auto barOf = [](const Control& parent) {
        for (const Control& child : parent.Descendants()) {
            const bool isBar = child.Rect().Size() == CSize(8, 40) && child.Parent().Handle() == parent.Handle();
            if (isBar) return child;
        }
        return Control();
    };
    const auto panelIsOn = [&] { return terminal.Bus(kFrameWindow, "_GetInbuiltOrderState").result; };

    // Noted before the fold, to measure by how much the panel shrinks: by more than the width of
    // the depth.
    const int width = panel.Rect().Width();
    barOf(panel).Click();
    EXPECT_FALSE(depth.IsVisible() || terminal.Bus(kFrameWindow, "_GetShowDeepQuotationState").result);
    EXPECT_LT(panel.Rect().Width(), width - depth.Rect().Width());
    window.Screenshot("normal_area_without_depth");

    // The bar of the outer window folds the whole area, not just the depth.
    barOf(panel.Parent()).Click();
    EXPECT_FALSE(panel.IsVisible() || panelIsOn());
    terminal.Bus(kFrameWindow, "DisabledPlainticketArea");
    // A request to show the area while it is disabled is lost, not kept for later: enabling it
    // leaves it folded, and only the same request made afterwards opens it.
    terminal.Bus(kPlainticket, "_SetFramePlainticketCheckState", {1});
    terminal.Bus(kFrameWindow, "_EnabledPlainticketArea");
    EXPECT_FALSE(panel.IsVisible() || panelIsOn());
    terminal.Bus(kPlainticket, "_SetFramePlainticketCheckState", {1});
    EXPECT_TRUE(panel.IsVisible() && panelIsOn());

    // The area claims Alt+E with a result of 1. For Alt+F and for a plain digit it answers 0.
    EXPECT_EQ(terminal.Bus(kPlainticket, "_ReciveMessage", {WM_SYSKEYDOWN, int{'E'}}).result, 1);
    EXPECT_EQ(terminal.Bus(kPlainticket, "_ReciveMessage", {WM_SYSKEYDOWN, int{'F'}}).result, 0);
    EXPECT_EQ(terminal.Bus(kPlainticket, "_ReciveMessage", {WM_KEYDOWN, int{'1'}}).result, 0);

    // A new login makes all these windows anew.
    window = terminal.LogInAgain();
    EnterOrder("rb2705", "3490", "2");
    // Even without the account window the quantities are asked for; with no position the answer is
    // 0/0.
    WaitForHintLine(2, "可平/今：0/0");
    Field(IDC_PLAIN_ORDER).Click();
    EXPECT_THAT(LastSent(1), StartsWith("S|rb2705|0|0|0|2|3490|"));
}
