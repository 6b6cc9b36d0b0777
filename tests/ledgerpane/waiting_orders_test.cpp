/*
 * Checks the rules for orders that wait before they are sent: condition orders, stop orders and
 * pre-orders. Rows are built cell by cell and handed to the function under test, or put into the
 * position and profit-loss tables when the function looks them up itself. The fixture supplies a
 * fake bus and one contract, "IF", with a tick of 0.2, against which prices are checked. Fault
 * texts are compared exactly, so the order of the checks matters as well as their results.
 */
#include <gtest/gtest.h>

#include "bus/cells/condition_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "ledgerpane/conditions/condition_row.h"
#include "ledgerpane/pre_orders/pre_order_item.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"
#include "ledgerpane/profit_loss/stop_order.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"

struct WaitingOrderRules : testing::Test {
    WaitingOrderRules() {
        bus.Load("GlobalData.dll");
        FillTable(kContractTable, kContractCellCount, {{{ContractCell::Code, "IF"}, {ContractCell::PriceTick, "0.2"}}});
    }
    FakeBus bus;
};

TEST_F(WaitingOrderRules, AConditionsStateDependsOnItsSendStateOnceItHasFired) {
    // The send state counts only once the state is 3: the first row has send state 2 but is still
    // just triggered. The text alone does not tell whether a condition is finished, since 3 with
    // an empty send state or 8 reads as complete yet is not. "2x" shows that characters after the
    // first are ignored.
    const struct {
        const char *state, *sendState, *text;
        bool finished;
    } cases[] = {{"2", "2", "触发", false}, {"3", "2x", "完成", true},     {"3", "4", "发送失败", false},
                 {"3", "", "完成", false},  {"3", "7", "选择终止", false}, {"3", "8", "完成", false},
                 {"d", "", "删除", true},   {"9", "", "未知", false}};
    for (const auto& [state, sendState, text, finished] : cases) {
        const RowChain row =
            RowOf(kConditionCellCount, {{ConditionCell::State, state}, {ConditionCell::SendState, sendState}});
        EXPECT_EQ(ConditionStateText(*row), text) << state << sendState;
        EXPECT_EQ(IsConditionFinished(*row), finished) << state << sendState;
    }
}

TEST_F(WaitingOrderRules, ConditionNumbersAreReadWhole) {
    const auto read = [](const char* text) {
        const RowChain row = RowOf(kProfitLossCellCount, {{ProfitLossCell::ConditionNumbers, text}});
        const ClosingConditions conditions = ClosingConditionsOf(*row);
        return conditions.stopLoss + "/" + conditions.takeProfit;
    };
    // Each prefix is looked up by itself, so a missing stop-loss number leaves that half empty and
    // does not shift the other into its place.
    EXPECT_EQ(read("zs:1203,zy:1204"), "1203/1204");
    EXPECT_EQ(read("zy:123"), "/123");
}

TEST_F(WaitingOrderRules, EstimatesCountFromTheFillOrTheOrderPriceOrAreTheSpread) {
    // Two lots at a multiplier of 10 make a point worth 20. Row one has a blank base, so it counts
    // from the order price: (2950 - 3000) * 20 = -1000. Row three has price base 1 and no base
    // price, so 30 is itself the distance: -600. Row four has a base of 2990, so 2960 is a price
    // again and the loss is also 30 points. In the last row a stop loss that is practically zero
    // gives no estimate, while the profit is (3010 - 2900) * 20 = 2200.
    const struct {
        const char *side, *priceBase, *basePrice, *stopLoss, *takeProfit, *loss, *profit;
    } cases[] = {{"0", "0", " ", "2950", "3100", "-1000.00", "2000.00"},
                 {"1", "0", "", "3050", "2900", "-1000.00", "2000.00"},
                 {"1", "1", "", "30", "60", "-600.00", "1200.00"},
                 {"0", "1", "2990", "2960", "3050", "-600.00", "1200.00"},
                 {"1", "0", "3010", "0.00004", "2900", "", "2200.00"}};
    for (const auto& c : cases) {
        using enum ProfitLossCell;
        const RowChain row = RowOf(kProfitLossCellCount, {{State, "2"},
                                                          {Quantity, "2"},
                                                          {Price, "3000"},
                                                          {ProfitLossCell::BuySell, c.side},
                                                          {PriceBase, c.priceBase},
                                                          {BasePrice, c.basePrice},
                                                          {StopLoss, c.stopLoss},
                                                          {TakeProfit, c.takeProfit}});
        EXPECT_EQ(EstimateStopLoss(*row, 10), c.loss) << c.stopLoss;
        EXPECT_EQ(EstimateTakeProfit(*row, 10), c.profit) << c.stopLoss;
    }
}

