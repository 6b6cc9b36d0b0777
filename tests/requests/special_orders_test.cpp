// Pre-orders, condition orders and combinations.
#include "bus/calls/global_data_calls.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/tables/combinations.h"
#include "bus/wire_line.h"
#include "requests/combinations.h"
#include "requests/condition_orders.h"
#include "requests/pre_orders.h"
#include "tests/requests/scripted_server.h"
#include "tests/support/table_rows.h"

namespace {

using SpecialOrders = ScriptedServerTest;

// Serves as a recognisable continuation: the fixture stores the pointer with the request and does
// not call it.
bool WINAPI StopAtRefusal(int, const char*, const char*) {
    return false;
}

// Pre-order 21 at "0.00" goes out with price 0, because exchange Z takes market orders. For 22 on
// exchange S the box offers a limit price instead, and IDNO leaves out that piece alone. 23 has a
// price, so it is sent although the table lacks it.
TEST_F(SpecialOrders, AMarketPreOrderThatTheTraderDeclinesIsLeftOut) {
    using enum PreOrderCell;
    FillTable(kPreOrderTable, kPreOrderCellCount,
              {{{Number, "21"}, {Exchange, "Z"}, {Seat, "Z001"}},
               {{Number, "22"}, {Exchange, "S"}, {Seat, "S001"}, {Contract, "cu2703"}}});
    SetOrderConfigParam({.confirmOrders = true});
    boxes.answer = IDNO;
    const std::vector<PreOrderToSend> preOrders{
        {"21", "0.00", "1"}, {"22", "0", "2"}, {"23", "70", "3"}, {"24", "", "4"}};

    // One reply for two commands: 23 is sent but stays unanswered, and the summary counts just the
    // answered piece.
    script = {{"N|-1|no|"}};
    EXPECT_NE(SendAllPreOrders(kTarget, std::span(preOrders).first(3), StopAtRefusal, error), 0);
    EXPECT_EQ(boxes.texts, Texts{"预埋单号: 22    合约号: cu2703\n\n上期所交易所不支持市价，是否以反向涨跌停价发出?"});
    EXPECT_EQ(sent.at(0).continuation, StopAtRefusal);
    EXPECT_EQ(CellsOf(*ReceiveSendAllPreOrders(NextReply(), error).value),
              (Texts{"预埋单：21，发出失败！发送全部预埋单时未成功：no。",
                     "批量发出预埋单：总共发出1笔，成功0笔，失败1笔。"}));

    // With its only piece declined, the request has no command left and nothing is posted.
    EXPECT_EQ(SendAllPreOrders(kTarget, std::span(preOrders).subspan(1, 1), nullptr, error), 0);
    EXPECT_EQ(error, "增加请求命令失败！");
    // 24 has neither a price nor a row in the table. This stops the whole call, so 23 is not sent
    // a second time.
    EXPECT_EQ(SendAllPreOrders(kTarget, std::span(preOrders).last(2), nullptr, error), 0);
    EXPECT_EQ(error, "预埋单：24，不存在！");
    EXPECT_EQ(SentLines(), (Texts{"5467|ses|usr|acc|pwd|21|0|1|", "5467|ses|usr|acc|pwd|23|70|3|"}));
}

// A piece whose status is neither yes nor no, or whose yes names no readable order, may be out as an order: it is to
// be checked, not counted as failed nor as sent.
TEST_F(SpecialOrders, APreOrderPieceWhoseReplyCannotBeReadIsToBeChecked) {
    // The number, and the lots and prices as numbers, without which no row is believed.
    const auto order = [](std::string_view number) {
        return "Y|" + NumberedCells(kShortOrderCellCount,
                                    {{0, std::string(number)}, {13, "2"}, {14, "6050"}, {15, "0"}, {16, "0"}, {17, "2"}});
    };
    const std::vector<PreOrderToSend> preOrders{
        {"21", "100", "1"}, {"22", "100", "1"}, {"23", "100", "1"}, {"24", "100", "1"}};
    // A readable order, an unknown status, a plain refusal, and a number with the letters O and Z
    // in it: one sent, one failed and two to be checked make up the four of the summary.
    script = {{order("1001")}, {"?|1|x|"}, {"N|-1|no|"}, {order("1O0Z")}};
    ASSERT_NE(SendAllPreOrders(kTarget, preOrders, nullptr, error), 0) << error;
    const SendResult<RowChain> outcomes = ReceiveSendAllPreOrders(NextReply(), error);
    EXPECT_EQ(outcomes.outcome, Outcome::Unknown);
    EXPECT_EQ(CellsOf(*outcomes.value),
              (Texts{"预埋单：21，发出成功！委托号：1001。", "预埋单：22，应答无法读取，请查询确认是否已经发出！",
                     "预埋单：23，发出失败！发送全部预埋单时未成功：no。",
                     "预埋单：24，应答无法读取，请查询确认是否已经发出！",
                     "批量发出预埋单：总共发出4笔，成功1笔，失败1笔，待查询确认2笔。"}));

    // Without a refusal the summary has no count of failures to misread.
    script = {{order("1002")}, {order("")}};
    ASSERT_NE(SendAllPreOrders(kTarget, std::span(preOrders).first(2), nullptr, error), 0) << error;
    EXPECT_EQ(CellsOf(*ReceiveSendAllPreOrders(NextReply(), error).value).back(),
              "批量发出预埋单：总共发出2笔，成功1笔，待查询确认1笔。");
    EXPECT_EQ(TableWrites(), 0u);
}

TEST_F(SpecialOrders, OnlyACapitalYesShowsThatAPreOrderWasChanged) {
    script = {{"y|"}, {"Y|"}};
    // The boxes add up over the loop: none after "y", one after "Y". The call itself reports
    // success both times.
    for (const std::size_t boxCount : {0, 1}) {
        ModifyPreOrder(kTarget, "21", kOrder, error);
        EXPECT_TRUE(ReceiveModifyPreOrder(NextReply(), error));
        EXPECT_EQ(boxes.texts, Texts(boxCount, "预埋单修改成功"));
    }
}

TEST_F(SpecialOrders, AConditionOrderIsAtMarketWhenItsPriceRoundsToZero) {
    // The values fit rounding to four decimals: 0.00004 becomes 0.0000 and is sent as 0, while
    // 0.00005 becomes 0.0001 and is sent with its own text, unrounded.
    for (const auto& [given, expected] : {std::pair{"0.00004", "0"}, {"0.00005", "0.00005"}}) {
        SendConditionOrder(kTarget, {.exchange = "Z", .price = given, .seat = "Z001"}, {}, error);
        EXPECT_EQ(GetLineField(SentLines().back(), 14), expected);
    }
}

TEST_F(SpecialOrders, AConditionThatAlreadyHoldsIsSentAgainOnlyOnYes) {
    // The first sending counts as refused, with no error text, whatever the answer. On IDYES the
    // receiver itself posts a second request, which is the one record then left in `finished`.
    for (const int answer : {IDNO, IDYES}) {
        boxes.answer = answer;
        script = {{"Y|" + NumberedCells(37, {{9, "70"}, {34, "1"}})}};
        SendConditionOrder(kTarget, kOrder, {}, error);
        EXPECT_EQ(ReceiveSendConditionOrder(NextReply(), error).outcome, Outcome::Refused);
        EXPECT_EQ(error, "");
        EXPECT_EQ(finished.size(), answer == IDYES);
    }
    // The second request is built from the cells of the reply, such as the price 70 from cell 9,
    // and not from kOrder with its 68000.
    EXPECT_EQ(SentLines().back(),
              "5477|ses|usr|acc|pwd|c4|c2|c3|c15|c8|c6|c7|c10|70|c22|c23|c24|0|-1|-1|0||1|c36|||||");
    // The second request names the same module but reply kind 40966 instead of the 36866 (0x9002)
    // in kTarget.
    const RequestRecord& again = NextReply();
    EXPECT_EQ(Format("%s %d", again.replyModule, again.replyKind), "_Asker 40966");
    EXPECT_EQ(TableWrites(), 0u);
}

TEST_F(SpecialOrders, DroppingAConditionOrderThatTheTableLacksStillSucceeds) {
    script = {{"Y|31|"}};
    DropConditionOrder(kTarget, "31", error);
    // The number and the hint do not depend on a table row, and no write is attempted without one.
    EXPECT_EQ(ReceiveDropConditionOrder(NextReply(), error).value, "31");
    EXPECT_EQ(Hints(), (std::vector<Items>{{"6", "删除条件单指令已发出！条件单号：31"}}));
    EXPECT_EQ(TableWrites(), 0u);
}

TEST_F(SpecialOrders, LegsAreJoinedUpToTheFirstEmptyOne) {
    // Legs are trimmed first, so a blank leg counts as empty and hides those after it. 254
    // letters, the & and b would make 256 characters, and such a result is given up whole, not
    // shortened.
    EXPECT_EQ(FormatCombinationLegs({" a ", "b "}), "a&b");
    EXPECT_EQ(FormatCombinationLegs({"a", "", "c", "d"}), "a");
    EXPECT_EQ(FormatCombinationLegs({" ", "b"}), "");
    EXPECT_EQ(FormatCombinationLegs({std::string(254, 'a'), "b"}), "");
}

TEST_F(SpecialOrders, ACombinationOrderThatIsNotConfirmedIsNotSent) {
    SetOrderConfigParam({.confirmOrders = true});
    boxes.answer = IDCANCEL;
    EXPECT_EQ(SendCombinationOrder(kTarget, {"D", "D001", "code", "SP", {"a", "b"}, "1", "1", "2", "-5"}, error), 0);
    EXPECT_EQ(boxes.texts,
              Texts{"　交易所：D\n　席位号：D001\n交易编码：code\n　　合约：a&b\n　　操作：卖出、平仓、投机\n"
                    "　　价格：-5\n　　数量：2"});
    EXPECT_EQ(error, "组合委托被取消！\t\t");
    // A declined order still reports its end, with 0, although no request goes out.
    EXPECT_EQ(orderFinishes, std::vector{0});
    EXPECT_TRUE(sent.empty());
}

TEST_F(SpecialOrders, OnlyACancelReplacesAStoredCombinationOrder) {
    const auto order = [](const char* status) {
        return "acc|" + NumberedCells(32, {{0, "700001"},
                                           {1, status},
                                           {2, "1"},
                                           {3, "1"},
                                           {5, "D"},
                                           {16, "2"},
                                           {17, "0"},
                                           {18, "0"},
                                           {19, "2"},
                                           {20, "-5"}});
    };
    // The three orders carry the same number, 700001, so the status letter tells which reply the
    // stored one came from.
    script = {{"Y|1||", order("p")}, {"Y|" + order("a")}, {"Y|" + order("b")}, {"N|-1|no|"}, {"Y|0||"}};
    const auto statuses = [] {
        std::string letters;
        for (const CombineOrderRecord& stored : GetCombineOrders()) letters += stored.status;
        return letters;
    };

    QueryCombinationOrders(kTarget, error);
    EXPECT_TRUE(ReceiveQueryCombinationOrders(NextReply(), error));
    // The reply to a sending is accepted but leaves the stored "p" as it is.
    SendCombinationOrder(kTarget, {}, error);
    EXPECT_TRUE(ReceiveSendCombinationOrder(NextReply(), error).IsSent());
    EXPECT_EQ(statuses(), "p");
    CancelCombinationOrder(kTarget, {"700001", "", ""}, error);
    EXPECT_TRUE(ReceiveCancelCombinationOrder(NextReply(), error).value);
    // The refused query keeps the list as it was; the successful one without rows clears it.
    for (const std::string expected : {"b", ""}) {
        QueryCombinationOrders(kTarget, error);
        EXPECT_EQ(ReceiveQueryCombinationOrders(NextReply(), error).has_value(), expected.empty());
        EXPECT_EQ(statuses(), expected);
    }
}

TEST_F(SpecialOrders, CombinationPositionsKeepTheSubtotalsButNotTheTotal) {
    script = {{"Y|3||", "合计|", "买小计|||||x|", "大商所|D|SP|跨期|code|a&b|1|2|3|4|5.5|6.5|7.5|8.5|"}};
    QueryCombinationPositions(kTarget, error);
    // The returned rows include all three lines, while the stored positions leave out the total,
    // 合计.
    EXPECT_EQ(ReceiveQueryCombinationPositions(NextReply(), error).value().Count(), 3);
    ASSERT_EQ(GetCombinePositions().size(), 2u);
    EXPECT_STREQ(GetCombinePositions()[0].name, "买小计");
    const CombinePositionRecord expected{"D", "SP", "跨期", "code", "a&b", 1, 2, 3, 4, 5.5, 6.5, 7.5, 8.5};
    const CombinePositionRecord& stored = GetCombinePositions()[1];
    // Raw bytes are compared up to the end of todaySellQuantity, so the unused rest of each text
    // field has to match `expected` too, not just the visible text. The prices and margins are
    // compared by value.
    EXPECT_EQ(std::memcmp(&stored, &expected, offsetof(CombinePositionRecord, todaySellQuantity) + sizeof(int)), 0);
    EXPECT_EQ((std::vector{stored.buyPrice, stored.sellPrice, stored.buyMargin, stored.sellMargin}),
              (std::vector{5.5, 6.5, 7.5, 8.5}));
}

}  // namespace
