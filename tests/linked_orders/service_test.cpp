// The service as senders meet it: the real libraries, and the practice gateway over a socket.
#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/ledgerpane_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/wire_line.h"
#include "tests/linked_orders/trading_frame.h"
#include "tests/support/table_rows.h"
#include "tests/support/windows.h"

namespace {

using namespace OpenClose;
using Fault = PracticeGateway::Fault;
using Side = PracticeGateway::Side;

const ProfitLossLevels kLevels{"3400", "3600", "0", "0", "0", "0", "1", "0"};

// googletest builds a new fixture for each test, and the order numbers that the tests expect start
// again at 1001.
struct Service : testing::Test, TradingFrame {
    // The gateway's orders, as "<open/close>x<lots>@<price>".
    Items Book() {
        // This is a history, not the list of working orders: a cancelled order stays in it, and
        // the quantity is the one ordered. An order for 5 lots with 3 filled and the rest
        // cancelled still reads "0x5@3450".
        Items book;
        for (const GatewayRow& order : gateway.Orders()) {
            book.push_back(
                Format("%sx%s@%s", order[OrderCell::OpenClose], order[OrderCell::Quantity], order[OrderCell::Price]));
        }
        return book;
    }
    // Counts the requests that reached the gateway, so it also works while their replies are held
    // back. The test is for equality: once more than count orders have come in, it can't succeed.
    bool AwaitOrders(std::size_t count) {
        return RunUntil([&] { return gateway.Received(FunctionCode::SendOrder).size() == count; });
    }
    // Reads the service's own order table, not the gateway's. An empty string means either that
    // there is no such row or that the cell is blank.
    static std::string Stored(const char* number, OrderCell cell = OrderCell::Status) {
        const RowChain row = GetOrderRecord(number, "S", "S901");
        return row ? std::string((*row)[cell]) : "";
    }
    // Must place the first order of a test, because it waits for number 1001. A failed ASSERT here
    // returns from this helper alone; the calling test runs on.
    void RestOrder(std::string_view openClose, int lots) {
        ASSERT_TRUE(SendLinkedOrder(kSender, Buy(openClose, lots, "3450")));
        ASSERT_TRUE(NextOutcome().starts_with("+"));
        ASSERT_TRUE(RunUntil([] { return !Stored("1001", OrderCell::Progress).empty(); }));
    }
    void AnswerHostBoxes(int button) {
        host.bus.On(kHostshell, "_ShowVXMessageBox", [this, button](const BusCall& call) {
            boxes.push_back(Format("%s %s", call.Text(0), call.Text(1)));
            return button != IDNO;
        });
    }
    bool Logged(const std::string& entry) { return std::ranges::count(host.LogEntries(), entry) > 0; }
    static bool Hinted(std::string_view hint) {
        return std::ranges::any_of(GetHintText(),
                                   [&](const std::string& line) { return line.find(hint) != std::string::npos; });
    }
    // Whether the account window has been asked for its orders, deals and positions since the last time.
    bool Queried() {
        // Calls taken from the host are kept in spied, so one seen by an earlier poll of RunUntil
        // isn't lost. The space after the command keeps a longer command with the same beginning
        // from matching.
        for (const std::string& call : host.TakeSpyCalls()) spied.push_back(call);
        const std::string asked = std::string("_Ledgerpane ") + kQueryListsToCheckCommand + " ";
        return std::ranges::any_of(spied, [&](const std::string& call) { return call.starts_with(asked); });
    }
    static HWND Question() { return FindWindowA(nullptr, "委托确认"); }

