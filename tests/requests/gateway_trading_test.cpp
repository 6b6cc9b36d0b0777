// Every kind of order, from the request to the gateway's books and back into the tables.
#include <gmock/gmock.h>

#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/tables/combinations.h"
#include "bus/wire_line.h"
#include "requests/account_queries.h"
#include "requests/cancels.h"
#include "requests/combinations.h"
#include "requests/condition_orders.h"
#include "requests/orders.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "requests/reply.h"
#include "tests/requests/gateway_session.h"

namespace {

// Shortens the common steps: post an order and wait for its reader, then show the order table or a
// row of outcomes as text. The table is read afresh at each call, so a test can compare it before
// and after a step.
class GatewayTrading : public GatewaySessionTest {
protected:
    // SendOrder runs first, as an argument, and its request number tells Await which reply to hand
    // to ReceiveSendOrder. Both write their failure text to the same error, so it holds the text
    // of the latest step.
    SendResult<RowChain> Sent(const OrderTerms& order) {
        return Await(SendOrder(kTarget, order, {}, error), ReceiveSendOrder);
    }
    RowChain Send(const OrderTerms& order) { return Sent(order).value; }

    static Texts Orders() {
        return Table(kOrderTable, {OrderCell::Number, OrderCell::OrderingSeat, OrderCell::Status});
    }
    // Takes the used cells of the first row only, since a batch puts its whole report into one
    // row, one sentence per cell. No row gives an empty list.
    static Texts Outcomes(const RowChain& row) { return row ? Texts(row->Cells(), row->Cells() + row->used) : Texts{}; }
};

TEST_F(GatewayTrading, AnAcceptedOrderEntersTheTableAndIsAnnounced) {
    EXPECT_TRUE(Send(kRestingBuy)) << error;
    EXPECT_EQ(Orders(), Texts{"1001 S901 a"});
    EXPECT_EQ(bus.Calls(kFrameWindow, "_SetHintText"), (std::vector<Items>{{"6", "委托指令已发出！委托号：1001"}}));
    // A finish notice carries 1 for an order that was accepted and 0 for one that was refused or
    // is in doubt.
    EXPECT_EQ(orderFinishes, std::vector{1});
}

TEST_F(GatewayTrading, ARefusedOrderIsShownAndLeavesNoRow) {
    // The order needs more than a balance of 100, so the gateway itself says no and the reply is a
    // readable refusal.
    gateway.SetBalance(100);
    EXPECT_EQ(Sent(kRestingBuy).outcome, Outcome::Refused);
    EXPECT_EQ(bus.Calls(kHostshell, "_ShowMessageBox"),
              (std::vector<Items>{{"委托错误提示信息", "异步委托发送时未成功：资金不足"}}));
    EXPECT_EQ(orderFinishes, std::vector{0});
    EXPECT_EQ(Orders(), Texts{});
}

TEST_F(GatewayTrading, AnOrderWhoseLinkIsCutIsNotShownAsSent) {
    gateway.SpoilReply(FunctionCode::SendOrder, PracticeGateway::Fault::Cut);
    EXPECT_EQ(Sent(kRestingBuy).outcome, Outcome::Unknown);
    EXPECT_EQ(orderFinishes, std::vector{0});
    EXPECT_EQ(Orders(), Texts{});
    // The gateway saw the request exactly once: a cut link must not lead to a second send, which
    // could put the same order in the market twice.
    EXPECT_EQ(gateway.Received(FunctionCode::SendOrder).size(), 1u);
}

// Only a reply that says no is a refusal. A damaged one may belong to an order in the market, which a trader told
// "failed" would send again; a row made of it would stand beside the order's own.
TEST_F(GatewayTrading, AnOrderWhoseReplyCannotBeReadIsToBeChecked) {
    constexpr int kNumberField = 5;
    const struct {
        const char* damage;
        std::function<void(PracticeGateway&)> spoil;
    } cases[] = {
        {"cut after its number", [](PracticeGateway& g) { g.ShortenReply(FunctionCode::SendOrder, 3); }},
        {"an unknown status", [](PracticeGateway& g) { g.RewriteReply(FunctionCode::SendOrder, 4, "?"); }},
        {"its tail cut off", [](PracticeGateway& g) { g.ShortenReply(FunctionCode::SendOrder, 24); }},
        {"a number that is none",
         [](PracticeGateway& g) { g.RewriteReply(FunctionCode::SendOrder, kNumberField, "1O0Z"); }},
    };
    // Counts the orders in the gateway's own books. Each damaged reply belongs to an order that
    // was booked, so the count rises by one a round while the client's table stays empty.
    std::size_t booked = 0;
    for (const auto& [damage, spoil] : cases) {
        // Bus calls and finish notices pile up over a test. They are cleared each round so that
        // the exact comparisons below see this round's alone.
        bus.ForgetCalls();
        orderFinishes.clear();
        // The damage is set before the request goes out and is used up by one reply, so each round
        // has to set its own.
        spoil(gateway);
        EXPECT_EQ(Sent(kRestingBuy).outcome, Outcome::Unknown) << damage;
        EXPECT_TRUE(error.ends_with("请查询确认是否已经发出！")) << damage << ": " << error;
        EXPECT_EQ(bus.Calls(kHostshell, "_ShowMessageBox"), (std::vector<Items>{{"信息提示", error}})) << damage;
        EXPECT_EQ(bus.Calls(kFrameWindow, "_SetHintText"), (std::vector<Items>{{"6", error}})) << damage;
        EXPECT_EQ(orderFinishes, std::vector{0}) << damage;
        EXPECT_EQ(Orders(), Texts{}) << damage;
        EXPECT_EQ(gateway.Orders().size(), ++booked) << damage;
    }

    // The synchronous way reads its reply by itself, without Await, and has to come to the same
    // verdict on the same damage.
    gateway.ShortenReply(FunctionCode::SendOrder, 24);
    EXPECT_EQ(SendOrderSync(kRestingBuy, {}, error).outcome, Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经发出！")) << error;
}

TEST_F(GatewayTrading, ACancelWhoseReplyCannotBeReadIsToBeChecked) {
    const RowChain order = Send(kRestingBuy);
    ASSERT_TRUE(order) << error;
    // An empty status is neither yes nor no, so the cancel cannot count as refused.
    gateway.RewriteReply(FunctionCode::CancelOrder, 4, "");
    EXPECT_EQ(Await(CancelOrder(kTarget, OrderRefOf(*order), error), ReceiveCancelOrder).outcome, Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经撤单！")) << error;

    // A batch of one still reports two cells: the sentence for the order and the summary. The
    // order counts as one to be checked, not as a failure.
    const OrderRef one[] = {OrderRefOf(*order)};
    gateway.ShortenReply(FunctionCode::CancelOrder, 3);
    const SendResult<RowChain> cancels = Await(CancelAllOrders(kTarget, one, error), ReceiveCancelAllOrders);
    EXPECT_EQ(cancels.outcome, Outcome::Unknown);
    EXPECT_EQ(Outcomes(cancels.value), (Texts{"委托单：1001，撤单应答无法读取，请查询确认是否已经撤单！",
                                              "批量撤单：总共1笔，撤单成功0笔，待查询确认1笔。"}));
    // The one that is refused stays a refusal.
    EXPECT_EQ(CancelOrderSync(OrderRefOf(*order), error).outcome, Outcome::Refused);
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("请查询")));
}

// A yes must name the order that was to be cancelled, by a number: one that names none, or another, says nothing of
// it, and no row is changed by it.
TEST_F(GatewayTrading, ACancelWhoseYesNamesNoReadableOrderIsToBeChecked) {
    constexpr int kCancelledNumberField = kFirstRecordField + 1;  // after the account
    ASSERT_TRUE(Send(kRestingBuy)) << error;
    // Three ways to name the wrong thing: digits mixed with letters, nothing, and 1001, a real
    // order that is not the one being cancelled. The order sent before the loop provides that
    // 1001; the loop itself cancels 1002 to 1004.
    for (const char* number : {"1O0Z", "", "1001"}) {
        const RowChain order = Send(kRestingBuy);
        ASSERT_TRUE(order) << error;
        gateway.RewriteReply(FunctionCode::CancelOrder, kCancelledNumberField, number);
        EXPECT_EQ(Await(CancelOrder(kTarget, OrderRefOf(*order), error), ReceiveCancelOrder).outcome, Outcome::Unknown)
            << number;
        EXPECT_TRUE(error.ends_with("请查询确认是否已经撤单！")) << error;
    }
    // All four rows keep status a. Above all 1001 does, although the last reply named it.
    EXPECT_EQ(Orders(), (Texts{"1001 S901 a", "1002 S901 a", "1003 S901 a", "1004 S901 a"}));

    // Of several, each piece is told apart; after a reply that never came nothing more went out.
    std::vector<OrderRef> three;
    for (int count = 0; count < 3; ++count) three.push_back(OrderRefOf(*Send(kRestingBuy)));
    // The two faults wait in line: the rewritten number meets the reply for 1005 and the dropped
    // reply is that for 1006. The batch stops there, so 1007 is reported as not sent: 2 to check
    // and 1 unsent make the 3.
    gateway.RewriteReply(FunctionCode::CancelOrder, kCancelledNumberField, "1O0Z");
    gateway.SpoilReply(FunctionCode::CancelOrder, PracticeGateway::Fault::Drop);
    // The loop above has already sent cancels; they are forgotten so that the final count covers
    // the batch alone.
    gateway.ForgetReceived();
    const SendResult<RowChain> cancels = Await(CancelAllOrders(kTarget, three, error), ReceiveCancelAllOrders);
    EXPECT_EQ(cancels.outcome, Outcome::Unknown);
    EXPECT_EQ(Outcomes(cancels.value),
              (Texts{"委托单：1005，撤单应答无法读取，请查询确认是否已经撤单！",
                     "委托单：1006，撤单没有应答，请查询确认是否已经撤单！", "委托单：1007，撤单未发出。",
                     "批量撤单：总共3笔，撤单成功0笔，待查询确认2笔，未发出1笔。"}));
    EXPECT_EQ(gateway.Received(FunctionCode::CancelOrder).size(), 2u);
}

// An empty list would be taken for the books, and a damaged row would stand beside the order's own.
TEST_F(GatewayTrading, AListThatCannotBeReadFailsAndKeepsTheTable) {
    ASSERT_TRUE(Send(kRestingBuy)) << error;
    // The counts are a word, a negative number, one far too large, and a digit followed by a
    // letter. The last would pass as 1 if reading stopped at the first character that is no digit.
    for (const char* count : {"abc", "-1", "99999", "1O"}) {
        gateway.RewriteReply(FunctionCode::QueryOrders, kRecordCountField, count);
        EXPECT_FALSE(Await(QueryOrders(kTarget, error), ReceiveQueryOrders)) << count;
        EXPECT_EQ(error, Format("查询委托时，返回的记录数无法识别：%s", count));
        EXPECT_EQ(Orders(), Texts{"1001 S901 a"}) << count;
    }
    // A record that lost its tail on the way.
    gateway.ShortenReply(FunctionCode::NextRecord, 24);
    // The count arrives whole this time and the damage hits the record that follows it. The rows
    // must therefore be checked before the table is replaced.
    EXPECT_FALSE(Await(QueryOrders(kTarget, error), ReceiveQueryOrders));
    EXPECT_EQ(error, "查询委托时，应答无法读取（席位为空）。");
    EXPECT_EQ(Orders(), Texts{"1001 S901 a"});
    // The fault is used up, so the same query now succeeds; the failures before it left nothing
    // behind that blocks a later one.
    EXPECT_TRUE(Await(QueryOrders(kTarget, error), ReceiveQueryOrders)) << error;
}

TEST_F(GatewayTrading, CancellingOneOfTwoOrdersOnASeatChangesOnlyItsRow) {
    const RowChain first = Send(kRestingBuy), second = Send(kRestingBuy);
    ASSERT_TRUE(first && second) << error;
    EXPECT_TRUE(Await(CancelOrder(kTarget, OrderRefOf(*second), error), ReceiveCancelOrder).value) << error;
    // Both orders share seat S901, so the row has to be found by order number as well. Only 1002
    // goes from a to d.
    EXPECT_EQ(Orders(), (Texts{"1001 S901 a", "1002 S901 d"}));

    // The order that is already cancelled comes first on purpose. Its refusal is a clear answer,
    // so the batch goes on to 1001, unlike after a reply that never came.
    const OrderRef both[] = {OrderRefOf(*second), OrderRefOf(*first)};
    const Texts outcomes = Outcomes(Await(CancelAllOrders(kTarget, both, error), ReceiveCancelAllOrders).value);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].starts_with("委托单：1002，撤销全部委托时未成功：")) << outcomes[0];
    EXPECT_EQ(outcomes[1], "委托单：1001，撤单成功！");
    EXPECT_EQ(outcomes[2], "批量撤单：总共2笔，撤单成功1笔，被拒绝1笔。");
    // A fresh query gives the same statuses as the single updates did, so the table had not
    // drifted from the books.
    EXPECT_TRUE(Await(QueryOrders(kTarget, error), ReceiveQueryOrders));
    EXPECT_EQ(Orders(), (Texts{"1001 S901 d", "1002 S901 d"}));
}

