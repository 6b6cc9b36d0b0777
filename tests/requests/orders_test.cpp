/*
 * Checks what requests go out for an order and what is made of the replies, with a scripted server
 * in place of a gateway. A test sets the configuration and the scripted replies, sends, and
 * compares the lines that left, the boxes shown and the error text. Replies that matter are then
 * handed to their readers, whose rows and table changes are compared cell by cell. The
 * configuration and scripts carry over within a test, so the order of the steps counts.
 */
#include "requests/orders.h"

#include <map>

#include "bus/calls/global_data_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/quote_cells.h"
#include "bus/request_command.h"
#include "bus/wire_line.h"
#include "requests/cancels.h"
#include "requests/pre_orders.h"
#include "requests/reply.h"
#include "tests/requests/scripted_server.h"
#include "tests/support/table_rows.h"

namespace {

// A quote with its limit prices alone: the gateway has no other numbers.
std::string QuoteLine(const std::map<int, std::string>& given) {
    std::string line = "Y|";
    // Each cell is closed by a bar even when empty, so the limit prices keep their positions in
    // the line.
    for (int cell = 0; cell < kQuoteCellCount; ++cell) line += (given.contains(cell) ? given.at(cell) : "") + "|";
    return line;
}
const ScriptedReply kQuote{QuoteLine(
    {{static_cast<int>(QuoteCell::UpperLimit), "71400"}, {static_cast<int>(QuoteCell::LowerLimit), "64600"}})};
// A sent order's number, and its lots and prices as numbers, without which no row is believed.
const std::map<int, std::string> kSentOrderNumbers = {{0, "1001"}, {13, "2"}, {14, "68000"},
                                                      {15, "0"},   {16, "0"}, {17, "2"}};

class Orders : public ScriptedServerTest {
protected:
    // "open/close:lots@price/price type" of each order that went out.
    Texts SentOrders() const {
        Texts orders;
        for (const std::string& line : SentLines()) {
            // The order's own items start at field 5 of the line. Only lines that begin with 5011
            // are orders; lookups sent on the way are left out.
            const auto item = [&line](int number) { return GetLineField(line, 5 + number); };
            if (line.starts_with("5011")) orders.push_back(Format("%s:%s@%s/%s", item(4), item(6), item(7), item(10)));
        }
        return orders;
    }

    // Sets the most lots one order for cu2703 may have, for limit and for market orders. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void LimitLots(int limitOrders, int marketOrders) {
        const ShortcutRecord entry{
            .contract = "cu2703", .maxLimitOrderLots = limitOrders, .maxMarketOrderLots = marketOrders};
        ASSERT_TRUE(InsertOrderInputShortcut(0, entry, error)) << error;
    }

    OrderTerms order = kOrder;
};

TEST_F(Orders, ACloseTakesTodaysLotsFirstAndNeverSendsAnEmptyPiece) {
    SetOrderConfigParam({.splitClose = true});
    order.openClose = "1";
    // Each case gives closable lots and today's lots, for an order of 5. With 8|3 today's 3 go
    // first and 2 older ones follow; with 4|3 only 1 older lot is left. With 8|6 today's lots
    // cover the whole order, and with 2|3 the older part would be negative and is left out.
    const std::pair<std::string, Texts> cases[] = {
        {"8|3", {"2:3@68000/", "1:2@68000/"}},
        {"4|3", {"2:3@68000/", "1:1@68000/"}},
        {"8|0", {"1:5@68000/"}},
        {"2|0", {"1:2@68000/"}},
        {"8|6", {"2:5@68000/"}},
        {"3|3", {"2:3@68000/"}},
        {"2|3", {"2:3@68000/"}},
        {"0|0", {}},
    };
    for (const auto& [closableAndToday, expected] : cases) {
        sent.clear();
        // The first line announces one record and the second is that record, with the two lot
        // numbers in the middle.
        script = {{"Y|1||", "S001|code|9000|" + closableAndToday + "|S|"}};
        EXPECT_EQ(SendOrder(kTarget, order, {}, error) != 0, !expected.empty());
        EXPECT_EQ(SentOrders(), expected) << closableAndToday;
    }
    // This text comes from the last case, 0|0, which therefore has to stay last.
    EXPECT_EQ(error, "该方向上没有可平仓！");

    // A reply that announces no record is not the same as zero lots: it has an error text of its
    // own, and no order goes out.
    script = {{"Y|0||"}};
    EXPECT_EQ(SendOrder(kTarget, order, {}, error), 0);
    EXPECT_EQ(error, "查询可用、可平、可平今手数时，没有返回。");
    EXPECT_EQ(SentOrders(), Texts{});
}