    Items boxes;
    Items spied;
};

TEST_F(Service, AnOrderAndItsChangeOfPrice) {
    // With the order's push dropped, the status "a" read below has to come from the reply.
    gateway.SpoilPush(Fault::Drop);
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 2, "3500")));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|开仓|2|3500):委托单号=1001");
    EXPECT_EQ(results[0].replyKind, 36866);
    EXPECT_EQ(Stored("1001"), "a");
    EXPECT_FALSE(GetTableRecordWithNo(kOrderTable, 1));

    // The cancel's push is held until the row shows "d", so it is the reply that marks the order
    // cancelled. The new order follows once Release() lets the push through.
    gateway.SpoilPush(Fault::Hold);
    ASSERT_TRUE(SendLinkedChangePriceOrder(kSender, "1001", "S901", Buy(kOpen, 2, "3510")));
    ASSERT_TRUE(RunUntil([] { return Stored("1001") == "d"; }));
    gateway.Release();
    EXPECT_EQ(NextOutcome(), "+改价单发送成功：买入开仓，2手，3510元(委托号 = 1002)");
    EXPECT_EQ(Book(), (Items{"0x2@3500", "0x2@3510"}));

    // Order 1001 is already cancelled, so this change fails at its cancel, and no new order may go
    // out without one.
    ASSERT_TRUE(SendLinkedChangePriceOrder(kSender, "1001", "S901", Buy(kOpen, 2, "3490")));
    EXPECT_TRUE(NextOutcome().starts_with("-撤单请求发送失败("));
    EXPECT_EQ(Book().size(), 2u);
}

TEST_F(Service, AChangeWhosePushNeverComesAsksTheServer) {
    RestOrder(kOpen, 2);
    gateway.SpoilPush(Fault::Drop);
    ASSERT_TRUE(SendLinkedChangePriceOrder(kSender, "1001", "S901", Buy(kOpen, 2, "3460")));
    EXPECT_EQ(NextOutcome(), "+改价单发送成功：买入开仓，2手，3460元(委托号 = 1002)");
    EXPECT_EQ(gateway.Received(FunctionCode::QueryOrderState).size(), 1u);
}

TEST_F(Service, ADoubledPushBeforeTheCancelReplyResendsTheRestOnce) {
    RestOrder(kOpen, 5);
    // Pushes are lost as 3 of the 5 lots fill; then the cancel's push comes twice while its reply
    // is held. Row 1001 reaching "b" before Release() shows that the push came first. The rest is
    // 5 - 3 = 2 lots, and the book must show one order for it.
    gateway.SpoilPush(Fault::Drop, 2);
    gateway.Fill("1001", 3);
    gateway.SpoilPush(Fault::Double);
    gateway.SpoilReply(FunctionCode::CancelOrder, Fault::Hold);
    ASSERT_TRUE(SendLinkedChangePriceOrder(kSender, "1001", "S901", Buy(kOpen, 5, "3460")));
    ASSERT_TRUE(RunUntil([] { return Stored("1001") == "b"; }));
    gateway.Release();
    EXPECT_EQ(NextOutcome(), "+改价单发送成功：买入开仓，2手，3460元(委托号 = 1002)");
    EXPECT_EQ(Book(), (Items{"0x5@3450", "0x2@3460"}));
}

TEST_F(Service, AReverseOpensAsItsCloseFillsEvenBeforeTheReply) {
    SetOrderConfigParam({.reverseOpenMode = ReverseOpenMode::AsClosesFill});
    gateway.AddPosition("rb2705", Side::Sell, 5, 0, 3500);
    // While the close's reply is held, 2 of its 5 lots fill, so the push overtakes the reply. The
    // opening of 2 lots is seen after Release(), and the other 3 lots open as 1003 once they fill.
    // No result may come in between, because the task is still following its close.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    ASSERT_TRUE(SendLinkedReverseOrder(kSender, Buy(kClose, 5, "3450"), {"5", "3440"}));
    ASSERT_TRUE(AwaitOrders(1));
    gateway.Fill("1001", 2);
    ASSERT_TRUE(RunUntil([] { return Stored("1001") == "p"; }));
    gateway.Release();
    ASSERT_TRUE(RunUntil([] { return !Stored("1002").empty(); }));
    EXPECT_EQ(Stored("1001"), "p") << "the late reply must not turn the row back";
    EXPECT_TRUE(results.empty());

    gateway.Fill("1001", 3);
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|开仓|3|3440):委托单号=1003");
    EXPECT_EQ(Book(), (Items{"1x5@3450", "0x2@3440", "0x3@3440"}));
}

