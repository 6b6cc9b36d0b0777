#include <gtest/gtest.h>

#include "bus/cells/condition_cells.h"
#include "bus/cells/contract_cells.h"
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
    EXPECT_EQ(read("zs:1203,zy:1204"), "1203/1204");
    EXPECT_EQ(read("zy:123"), "/123");
}

TEST_F(WaitingOrderRules, EstimatesCountFromTheFillOrTheOrderPriceOrAreTheSpread) {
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
    EXPECT_EQ(RoundDownToTick(0.6, 0.2), "0.60");
    EXPECT_EQ(RoundDownToTick(97.1239, 0.002), "97.122");
    EXPECT_EQ(RoundDownToTick(97.1299, 0.005), "97.125");
}

TEST_F(WaitingOrderRules, AStopOrderIsCheckedFieldByField) {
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
        EXPECT_EQ(StopOrderFault(order, "IF", std::nullopt, "no lots"), c.fault);
    }
    // It closes: no more lots than the position holds, where that is known.
    const StopOrder order{.quantity = "5", .levels = {.stopLoss = "3500", .triggerCount = "1"}};
    for (const auto& [held, fault] : {std::pair<std::optional<int>, const char*>{2, "盈损单数量不能大于持仓量(2手)!"},
                                      {5, ""},
                                      {std::nullopt, ""}}) {
        EXPECT_EQ(StopOrderFault(order, "IF", held, "no lots"), fault);
    }
}

TEST_F(WaitingOrderRules, APreOrderIsCheckedAloneAndAmongSeveral) {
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
    EXPECT_EQ(offered("1", ""), "/");
    EXPECT_EQ(offered("1", "15"), "10/20");
    EXPECT_EQ(offered("0", ""), "10/20");
}