TEST_F(Orders, ALargeOrderIsSplitByTheMaximumOfItsPriceType) {
    LimitLots(10, 20);
    order = {"Z", "cu2703", "0", "0", "0", "25", "", "code", "Z001"};
    // The order has 25 lots, with at most 10 for a limit and 20 for a market order. A plain price
    // gives 10, 10 and 5. Type 3, or a zero price with type 0, gives 20 and 5. Type 2 goes out
    // whole, and so does everything in alternative mode or with splitting off.
    const struct {
        OrderConfigParam settings;
        std::string price, priceType;
        Texts expected;
    } cases[] = {
        {{.splitQuantity = true}, "7", "", {"0:10@7/", "0:10@7/", "0:5@7/"}},
        {{.splitQuantity = true}, "7", "3", {"0:20@7/3", "0:5@7/3"}},
        {{.splitQuantity = true}, "0.0", "0", {"0:20@0/0", "0:5@0/0"}},
        {{.splitQuantity = true}, "0.0", "2", {"0:25@0.0/2"}},
        {{.splitQuantity = true, .alternativeMode = true}, "7", "", {"0:25@7/"}},
        {{}, "7", "", {"0:25@7/"}},
    };
    for (const auto& [settings, price, priceType, expected] : cases) {
        sent.clear();
        SetOrderConfigParam(settings);
        order.price = price;
        EXPECT_NE(SendOrder(kTarget, order, {.priceType = priceType}, error), 0);
        EXPECT_EQ(SentOrders(), expected);
    }
}

// The pieces before it work at the exchange, so the box says what went out as well as what did not.
TEST_F(Orders, APieceThatIsNotAcceptedEndsTheOrderAndIsShownWithWhatWentOut) {
    // Pieces of 2 lots are cut from an order of 5. If one piece is accepted, 2 lots are out and 3
    // are not; if none is, the box shows the plain failure.
    LimitLots(2, 0);
    SetOrderConfigParam({.splitQuantity = true});
    for (const int accepted : {0, 1}) {
        sent.clear();
        boxes.texts.clear();
        orderFinishes.clear();
        acceptedRequests = accepted;
        // The result is 0 even when a piece went out, so a caller cannot take 0 to mean that
        // nothing is in the market.
        EXPECT_EQ(SendOrder(kTarget, order, {}, error), 0);
        EXPECT_EQ(SentOrders(), accepted ? Texts{"0:2@68000/"} : Texts{});
        const char* told = accepted ? "委托分批发出：已发出2手，3手没有发出（网络连接中断！）" : "网络连接中断！";
        EXPECT_EQ(boxes.texts, Texts{told});
        EXPECT_EQ(orderFinishes, std::vector{0});
    }
}

TEST_F(Orders, AMarketOrderGoesOutAtTheLimitPriceWhereTheExchangeTakesNone) {
    order.price = "0";
    // A buy goes out at the upper limit 71400 and a sell at the lower limit 64600. The price type
    // changes from 1 to 0 along with it.
    for (const char* side : {"0", "1"}) {
        order.buySell = side;
        script = {kQuote};
        EXPECT_NE(SendOrder(kTarget, order, {.priceType = "1"}, error), 0);
    }
    // One reply is a no, the other a yes that ends before any limit price. Without a price both
    // stop the order with the same text.
    for (const ScriptedReply& noPrice : {ScriptedReply{"N|-1|no|"}, ScriptedReply{"Y|S||cu2703|"}}) {
        script = {noPrice};
        EXPECT_EQ(SendOrder(kTarget, order, {}, error), 0);
        EXPECT_EQ(error, "取涨跌停价失败,无法下市价单。");
    }
    EXPECT_EQ(boxes.texts, Texts{});

    // With confirmation on, the replacement price is put to the trader first, and a No ends the
    // order there.
    SetOrderConfigParam({.confirmOrders = true});
    boxes.answer = IDNO;
    EXPECT_EQ(SendOrder(kTarget, order, {}, error), 0);
    EXPECT_EQ(error, "委托取消。");
    EXPECT_EQ(boxes.texts, Texts{"上期所交易所不支持市价，是否以反向涨跌停价发出?"});
    // The sent lines are not cleared in this test, so the two orders from the first loop are all
    // that ever left.
    EXPECT_EQ(SentOrders(), (Texts{"0:5@71400/0", "0:5@64600/0"}));
}