TEST_F(Service, ACloseClearsTheWayAndSplitsAsTheSettingsSay) {
    // Of the 5 sold lots the resting close ties up 2, which leaves 3 for a close of 5. That is
    // short, so the resting order is cancelled first. The close then goes out as 3 lots of today,
    // split 2 + 1 by the maximum of 2, and 2 older lots. These are orders 1002 to 1004, and the
    // outcome names the last.
    gateway.AddPosition("rb2705", Side::Sell, 2, 3, 3500);
    RestOrder(kClose, 2);
    SetOrderConfigParam({.cancelPendingCloses = 1,
                         .cancelClosesMode = CancelClosesMode::WhenLotsAreShort,
                         .splitClose = 1,
                         .splitQuantity = 1});
    ASSERT_TRUE(
        SaveOrderInputShortcut({.contract = "rb2705", .maxLimitOrderLots = 2}, ShortcutField::MaxLimitOrderLots));

    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kClose, 5, "3460")));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|平仓|2|3460):委托单号=1004");
    EXPECT_EQ(Book(), (Items{"1x2@3450", "2x2@3460", "2x1@3460", "1x2@3460"}));
}

TEST_F(Service, AProfitLossOrderFollowsItsOpeningOrder) {
    ASSERT_TRUE(SendLinkedProfitLossOrder(kSender, Buy(kOpen, 2, "3500"), kLevels));
    EXPECT_EQ(NextOutcome(), "+盈损单发送成功：开仓委托号 = 1001，盈损单号 = 4001");
    EXPECT_EQ(Stored("1001", OrderCell::Source), "N");
    EXPECT_TRUE(GetTableRecordWithNo(kProfitLossOrderTable, 0));
}

// A "yes" without a number, and a reply cut short: either order may be working. Nothing rests on it, nothing repeats
// it, and the account window is asked for its lists once the link allows.
TEST_F(Service, AnOrderWithoutAUsableReplyIsInDoubtAndNotRepeated) {
    gateway.Answer(FunctionCode::SendOrder, "Y|");
    ASSERT_TRUE(SendLinkedProfitLossOrder(kSender, Buy(kOpen, 1, "3450"), kLevels));
    EXPECT_EQ(NextOutcome(), "-委托单发送结果未知(买入|开仓|1|3450):请查询确认是否已经发出！");
    EXPECT_TRUE(Logged("结果未知的请求：委托发送时，应答无法读取（委托号“”不是数字）。请查询确认是否已经发出！"));
    EXPECT_EQ(results.back().outcome, Outcome::Unknown);
    EXPECT_TRUE(gateway.Received(FunctionCode::PlaceProfitLossOrder).empty());
    EXPECT_TRUE(RunUntil([&] { return Queried(); }));

    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Cut);
    // A reference longer than 255 characters comes back cut to that length: 300 sevens become 255.
    ASSERT_TRUE(SendLinkedOpenTriggerOrder(kSender, Buy(kOpen, 2, "3450"), std::string(300, '7')));
    EXPECT_EQ(NextOutcome(), "-委托单发送结果未知(买入|开仓|2|3450):请查询确认是否已经发出！");
    EXPECT_EQ(results.back().outcome, Outcome::Unknown);
    EXPECT_EQ(results.back().reference, std::string(255, '7'));
    // The cut may be read before the link is seen lost or after: the lists are asked for once the link is back, or now.
    EXPECT_TRUE(RunUntil([&] { return Hinted("重新查询委托、成交和持仓，请查看。"); }));
    // The first order is missing because the canned "Y|" answered it. The one whose reply was cut
    // did reach the book, which is why an order in doubt must not be repeated.
    EXPECT_EQ(Book(), Items{"0x2@3450"});
}