TEST_F(GatewayTrading, AnOrderSentAndCancelledSynchronouslyMatchesTheGatewaysRow) {
    using enum OrderCell;
    // The row of a synchronous send is compared cell by cell with the gateway's own listing.
    // Progress is the one cell the client leaves empty.
    const RowChain order = SendOrderSync(kRestingBuy, {"0", "0", "", "1", "N"}, error).value;
    ASSERT_TRUE(order) << error;
    const GatewayRow listed = gateway.Orders().at(0);
    for (int cell = 0; cell < kOrderCellCount; ++cell) {
        EXPECT_EQ(order->Text(cell), OrderCell{cell} == Progress ? "" : listed[cell]) << cell;
    }
    // A synchronous send hands its row back without entering it in the table, so the test stores
    // it before it goes on.
    ModifyOrderRecord(*order);

    // One of the 2 lots is filled, which gives status p with 1 dealt and 1 remaining. The cancel
    // then ends in b and keeps those quantities, where an order without fills ends in d.
    gateway.Fill("1001", 1);
    const OrderState state = QueryOrderState("1001", "S", "S901", error).value();
    EXPECT_EQ(Format("%s %d %d", state.status, state.dealtQuantity, state.remainingQuantity), "p 1 1");
    const RowChain reply = CancelOrderSync(OrderRefOf(*order), error).value;
    ASSERT_TRUE(reply) << error;
    EXPECT_EQ(Describe(CancelledOrderRow(*reply), {Status, DealtQuantity, RemainingQuantity}), Texts{"b 1 1"});
}