TEST_F(Orders, TheTraderConfirmsTheOrderAndItsProfitLossPart) {
    SetOrderConfigParam({.confirmOrders = true});
    const std::string text =
        "　交易所：S\n　席位号：S001\n交易编码：code\n　　合约：cu2703\n　　操作：买入、开仓、保值\n"
        "　　价格：68000\n　　数量：5";
    // Cancelling ends the order before any line is sent, yet a finish notice with 0 is still
    // given, so whoever waits for the order is told.
    boxes.answer = IDCANCEL;
    EXPECT_EQ(SendOrder(kTarget, order, {}, error), 0);
    EXPECT_EQ(error, "委托被取消！\t\t");
    EXPECT_EQ(orderFinishes, std::vector{0});
    EXPECT_TRUE(sent.empty());

    boxes.answer = IDOK;
    const WinLossParam profitLoss{"7", "30", "50", "1", "2", "1"};
    EXPECT_NE(SendOrder(kTarget, order, {}, error, Confirmation::AsConfigured, &profitLoss), 0);
    // Both boxes are compared: the cancelled one, and the confirmed one, where the profit and loss
    // part follows the same text.
    EXPECT_EQ(boxes.texts, (Texts{text, text + "\n\n止损价差：30\n止盈价差：50\n平仓方式：限价，平仓反向价差 = 2"}));
    // The profit and loss settings travel with the request and come back byte for byte as the
    // context of its reply, where the reader can find them.
    EXPECT_EQ(std::memcmp(NextReply().context, &profitLoss, sizeof profitLoss), 0);
}

TEST_F(Orders, SkippingTheConfirmationHoldsInBothModes) {
    for (const bool alternative : {false, true}) {
        // In the second round both confirmation settings are on, so only the Skip argument can
        // keep the box away.
        SetOrderConfigParam({.confirmOrders = true, .alternativeMode = alternative, .confirmInAlternativeMode = true});
        EXPECT_NE(SendOrder(kTarget, order, {}, error, Confirmation::Skip), 0);
    }
    EXPECT_EQ(boxes.texts, Texts{});
}

TEST_F(Orders, EachWayOfSendingArrangesItsRowInItsOwnWay) {
    // Compares the first four cells and a stretch from cell 27 on, the parts where the ways differ
    // or the order changes. The order number is first in the reply but third in the row.
    const auto expectRow = [](const RowChain& row, const Texts& fromCell27) {
        ASSERT_TRUE(row);
        const Texts cells = CellsOf(*row);
        EXPECT_EQ(Texts(cells.begin(), cells.begin() + 4), (Texts{"c1", "c2", "1001", "c3"}));
        EXPECT_EQ(Texts(cells.begin() + 27, cells.begin() + 27 + fromCell27.size()), fromCell27);
    };
    // All three ways get the same reply, so each difference between the rows comes from the
    // reader.
    script.assign(3, {"Y|" + NumberedCells(44, kSentOrderNumbers)});

    expectRow(SendOrderSync(order, {}, error).value, {"c27", "c28", "", "", "", "c29", "c30", "c31", "c32", "c33",
                                                      "c34", "c35", "c36", "c37", "c40", "c41", "c42"});
    // The synchronous way only returns its row; no table has been written up to here.
    EXPECT_EQ(TableWrites(), 0u);

    SendOrder(kTarget, order, {}, error);
    expectRow(ReceiveSendOrder(NextReply(), error).value,
              {"c27", "", "", "", "c28", "c29", "c30", "c31", "c32", "c33", "c37"});

    SendPreOrder(kTarget, {"21", "100", "3"}, error);
    const auto numbers = ReceiveSendPreOrder(NextReply(), error).value;
    // The two numbers are joined for one comparison: pre-order 21 and order 1001 give 211001.
    EXPECT_EQ(numbers.preOrderNumber + numbers.orderNumber, "211001");
    expectRow(GetOrderRecord("1001", "c1", "c29"),
              {"c27", "c28", "", "", "", "c29", "c30", "c31", "c32", "c33", "c34"});
    // Each of the three ways asks for the funds to be refreshed, once per order.
    EXPECT_EQ(bus.Calls(kLedgerpane, "_IDF_LedgerpaneAccountRefreshFund"), std::vector<Items>(3, {"1"}));
}

TEST_F(Orders, TheResultBoxFollowsTheSettings) {
    // Both orders are accepted but just one box is expected, so the result box is shown in only
    // one of the two modes.
    for (const bool alternative : {false, true}) {
        SetOrderConfigParam({.showResultBox = true, .alternativeMode = alternative});
        script = {{"Y|" + NumberedCells(kShortOrderCellCount, kSentOrderNumbers)}};
        SendOrder(kTarget, order, {}, error);
        EXPECT_TRUE(ReceiveSendOrder(NextReply(), error).IsSent());
    }
    EXPECT_EQ(bus.Calls(kHostshell, "_ShowVXMessageBox"),
              (std::vector<Items>{{"信息", "委托指令已发出！委托号：1001", "0"}}));
}