TEST(StopOrders, TheBasePriceIsRoundedDownAtTheTicksPrecision) {
    EXPECT_EQ(RoundDownToTick(3500.3, 0.2), "3500.20");
    // In floating point 0.6 / 0.2 comes out just under 3, so a bare floor would give 0.40.
    EXPECT_EQ(RoundDownToTick(0.6, 0.2), "0.60");
    // A tick of 0.002 needs three decimals; a coarser one still shows two.
    EXPECT_EQ(RoundDownToTick(97.1239, 0.002), "97.122");
    EXPECT_EQ(RoundDownToTick(97.1299, 0.005), "97.125");
}

TEST_F(WaitingOrderRules, AStopOrderIsCheckedFieldByField) {
    // Row two shows that a trailing stop does not replace a stop loss or take profit, and that 0
    // counts as empty. In row three both prices are off the tick and the take profit is reported
    // first. The offset 0.1 is refused with method 1 but passes with method 0, where the check
    // goes on to the trigger count of 7. An empty offset passes with method 2.
    const struct {
        const char *stopLoss, *takeProfit, *trailing, *lots, *method, *offset, *count, *fault;
    } cases[] = {{"3500.2", "", "", "1", "2", "", "6", ""},
                 {"0", "", "2", "1", "2", "", "1", "止损价或止盈价不能为空!"},
                 {"3500.1", "3600.1", "", "1", "2", "", "1", "止盈价不符合最小变动价位要求！"},
                 {"word", "3600", "", "1", "2", "", "1", "止损价不符合最小变动价位要求！"},
                 {"3500", "", "-2", "1", "2", "", "1", "浮动止损价不符合最小变动价位要求！"},
                 {"3500", "", "", "0", "2", "", "1", "no lots"},
                 {"3500", "", "", "1", "1", "0.1", "1", "平仓价格偏移不能为空！"},
                 {"3500", "", "", "1", "0", "0.1", "7", "触发次数必须大于0，小于或等于6!"}};
    for (const auto& c : cases) {
        const StopOrder order{.quantity = c.lots,
                              .levels = {.stopLoss = c.stopLoss,
                                         .takeProfit = c.takeProfit,
                                         .closeMethod = c.method,
                                         .closeOffset = c.offset,
                                         .triggerCount = c.count,
                                         .trailingStop = c.trailing}};
        // Nine held lots are more than any row asks for, so the room can never be the fault here.
        EXPECT_EQ(StopOrderFault(order, "IF", StopOrderRoom{.heldLots = 9}, "no lots"), c.fault);
    }
    // It closes: not without a position, and no more lots than the position has free of other stop orders.
    const StopOrder order{.quantity = "5", .levels = {.stopLoss = "3500", .triggerCount = "1"}};
    // Five lots are asked for each time. 7 held with 2 covered leaves exactly 5, which is allowed;
    // with 3 covered only 4 remain. Where more is covered than held, 2 against 4, the free lots
    // are shown as 0 and not as -2. No room at all means that the position was not found, which
    // has its own text.
    const struct {
        std::optional<StopOrderRoom> room;
        const char* fault;
    } rooms[] = {{StopOrderRoom{2, 0}, "盈损单数量不能大于持仓量(2手)!"},
                 {StopOrderRoom{5, 0}, ""},
                 {StopOrderRoom{7, 2}, ""},
                 {StopOrderRoom{7, 3}, "持仓量7手中已有3手设了止盈止损单，盈损单数量不能大于4手!"},
                 {StopOrderRoom{2, 4}, "持仓量2手中已有4手设了止盈止损单，盈损单数量不能大于0手!"},
                 {std::nullopt, "未找到该持仓，不能下止盈止损单!"}};
    for (const auto& [room, fault] : rooms) EXPECT_EQ(StopOrderFault(order, "IF", room, "no lots"), fault);
}