TEST_F(GatewayTrading, AMarketCloseTakesTodaysAndOlderLotsAtTheLimitPrice) {
    SetOrderConfigParam({.splitClose = true});
    // The position has 2 older lots and 3 of today. With splitClose the sell order takes today's 3
    // under code 2 and then the 2 older ones under code 1. It asks for 9 lots, but only the 5 held
    // go out.
    gateway.AddPosition("rb2705", PracticeGateway::Side::Buy, 2, 3, 3500);
    EXPECT_NE(SendOrder(kTarget, {"S", "rb2705", "1", "1", "0", "9", "0", "81000001", "S001"}, {}, error), 0) << error;
    // One close becomes two orders here, so the test does not wait for a single reply. It lets the
    // traffic settle and then reads the result from the books.
    Settle();
    EXPECT_TRUE(Await(QueryOrders(kTarget, error), ReceiveQueryOrders));
    // The order was given price 0, yet both pieces carry 3325: a market order that goes out at a
    // limit price.
    EXPECT_EQ(Table(kOrderTable, {OrderCell::OpenClose, OrderCell::DealtQuantity, OrderCell::Price}),
              (Texts{"2 3 3325", "1 2 3325"}));
    EXPECT_TRUE(gateway.Positions().empty());
}

TEST_F(GatewayTrading, PreOrdersArePlacedChangedSentAndDeleted) {
    // Places 2001 to 2006, and later steps rely on these numbers: 2001 to 2003 are sent as a
    // batch, 2002 is sent again alone, 2004 is changed, and 2005 and 2006 are deleted.
    for (int count = 0; count < 6; ++count) {
        ASSERT_TRUE(Await(PlacePreOrder(kTarget, kRestingBuy, error), ReceivePlacePreOrder)) << error;
    }
    EXPECT_EQ(Table(kPreOrderTable, {PreOrderCell::Number}).size(), 6u);

    // Pass lets the first reply through untouched, so the refusal set after it meets the second
    // pre-order. A refusal does not stop the batch, and 2003 still goes out.
    gateway.SpoilReply(FunctionCode::SendPreOrder, PracticeGateway::Fault::Pass);
    gateway.Refuse(FunctionCode::SendPreOrder, "资金不足");
    const PreOrderToSend three[] = {{"2001", "3450", "2"}, {"2002", "3450", "2"}, {"2003", "3450", "2"}};
    // The refused pre-order uses up no order number: 2001 becomes 1001 and 2003 becomes 1002. The
    // summary adds up as 2 sent and 1 failed of 3.
    EXPECT_EQ(
        Outcomes(Await(SendAllPreOrders(kTarget, three, nullptr, error), ReceiveSendAllPreOrders).value),
        (Texts{"预埋单：2001，发出成功！委托号：1001。", "预埋单：2002，发出失败！发送全部预埋单时未成功：资金不足。",
               "预埋单：2003，发出成功！委托号：1002。", "批量发出预埋单：总共发出3笔，成功2笔，失败1笔。"}));

    EXPECT_EQ(Await(SendPreOrder(kTarget, {"2002", "3440", "1"}, error), ReceiveSendPreOrder).value.orderNumber,
              "1003");
    // Only the single send enters its order in the table. The batch reports 1001 and 1002 in its
    // sentences but leaves no rows for them.
    EXPECT_EQ(Orders(), Texts{"1003 S901 a"});

    OrderTerms changed = kRestingBuy;
    changed.price = "3400";
    EXPECT_TRUE(Await(ModifyPreOrder(kTarget, "2004", changed, error), ReceiveModifyPreOrder)) << error;
    EXPECT_EQ(Await(DeletePreOrder(kTarget, "2005", error), ReceiveDeletePreOrder).value, "2005");
    // Deleting a batch reports one sentence per pre-order and no summary, unlike sending one.
    EXPECT_EQ(Outcomes(Await(DeletePreOrders(kTarget, Texts{"2006"}, error), ReceiveDeletePreOrders).value),
              Texts{"删除预埋单成功!预埋单号：2006"});
    EXPECT_TRUE(Await(QueryPreOrders(kTarget, error), ReceiveQueryPreOrders));
    // The three that were sent stay listed with 1 in Sent. 2002 keeps its price of 3450 although
    // it went out at 3440, while 2004 shows the changed 3400. The two deleted ones are gone.
    EXPECT_EQ(Table(kPreOrderTable, {PreOrderCell::Number, PreOrderCell::Sent, PreOrderCell::Price}),
              (Texts{"2001 1 3450", "2002 1 3450", "2003 1 3450", "2004 0 3400"}));
}