// Once the old order is cancelled, the new one's reply is damaged. It may be working: the trader is told to check it,
// never to order again.
TEST_F(Service, ANewPriceWhoseReplyIsDamagedIsInDoubt) {
    RestOrder(kOpen, 2);
    host.TakeSpyCalls();
    gateway.RewriteReply(FunctionCode::SendOrder, kStatusField, "?");
    ASSERT_TRUE(SendLinkedChangePriceOrder(kSender, "1001", "S901", Buy(kOpen, 2, "3460")));
    EXPECT_EQ(NextOutcome(),
              "-原委托单1001已撤单，新价格的委托(买入开仓，2手，3460元)发送结果未知：请查询确认是否已经发出！");
    for (const char* refusal : {"失败", "未成功", "被拒绝", "请重新下单"}) {
        EXPECT_EQ(results.back().Text().find(refusal), std::string::npos) << results.back().Text();
    }
    EXPECT_EQ(results.back().outcome, Outcome::Unknown);
    EXPECT_TRUE(RunUntil([&] { return Queried(); }));
    EXPECT_TRUE(Hinted("已重新查询委托、成交和持仓，请查看。"));
    EXPECT_EQ(Book(), (Items{"0x2@3450", "0x2@3460"}));
    EXPECT_EQ(gateway.Received(FunctionCode::CancelOrder).size(), 1u);
}

TEST_F(Service, AMarketPriceIsFittedToTheExchange) {
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 1, "0", "m2705")));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|开仓|1|0):委托单号=1001");
    // Here m2705 goes out with price 0 as given, while rb2705 is sent at a price limit instead:
    // 3675.00 for a buy and 3325.000 for a sell, with a third decimal once the tick is 0.005.
    EXPECT_TRUE(
        gateway.ReceivedItems(FunctionCode::SendOrder).at(0).starts_with("D|m2705|0|0|0|1|0|82000001|D001|1|2|"));

    ASSERT_TRUE(SendLinkedOpenTriggerOrder(kSender, Buy(kOpen, 1, "0"), "1"));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|开仓|1|3675.00):委托单号=1002");

    FillTable(kContractTable, kContractCellCount,
              {{{ContractCell::Code, "rb2705"}, {ContractCell::PriceTick, "0.005"}}});
    gateway.AddPosition("rb2705", Side::Buy, 1, 0, 3500);
    LinkedOrder sell = Buy(kClose, 1, "3600");
    sell.terms.buySell = BuySell::kSell;
    ASSERT_TRUE(SendLinkedReverseOrder(kSender, sell, {"1", "0", "1", "2"}));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(卖出|开仓|1|3325.000):委托单号=1004");
    EXPECT_EQ(Book().at(2), "1x1@3600");
}

TEST_F(Service, ADeclinedOrUnpricedMarketOrderIsDropped) {
    SetOrderConfigParam({.confirmOrders = 1});
    AnswerHostBoxes(IDNO);
    // A No to the price-limit box drops the order at once, so the call itself returns false. No
    // price is found for xx1, so the next two orders end without a box. All three still send the
    // host its _NotifyOrderFinish.
    EXPECT_FALSE(SendLinkedOrder(kSender, Buy(kOpen, 1, "0")));
    EXPECT_TRUE(Logged("委托被取消！"));
    EXPECT_FALSE(SendLinkedOrder(kSender, Buy(kOpen, 1, "0", "xx1"), OneKeyMode::Order));
    EXPECT_FALSE(SendLinkedOpenTriggerOrder(kSender, Buy(kOpen, 1, "0", "xx1"), "12"));
    EXPECT_TRUE(Logged("开盘触发委托:12,查询合约xx1 价格失败！"));
    EXPECT_EQ(boxes, Items{"提示 上期所交易所不支持市价，是否以反向涨跌停价发出?"});
    EXPECT_EQ(host.bus.Calls(kHostshell, "_NotifyOrderFinish").size(), 3u);
}