TEST_F(Orders, ACancelReplyUpdatesItsOrderOrFails) {
    using enum OrderCell;
    // Exchange c9 and seat c10 are what the first scripted reply holds in cells 9 and 10, so that
    // reply finds this row. The second has another seat and finds none, although the order number
    // is the same.
    FillTable(kOrderTable, kOrderCellCount,
              {{{Number, "1001"}, {Exchange, "c9"}, {OrderingSeat, "c10"}, {Progress, "7"}}});
    script = {{"Y|acc|" + NumberedCells(12, {{0, "1001"}})},
              {"Y|acc|" + NumberedCells(12, {{0, "1001"}, {10, "other"}})}};
    const OrderRef order{"1001", "", ""};
    CancelOrder(kTarget, order, error);
    EXPECT_TRUE(ReceiveCancelOrder(NextReply(), error).value);
    CancelOrder(kTarget, order, error);
    // The gateway took the cancel: it is no refusal, but there is no row to show.
    const SendResult<RowChain> unlisted = ReceiveCancelOrder(NextReply(), error);
    EXPECT_TRUE(unlisted.IsSent() && !unlisted.value);
    EXPECT_EQ(error, "撤单返回时发现委托单：1001，不存在！");

    const Texts row = CellsOf(*GetTableRecordWithNo(kOrderTable, 0));
    // Progress went from 7 to 8, a single step for two replies: the one that matched no row left
    // this one alone.
    EXPECT_EQ((Texts{row[5], row[6], row[17], row[15], row[16], row[25], row[30]}),
              (Texts{"c2", "c3", "c5", "c6", "c7", "c8", "8"}));
}

TEST_F(Orders, AnyClosingCodeFindsAllClosingOrdersOfThatSide) {
    using enum OrderCell;
    FillTable(kOrderTable, kOrderCellCount,
              {{{Number, "1"}, {Exchange, "S"}, {Contract, "cu"}, {BuySell, "0"}, {OpenClose, "1"}},
               {{Number, "2"}, {Exchange, "S"}, {Contract, "cu"}, {BuySell, "0"}, {OpenClose, "0"}},
               {{Number, "3"}, {Exchange, "S"}, {Contract, "cu"}, {BuySell, "1"}, {OpenClose, "2"}},
               {{Number, "4"}, {Exchange, "S"}, {Contract, "cu"}, {BuySell, "0"}, {OpenClose, "2"}}});
    // Asked for code 2, the search finds order 1 with code 1 and order 4 with code 2. Order 3
    // closes the other side and order 2 opens, so both stay out. Code 0 is matched as it stands.
    EXPECT_EQ(ColumnOf(FindOrderRows("S", "cu", "0", "2"), Number), (Texts{"1", "4"}));
    EXPECT_EQ(ColumnOf(FindOrderRows("S", "cu", "0", "0"), Number), Texts{"2"});
}

}  // namespace

namespace {

// Whether a request left is for the communication module to say, in the record; a failure text is for the trader, and
// may change, or come from the link after the line went out.
TEST_F(Orders, OnlyTheRecordTellsARequestThatNeverLeft) {
    // The same two texts appear with the flag set and not set, so an outcome that depended on the
    // text would fail half of the cases.
    const struct {
        bool neverLeft;
        const char* text;
        Outcome outcome;
    } cases[] = {
        {true, kNotConnected, Outcome::Refused},
        {true, "网络连接中断！", Outcome::Refused},
        {false, kNotConnected, Outcome::Unknown},
        {false, "网络连接中断！", Outcome::Unknown},
    };
    for (const auto& [neverLeft, text, outcome] : cases) {
        RequestCommand command;
        ASSERT_TRUE(command.Create(kTradeConnection, 2));
        // The record is built by hand in the state of a failed send, which allows the flag and the
        // text to be combined freely.
        const OwnedRequest record = command.Detach();
        record->state = RequestState::Sending;
        record->failed = true;
        record->neverLeft = neverLeft;
        CopyText(record->errorText, text);
        std::string error = text;
        EXPECT_EQ(OutcomeOfFailure(*record, kCheckSent, error), outcome) << text << neverLeft;
        // The request to check is added to the error only when the outcome is in doubt; a request
        // that never left keeps its plain text.
        EXPECT_EQ(error.ends_with(kCheckSent), outcome == Outcome::Unknown) << error;
    }
}

}  // namespace