// A yes without a readable order number answers nothing: the order may be working, and a row made of it would stand
// beside the order's own. A combination's order follows the account in its reply.
TEST_F(GatewayTrading, ASentPreOrderOrCombinationWhoseNumberIsNoneIsToBeChecked) {
    constexpr int kNumberField = kFirstRecordField, kCombinationNumberField = kFirstRecordField + 1;
    ASSERT_TRUE(Await(PlacePreOrder(kTarget, kRestingBuy, error), ReceivePlacePreOrder)) << error;
    gateway.RewriteReply(FunctionCode::SendPreOrder, kNumberField, "1O0Z");
    EXPECT_EQ(Await(SendPreOrder(kTarget, {"2001", "3450", "2"}, error), ReceiveSendPreOrder).outcome,
              Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经发出！")) << error;
    EXPECT_EQ(Orders(), Texts{});
    // The gateway did book the order, which is why the trader is told to check and not that it
    // failed.
    EXPECT_EQ(gateway.Orders().size(), 1u);

    const CombinationTerms spread{"D", "D001", "82000001", "SP", {"m2705", "m2709"}, "0", "0", "3", "-80"};
    gateway.RewriteReply(FunctionCode::SendCombinationOrder, kCombinationNumberField, "1O0Z");
    EXPECT_EQ(Await(SendCombinationOrder(kTarget, spread, error), ReceiveSendCombinationOrder).outcome,
              Outcome::Unknown);
    EXPECT_TRUE(error.ends_with("请查询确认是否已经发出！")) << error;
    EXPECT_TRUE(GetCombineOrders().empty());
    // Exactly one box is expected for both steps together, and it holds the combination's text.
    // The pre-order's doubt is reported through error alone.
    EXPECT_EQ(bus.Calls(kHostshell, "_ShowMessageBox"), (std::vector<Items>{{"信息提示", error}}));
    // The combination too is in the gateway's books while the client's list stays empty.
    EXPECT_EQ(gateway.Ask(FunctionCode::QueryCombinationOrders).size(), 1u);
}

// A delete moves money too: a stop that is gone no longer guards, and one that is not may fire. Only a "no" is a
// refusal; a delete whose reply cannot be read may have been made, and the books say it was.
TEST_F(GatewayTrading, ADeleteWhoseReplyCannotBeReadIsToBeChecked) {
    // Each damage takes the function code as an argument, so one entry can spoil the replies of
    // three different deletes in turn.
    const struct {
        const char* damage;
        std::function<void(PracticeGateway&, FunctionCode)> spoil;
        bool namesTheOrder;  // the reply of a pre-order's delete names nothing
    } damages[] = {
        {"cut after its number", [](PracticeGateway& g, FunctionCode f) { g.ShortenReply(f, kRequestNoField); }, false},
        {"an unknown status", [](PracticeGateway& g, FunctionCode f) { g.RewriteReply(f, kStatusField, "?"); }, false},
        {"a number that is none",
         [](PracticeGateway& g, FunctionCode f) { g.RewriteReply(f, kFirstRecordField, "1O0Z"); }, true},
    };
    // The stops below need a position to guard; it has 2 lots.
    gateway.AddPosition("rb2705", PracticeGateway::Side::Buy, 2, 0, 3500);
    const GuardedPosition position{"S", "rb2705", "rb", "2705", "S001", "81000001", "0", "0", "2", "", "3500"};
    const ProfitLossLevels levels{"3400", "3600", "1", "2", "0", "0", "1", ""};
    const ConditionTrigger trigger{.watchedPrice = "0", .lessOrEqualPrice = "3440", .count = "1"};
    int deleted = 0;
    // Each round places a stop, a condition order and a pre-order of its own, because the deletes
    // of the round before have taken effect at the gateway even though their replies could not be
    // read.
    for (const auto& [damage, spoil, namesTheOrder] : damages) {
        const SendResult<RowChain> stop =
            Await(PlaceProfitLossOrder(kTarget, position, levels, error), ReceivePlaceProfitLossOrder);
        const SendResult<RowChain> condition =
            Await(SendConditionOrder(kTarget, kRestingBuy, trigger, error), ReceiveSendConditionOrder);
        const RowChain preOrder = Await(PlacePreOrder(kTarget, kRestingBuy, error), ReceivePlacePreOrder);
        ASSERT_TRUE(stop.IsSent() && condition.IsSent() && preOrder) << error;

        spoil(gateway, FunctionCode::DeleteProfitLossOrder);
        // The numbers are taken from the replies, since they grow from round to round.
        const std::string stopNumber((*stop.value)[ProfitLossCell::Number]);
        EXPECT_EQ(Await(DeleteProfitLossOrder(kTarget, stopNumber, "-1", error), ReceiveDeleteProfitLossOrder).outcome,
                  Outcome::Unknown)
            << damage;
        EXPECT_TRUE(error.ends_with("请查询确认是否已经删除！")) << damage << ": " << error;

        spoil(gateway, FunctionCode::DropConditionOrder);
        const std::string conditionNumber((*condition.value)[ConditionCell::Number]);
        EXPECT_EQ(Await(DropConditionOrder(kTarget, conditionNumber, error), ReceiveDropConditionOrder).outcome,
                  Outcome::Unknown)
            << damage;
        EXPECT_TRUE(error.ends_with("请查询确认是否已经删除！")) << damage << ": " << error;
        // The newest condition order is the last row, and it has to keep state 1.
        EXPECT_EQ(Table(kConditionOrderTable, {ConditionCell::Number, ConditionCell::State}).back(),
                  conditionNumber + " 1")
            << "no row is changed on the strength of an unreadable reply: " << damage;

        const std::string preOrderNumber((*preOrder)[PreOrderCell::Number]);
        // Rewriting the number would damage nothing in a reply that holds none, so the pre-order
        // sits out the third round.
        if (!namesTheOrder) {
            spoil(gateway, FunctionCode::DeletePreOrder);
            EXPECT_EQ(Await(DeletePreOrder(kTarget, preOrderNumber, error), ReceiveDeletePreOrder).outcome,
                      Outcome::Unknown)
                << damage;
            EXPECT_TRUE(error.ends_with("请查询确认是否已经删除！")) << damage << ": " << error;
        }
        ++deleted;
        // The gateway marks a deleted stop with d. The count matches the number of rounds, which
        // shows that each delete was carried out despite its spoilt reply.
        EXPECT_EQ(std::ranges::count(gateway.Ask(FunctionCode::QueryProfitLossOrders), "d",
                                     [](const GatewayRow& row) { return row[ProfitLossCell::State]; }),
                  deleted)
            << damage;
    }

    // Several pre-orders in one request: each is told apart, and the one that cannot be read is to be checked.
    const RowChain first = Await(PlacePreOrder(kTarget, kRestingBuy, error), ReceivePlacePreOrder);
    const RowChain second = Await(PlacePreOrder(kTarget, kRestingBuy, error), ReceivePlacePreOrder);
    ASSERT_TRUE(first && second) << error;
    const Texts both{std::string((*first)[PreOrderCell::Number]), std::string((*second)[PreOrderCell::Number])};
    // As the first reply passes untouched, the unknown status falls on the second delete.
    gateway.SpoilReply(FunctionCode::DeletePreOrder, PracticeGateway::Fault::Pass);
    gateway.RewriteReply(FunctionCode::DeletePreOrder, kStatusField, "?");
    const SendResult<RowChain> several = Await(DeletePreOrders(kTarget, both, error), ReceiveDeletePreOrders);
    // One piece in doubt makes the whole batch Unknown, although the other was deleted; the
    // sentences tell which is which.
    EXPECT_EQ(several.outcome, Outcome::Unknown);
    EXPECT_EQ(Outcomes(several.value),
              (Texts{"删除预埋单成功!预埋单号：" + both[0],
                     "预埋单：" + both[1] + "，删除的应答无法读取，请查询确认是否已经删除！"}));

    // A refusal stays one.
    gateway.Refuse(FunctionCode::DeletePreOrder, "预埋单不存在");
    EXPECT_EQ(Await(DeletePreOrder(kTarget, "9999", error), ReceiveDeletePreOrder).outcome, Outcome::Refused);
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("请查询")));
}