TEST_F(Service, BadItemsAreRefusedWithTheirReason) {
    AnswerHostBoxes(IDOK);
    // These refusals happen inside the call: it returns false, a box gives the reason and the
    // gateway receives nothing. "00" is refused for its length, and the raw bus call for having
    // too few arguments.
    EXPECT_FALSE(SendLinkedOrder(kSender, Buy(kOpen, 1, "3450"), OneKeyMode::Reverse));
    EXPECT_FALSE(SendLinkedReverseOrder(kSender, Buy(kClose, 1, "3450"), {"1", "3450"}, OneKeyMode::Order));
    EXPECT_FALSE(SendLinkedChangePriceOrder(kSender, "77", "S901", Buy(kOpen, 1, "3450")));
    EXPECT_FALSE(SendLinkedOrder(kSender, Buy("00", 1, "3450")));
    EXPECT_FALSE(SendBus(kFrameWindow, kRelatedOrderProfitLoss, {"a", "b", 1}));
    EXPECT_EQ(boxes, (Items{"错误 一键下单方式参数错误！", "错误 一键下单方式参数错误！",
                            "错误 改价下单指定撤销的委托单不存在！", "错误 关联下单参数过长：00",
                            "错误 关联下单参数个数不足！"}));
    EXPECT_FALSE(SendBus(kFrameWindow, "_glOrderOnRecvPushData", {1, 2, 3, 4, 5}));
    EXPECT_TRUE(gateway.Received().empty());
}

TEST_F(Service, ASenderThatLingersInItsResultStallsNoOtherTask) {
    // Runs inside the delivery of the first result and holds it up until a second order has
    // completed. results already counts the current result, so the second delivery leaves at once
    // instead of ordering again.
    onResult = [&] {
        if (results.size() > 1) return;
        EXPECT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 2, "3450")));
        EXPECT_TRUE(RunUntil([&] { return results.size() == 2; }));
    };
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 1, "3450")));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(Book(), (Items{"0x1@3450", "0x2@3450"}));
}

TEST_F(Service, TheTraderAnswersInABoxOfTheServicesOwn) {
    const ExpectedBoxes question;
    SetOrderConfigParam({.confirmOrders = 1});
    ASSERT_TRUE(SendLinkedProfitLossOrder(kSender, Buy(kOpen, 2, "3500"), kLevels));
    ASSERT_TRUE(RunUntil([] { return IsWindowVisible(Question()); }));
    EXPECT_EQ(GetWindow(Question(), GW_OWNER), nullptr);
    PaintAndSave(WindowRef(Question()), "linked_order_question");

    // Created after the box has been checked and painted, as it could otherwise answer too early.
    MessageBoxAnswerer trader(IDNO);
    EXPECT_EQ(NextOutcome(), "-委托被取消！\t\t");
    trader.answer = IDYES;
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 1, "3450")));
    EXPECT_EQ(NextOutcome(), "+委托单发送成功(买入|开仓|1|3450):委托单号=1001");
}

TEST_F(Service, TerminateClosesAnOpenQuestion) {
    const ExpectedBoxes question;
    SetOrderConfigParam({.confirmOrders = 1});
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 1, "3450")));
    ASSERT_TRUE(RunUntil([] { return IsWindowVisible(Question()); }));
    // Nothing is awaited after _Terminate: by the time the call returns, the box must be gone and
    // the stop logged.
    SendBus(kFrameWindow, "_Terminate");
    EXPECT_EQ(Question(), nullptr);
    EXPECT_TRUE(Logged("关联下单线程停止。"));
    EXPECT_TRUE(Book().empty());
}

TEST_F(Service, TerminateEndsATaskThatWaitsForItsReply) {
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    ASSERT_TRUE(SendLinkedProfitLossOrder(kSender, Buy(kOpen, 1, "3450"), kLevels));
    // This order is still unsent while the first waits for its reply, and termination must drop
    // it. The first is in the book because the gateway already had it.
    ASSERT_TRUE(SendLinkedOrder(kSender, Buy(kOpen, 2, "3450")));
    ASSERT_TRUE(AwaitOrders(1));
    SendBus(kFrameWindow, "_Terminate");
    EXPECT_TRUE(Logged("关联下单线程停止。"));
    EXPECT_EQ(Book(), Items{"0x1@3450"});
}

}  // namespace