// The position's side, hedge, trading code and seat tell it from the others of its contract.
TEST_F(WaitingOrderRules, AStopOrdersRoomIsWhatItsPositionHoldsLessItsOtherWaitingStopOrders) {
    // Both quantity cells get the same lots, so the result does not depend on which of them is
    // read for a direction.
    const auto position = [](const char* direction, const char* hedge, const char* seat, const char* lots) {
        using enum PositionCell;
        return RowOf(kPositionCellCount, {{Contract, "IF"},
                                          {Direction, direction},
                                          {Hedge, hedge},
                                          {TradingCode, "T1"},
                                          {Seat, seat},
                                          {BuyQuantity, lots},
                                          {SellQuantity, lots}});
    };
    std::string error;
    // A subtotal row comes first, with the long direction and 50 lots but no contract. It must not
    // be taken for a position, or the long result would not be 2.
    RowChain positions =
        RowOf(kPositionCellCount,
              {{PositionCell::Label, "买小计"}, {PositionCell::Direction, "0"}, {PositionCell::BuyQuantity, "50"}});
    // Each position has a different number of lots, so the held figure shows which row was
    // matched.
    RowChain sides[] = {position("1", "0", "S1", "8"), position("0", "1", "S1", "6"), position("0", "0", "S2", "4"),
                        position("0", "0", "S1", "2")};
    for (RowChain& row : sides) positions.Append(std::move(row));
    ASSERT_TRUE(ReplaceTableRecords(kPositionTable, positions, error)) << error;
    const auto stop = [](const char* number, const char* opening, const char* state, const char* direction,
                         const char* hedge, const char* lots) {
        using enum ProfitLossCell;
        return RowOf(kProfitLossCellCount, {{Number, number},
                                            {OpenOrderNumber, opening},
                                            {State, state},
                                            {Contract, "IF"},
                                            {BuySell, direction},
                                            {Hedge, hedge},
                                            {TradingCode, "T1"},
                                            {Seat, "S1"},
                                            {Quantity, lots}});
    };
    // Only orders 1 and 2, in states 0 and 2, cover the long speculative position on S1, one lot
    // each. Order 3 and order 4 are in states that do not count, and 5 belongs to an opening
    // order. Orders 6 and 7 belong to the short and the hedge position. Those five have 5 lots
    // each, so counting one by mistake is plain to see.
    RowChain stops = stop("1", "-1", "0", "0", "0", "1");
    RowChain others[] = {stop("2", "-1", "2", "0", "0", "1"), stop("3", "-1", "d", "0", "0", "5"),
                         stop("4", "-1", "1", "0", "0", "5"), stop("5", "1001", "0", "0", "0", "5"),
                         stop("6", "-1", "0", "1", "0", "5"), stop("7", "-1", "0", "0", "1", "5")};
    for (RowChain& row : others) stops.Append(std::move(row));
    ASSERT_TRUE(ReplaceTableRecords(kProfitLossOrderTable, stops, error)) << error;

    // buySell here is the side of the position held, not that of the order that would close it.
    const OrderTerms longSpeculation{.contract = "IF", .buySell = "0", .hedge = "0", .tradingCode = "T1", .seat = "S1"};
    const auto roomOf = [](OrderTerms terms, std::string_view replaced = "") {
        const std::optional<StopOrderRoom> room = RoomForStopOrder(terms, replaced);
        return room ? Format("%d/%d", room->heldLots, room->coveredLots) : "none";
    };
    EXPECT_EQ(roomOf(longSpeculation), "2/2");
    // An order being replaced must not take up room against its own successor, so the lot of order
    // 2 is left out of the covered ones.
    EXPECT_EQ(roomOf(longSpeculation, "2"), "2/1");
    OrderTerms other = longSpeculation;
    other.buySell = "1";
    EXPECT_EQ(roomOf(other), "8/5");
    other = longSpeculation;
    other.hedge = "1";
    EXPECT_EQ(roomOf(other), "6/5");
    other = longSpeculation;
    other.seat = "S2";
    EXPECT_EQ(roomOf(other), "4/0");
    // The seat is still S2 here; the unknown contract alone makes the lookup fail, which differs
    // from a position with nothing free.
    other.contract = "IH";
    EXPECT_EQ(roomOf(other), "none");
}