TEST_F(GatewayTrading, ProfitLossOrdersGuardAPositionOrAnOrder) {
    using enum ProfitLossCell;
    // Reads the table anew at each call, so the same check serves before and after a change.
    const auto stored = [] {
        return Table(kProfitLossOrderTable, {Number, OpenOrderNumber, Contract, StopLoss, TakeProfit});
    };
    gateway.AddPosition("rb2705", PracticeGateway::Side::Buy, 2, 0, 3500);
    const GuardedPosition position{"S", "rb2705", "rb", "2705", "S001", "81000001", "0", "0", "2", "", "3500"};
    ProfitLossLevels levels{"3400", "3600", "1", "2", "0", "0", "1", ""};
    EXPECT_TRUE(Await(PlaceProfitLossOrder(kTarget, position, levels, error), ReceivePlaceProfitLossOrder).IsSent())
        << error;
    levels.stopLoss = "3410";
    EXPECT_TRUE(Await(ModifyProfitLossOrder(kTarget, "4001", levels, error), ReceiveModifyProfitLossOrder).IsSent())
        << error;
    // A stop on a position has no opening order and shows -1 there, the same value its delete
    // passes below. The change replaced the row: there is still one, with 3410 where 3400 was.
    EXPECT_EQ(stored(), Texts{"4001 -1 rb2705 3410 3600"});

    ASSERT_TRUE(Send(kRestingBuy));
    // This stop guards order 1001 and not a position, so its row names that order. The rows come
    // straight from the synchronous reply.
    EXPECT_EQ(
        Describe(PlaceProfitLossOrderSync({"1001", "S", "S901", "rb2705"}, levels, error).value,
                 {Number, OpenOrderNumber}),
        Texts{"4002 1001"});
    EXPECT_EQ(Await(DeleteProfitLossOrder(kTarget, "4001", "-1", error), ReceiveDeleteProfitLossOrder).value, "4001");
    EXPECT_TRUE(Await(QueryProfitLossOrders(kTarget, error), ReceiveQueryProfitLossOrders));
    // A deleted stop is kept with state d after the query, so a reader of this table must look at
    // the state and not only at whether a row exists.
    EXPECT_EQ(Table(kProfitLossOrderTable, {Number, State}), (Texts{"4001 d", "4002 0"}));
}

TEST_F(GatewayTrading, AConditionOrderIsPlacedChangedPausedAndDropped) {
    using enum ConditionCell;
    const auto stored = [] { return Table(kConditionOrderTable, {Number, State, LessOrEqual, TriggerCount}); };
    ConditionTrigger trigger{.watchedPrice = "0", .lessOrEqualPrice = "3440", .count = "1"};
    EXPECT_TRUE(Await(SendConditionOrder(kTarget, kRestingBuy, trigger, error), ReceiveSendConditionOrder).IsSent())
        << error;
    // The number of the new condition order reaches the trader in a message box, which the test
    // answers and records.
    EXPECT_EQ(boxes.texts, Texts{"条件下单指令已发出！条件单号：3001"});

    trigger = {.watchedPrice = "0", .lessOrEqualPrice = "3430", .count = "2"};
    EXPECT_TRUE(Await(ModifyConditionOrder(kTarget, "3001", kRestingBuy, trigger, error), ReceiveModifyConditionOrder)
                    .IsSent());
    // The change moves the price from 3440 to 3430 and the count from 1 to 2 under the same
    // number, and the order stays in state 1.
    EXPECT_EQ(stored(), Texts{"3001 1 3430 2"});
    EXPECT_TRUE(
        Await(SetConditionOrderState(kTarget, "3001", ConditionSwitch::Pause, error), ReceiveSetConditionOrderState)
            .IsSent());
    // Pausing touches the state alone; price and count are as before.
    EXPECT_EQ(stored(), Texts{"3001 0 3430 2"});
    EXPECT_TRUE(AnswerConditionConfirm({"3001"}, error) && AnswerConditionChoice({"3001"}, error)) << error;
    EXPECT_EQ(Await(DropConditionOrder(kTarget, "3001", error), ReceiveDropConditionOrder).value, "3001");
    // A dropped condition order stays in the table with d, as a deleted stop does.
    EXPECT_EQ(stored(), Texts{"3001 d 3430 2"});
}