TEST_F(WaitingOrderRules, APreOrderIsCheckedAloneAndAmongSeveral) {
    // Keeping is looser than sending: zero lots or a price off the tick may be stored and
    // corrected later, but values that are no valid number or out of range may not. 4294967297 is
    // 2^32 + 1 and would become 1 if cut to 32 bits, so it must be refused and not wrapped.
    const struct {
        const char *lots, *price, *alone, *amongSeveral;
        bool canBeKept;
    } cases[] = {
        {"1", "0", "", "", true},
        {"99999999", "9999999.8", "", "", true},
        {"0", "3500", "手数不能为空或0!", "预埋单：7，手数非法，不能发出！", true},
        {"4294967297", "3500", "您输入的手数不合法，请重新输入", "预埋单：7，手数非法，不能发出！", false},
        {"1", "10000000", "输入价格不合法，请重新输入", "预埋单：7，价格非法，不能发出！", false},
        {"1", "word", "输入价格不合法，请重新输入", "预埋单：7，价格非法，不能发出！", false},
        {"1", "3500.1", "您输入的价格不符合最小变动价位!", "预埋单：7，价格不符合最小变动价位，不能发出！", true}};
    for (const auto& c : cases) {
        const PreOrderItem item{"7", {.contract = "IF", .price = c.price, .quantity = c.lots}};
        // No fault is turned into an empty text, so one column covers both outcomes.
        EXPECT_EQ(FaultForSending(item.order).value_or(PreOrderFault{}).text, c.alone);
        EXPECT_EQ(LeftOutHint(item), c.amongSeveral);
        EXPECT_EQ(!FaultForKeeping(item.order), c.canBeKept) << c.lots << " at " << c.price;
    }
}

TEST_F(WaitingOrderRules, ASpreadIsNeverOfferedAsAStopPrice) {
    using enum ProfitLossCell;
    const auto offered = [](const char* priceBase, const char* basePrice) {
        const RowChain row =
            RowOf(kProfitLossCellCount,
                  {{StopLoss, "10"}, {TakeProfit, "20"}, {PriceBase, priceBase}, {BasePrice, basePrice}});
        const ProfitLossLevels levels = StopOrder::Of(*row).levels;
        return Format("%s/%s", levels.stopLoss, levels.takeProfit);
    };
    // With price base 1 and no base price, 10 and 20 are distances from a fill not yet known, so
    // both fields stay blank. Once a base price is there, or with price base 0, the same cells
    // hold prices and are offered as they are.
    EXPECT_EQ(offered("1", ""), "/");
    EXPECT_EQ(offered("1", "15"), "10/20");
    EXPECT_EQ(offered("0", ""), "10/20");
}