TEST_F(GatewayTrading, AConditionThatAlreadyHoldsIsPlacedOnceTheTraderAgrees) {
    // The answer must be set before the order is sent, because the question comes up while the
    // reply is being read.
    boxes.answer = IDYES;
    const ConditionTrigger met{.watchedPrice = "0", .greaterOrEqualPrice = "3400", .count = "1"};
    // The awaited result is still Refused, since it belongs to the first request. The trader's yes
    // sends a second one that the test has no number for, so it settles and then queries.
    EXPECT_EQ(Await(SendConditionOrder(kTarget, kRestingBuy, met, error), ReceiveSendConditionOrder).outcome,
              Outcome::Refused);
    Settle();
    EXPECT_TRUE(Await(QueryConditionOrders(kTarget, error), ReceiveQueryConditionOrders));
    // One row and no more: the refused attempt left nothing in the books, and the repeat was
    // placed once with the same 2 lots at 3450.
    EXPECT_EQ(Table(kConditionOrderTable, {ConditionCell::Number, ConditionCell::Quantity, ConditionCell::Price}),
              Texts{"3001 2 3450"});
}

TEST_F(GatewayTrading, ACombinationIsSentFilledInPartAndCancelled) {
    CombinationTerms spread{"D", "D001", "82000001", "SP", {"m2705", "m2709"}, "0", "0", "3", "-80"};
    // Shows number, status, both legs, dealt/ordered lots and price. The price of a spread may be
    // below zero, as the -80 here.
    const auto stored = [] {
        Texts orders;
        for (const CombineOrderRecord& order : GetCombineOrders()) {
            orders.push_back(Format("%s %s %s&%s %d/%d %.0f", order.number, order.status, order.legs[0], order.legs[1],
                                    order.dealtQuantity, order.quantity, order.price));
        }
        return orders;
    };
    EXPECT_TRUE(Await(SendCombinationOrder(kTarget, spread, error), ReceiveSendCombinationOrder).IsSent()) << error;
    EXPECT_EQ(stored(), Texts{"700001 a m2705&m2709 0/3 -80"});
    EXPECT_EQ(orderFinishes, std::vector{1});

    // Filling 2 of 3 lots gives p and 2/3. The cancel then turns p into b and keeps the 2 dealt
    // lots, as with a plain order filled in part.
    gateway.Fill("700001", 2);
    EXPECT_TRUE(Await(QueryCombinationOrders(kTarget, error), ReceiveQueryCombinationOrders));
    EXPECT_EQ(stored(), Texts{"700001 p m2705&m2709 2/3 -80"});
    EXPECT_TRUE(
        Await(CancelCombinationOrder(kTarget, {"700001", "D001", "D901"}, error), ReceiveCancelCombinationOrder).value);
    EXPECT_EQ(stored(), Texts{"700001 b m2705&m2709 2/3 -80"});

    EXPECT_TRUE(Await(QueryCombinationPositions(kTarget, error), ReceiveQueryCombinationPositions));
    // The 2 dealt lots now stand as a bought position, found by both legs joined with an
    // ampersand.
    EXPECT_EQ(FindCombinePosition("D", "SP", "m2705&m2709", "82000001").value().buyQuantity, 2);
    // Asked from the selling side, those same 2 lots are what can be closed.
    spread.buySell = "1";
    EXPECT_EQ(QueryCombinationLots(spread, error).value().closable, "2");
}

}  // namespace
