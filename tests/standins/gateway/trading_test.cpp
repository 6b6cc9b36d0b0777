// Orders of every kind, and the deals, positions and funds that follow.

#include "bus/cells/condition_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/wire_line.h"
#include "tests/standins/gateway/conversation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Side = PracticeGateway::Side;
using Trading = LoggedIn;

TEST_F(Trading, AnOrderRestsFillsInPartAndIsCancelled) {
    const std::string today = gateway.TradingDate();
    EXPECT_EQ(
        trader.Ask(5011, "S|rb2705|0|0|0|5|3450|81000001|S001|0|0|0||||A|||||2|"),
        "Y|1001|S|上期所|rb2705||a|已经报入|0|买入|0|开仓|0|投机|5|3450|0|0.00|5|09:30:00|81000001||80001001|09:30:00|"
        "|||A|S001||S901||0|0|0|||||||||2||");
    EXPECT_THAT(
        trader.Pushes(),
        ElementsAre("P|ORDER|S|上期所|1001|rb2705||a|已经报入|0|买入|0|开仓|0|投机|5|3450|0|0.00|5|09:30:00|81000001|"
                    "|80001001|09:30:00||||A|S001|||1||S901||0|0|0|||||||2|"));
    EXPECT_EQ(gateway.Funds()[FundsCell::Available], "982725.00");

    gateway.SetQuote("rb2705", 3449, 3448, 3449, 2);
    EXPECT_THAT(
        trader.Pushes(),
        ElementsAre(
            StartsWith("P|ORDER|S|上期所|1001|rb2705||p|"),
            "P|DEAL|S|上期所|1001|rb2705||0|买入|0|开仓|0|投机|2|3449||" + today + "|S001|09:30:00||500001|81000001|1|||"));

    EXPECT_EQ(trader.Ask(5012, "|||||||1001|||S901|S001|"), "N|-1|委托单不存在|");
    EXPECT_EQ(trader.Ask(5012, "|||||||1001|||S001|S901|"), "Y|10001|1001||b|部成部撤||3|2|3449.00|09:30:00|S|S901||");
    EXPECT_THAT(trader.Ask(5012, "|||||||1001|||S001|S901|"), StartsWith("N|"));
    EXPECT_EQ(trader.Ask(5010, "1001|S901|S|"), "Y|b|2||部成部撤|3|||||");

    EXPECT_EQ(trader.Ask(5004, today + "|||1||||0|"), "Y|3||");
    EXPECT_EQ(trader.Say("0|"),
              "S|上期所|rb2705|0|2|3449.00|0|0.00|||3449|投机||81000001||||2|0|3449.00|3449.00|0||S001|");
    EXPECT_THAT(trader.Say("0|"), StartsWith("|买小计|||2|"));
    EXPECT_EQ(gateway.Funds()[FundsCell::Available], "993092.00");
}

TEST_F(Trading, RefusedOrdersLeaveNoTrace) {
    gateway.SetMarketState("Z001", "4");
    trader.Pushes();
    const std::pair<const char*, std::string> kCases[] = {
        {"D|cu2703|0|0|0|1|68000|", "合约不存在"},
        {"D|DCI|0|0|0|1|1000|", "该合约不能单独交易"},
        {"S|cu2703|0|0|0|1|68000|81000001|D001|", "席位不正确"},
        {"S|cu2703|2|0|0|1|68000|", "买卖标志不正确"},
        {"S|cu2703|0|0|0|0|68000|", "委托手数不正确"},
        {"S|cu2703|0|0|0|1|nan|", "数字格式不正确：nan"},
        {"J|IF2703|0|0|0|1|3900.1|", "价格不符合最小变动价位"},
        {"S|cu2703|0|0|0|1|71410|", "价格超出涨跌停板"},
        {"S|cu2703|0|0|0|1|0|", "交易所不支持市价委托"},
        {"S|cu2703|0|0|0|30|68000|", "资金不足"},
        {"S|cu2703|1|1|0|1|68000|", "可平仓位不足"},
        {"Z|SR705|0|0|0|1|6000|", "当前不是交易时间"},
    };
    for (const auto& [items, message] : kCases) EXPECT_EQ(trader.Ask(5011, items), "N|-1|" + message + "|");
    EXPECT_THAT(trader.Pushes(), IsEmpty());
    EXPECT_EQ(trader.Ask(5009), "Y|0||");
}

TEST_F(Trading, OrderTypesDecideWhatHappensToTheRest) {
    gateway.SetQuote("m2705", 3000, 2999, 3001, 3);
    const std::pair<const char*, const char*> kCases[] = {
        {"5|3005|||0|0|", "p3"}, {"5|3005|||0|2|", "b3"}, {"5|3005|||0|1|", "d0"},
        {"2|0|||1|2|", "c2"},    {"5|0|||1|2|", "b3"},    {"1|0|||3|0|3010|", "a0"},
    };
    for (const auto& [items, outcome] : kCases) {
        trader.Ask(5011, std::string("D|m2705|0|0|0|") + items);
        const GatewayRow order = gateway.Orders().back();
        EXPECT_EQ(order[OrderCell::Status] + order[OrderCell::DealtQuantity], outcome) << items;
    }
    gateway.SetQuote("m2705", 3010, 3009, 3011);
    EXPECT_EQ(gateway.Orders().back()[OrderCell::DealPrice], "3011.00");
}

TEST_F(Trading, CloseAndCloseTodayTakeTheirOwnLots) {
    gateway.AddPosition("rb2705", Side::Buy, 2, 3, 3480);
    EXPECT_EQ(trader.Ask(5011, "S|rb2705|1|1|0|3|3499|"), "N|-1|可平仓位不足|");
    trader.Ask(5011, "S|rb2705|1|2|0|1|3600|");
    EXPECT_THAT(trader.Ask(5123, "81000001|S001|S|rb2705|0|"), StartsWith("Y||81000001|S001|rb2705|0|0|4|2|"));
    EXPECT_EQ(trader.Ask(5468, "rb2705|S|1|0|S001|81000001|"), "Y|1||");
    EXPECT_THAT(trader.Say("0|"), testing::EndsWith("|4|2|S|"));

    trader.Ask(5011, "S|rb2705|1|2|0|2|3499|");  // today's lots count from their open price
    EXPECT_EQ(gateway.Funds()[FundsCell::CloseProfit], "380.00");
    trader.Ask(5011, "S|rb2705|1|1|0|2|3499|");  // older ones from the settlement price
    EXPECT_EQ(gateway.Funds()[FundsCell::CloseProfit], "360.00");
    EXPECT_EQ(gateway.Positions().at(0)[PositionCell::TodayBuyQuantity], "1");

    const std::string today = gateway.TradingDate(), tomorrow = DaysAfter(today, 1);
    gateway.StartTradingDay(tomorrow);
    EXPECT_EQ(trader.Pushes().back(), "P|DAY|" + tomorrow + '|');
    EXPECT_THAT(gateway.Orders(), IsEmpty());
    EXPECT_EQ(gateway.Positions().at(0)[PositionCell::TodayBuyQuantity], "0");
    EXPECT_EQ(gateway.Funds()[FundsCell::PreviousBalance], "1000340.00");
    EXPECT_EQ(trader.Ask(5403, today + '|' + today + '|'), "Y|2||");
}

TEST_F(Trading, APreOrderIsSentOnce) {
    EXPECT_EQ(trader.Ask(5464, "Z|Z001|83000001|SR705|1|0|0|2|6050||||"),
              "Y|2001|Z|Z001|83000001|SR705|1|卖出|0|开仓|0|投机|2|6050|705|1|0|12100.00|10.00|");
    EXPECT_THAT(trader.Ask(5460, "2001|Z|Z001|83000001|SR705|1|0|0|3|6060||"), StartsWith("Y|2001|"));
    EXPECT_THAT(trader.Ask(5467, "2001|6070|4|"),
                StartsWith("Y|1001|Z|郑商所|SR705||a|已经报入|1|卖出|0|开仓|0|投机|4|6070|"));
    EXPECT_EQ(trader.Ask(5467, "2001|6070|4|"), "N|-1|预埋单已经发出|");
    trader.Ask(5464, "Z|||SR705|1|0|0|2|6050|");
    EXPECT_EQ(trader.Ask(5466, "2002|"), "Y|2002|");
    EXPECT_EQ(trader.Ask(5465), "Y|1||");
}

TEST_F(Trading, AConditionAsksWhenMetAlreadyAndFiresAfterItsCount) {
    const std::string order = "m2705|D|D001|82000001|0|0|0|1|3030|0|";
    const auto condition = [this] { return gateway.Ask(FunctionCode::QueryConditionOrders).at(0); };
    EXPECT_THAT(trader.Ask(5477, order + "3005|0|0|-1|-1|0||0|1|"), testing::EndsWith("|1|0|1|"));
    EXPECT_EQ(trader.Ask(5478), "Y|0||");

    EXPECT_THAT(trader.Ask(5477, order + "3005|0|0|-1|-1|0||1|1|"), StartsWith("Y|3001||D|D001|m2705||0|0|0|3030|1|"));
    trader.Ask(5479, order + "99999|3020|0|-1|-1|0||3001|2|");
    trader.Ask(5481, "3001|0|");
    for (int i = 0; i < 2; ++i) gateway.SetQuote("m2705", 3020, 3019, 3021);
    trader.Ask(5481, "3001|1|");
    gateway.SetQuote("m2705", 3020, 3019, 3021);
    EXPECT_EQ(condition()[ConditionCell::State], "1");

    gateway.SetQuote("m2705", 3021, 3020, 3022);
    EXPECT_THAT(trader.Pushes().back(), StartsWith("P|CONDITION|3001|1001|D|D001|m2705|c|"));
    EXPECT_EQ(gateway.Orders().at(0)[OrderCell::Source], "G");
    EXPECT_THAT(trader.Ask(5480, "3001|"), StartsWith("N|"));
}

TEST_F(Trading, AProfitLossOrderClosesItsOpeningOrderOnce) {
    const auto profitLoss = [this] { return gateway.Ask(FunctionCode::QueryProfitLossOrders).at(0); };
    trader.Ask(5011, "S|rb2705|0|0|0|2|3490|");
    EXPECT_THAT(trader.Ask(5473, "1001|20|50|2|5||S|S901|1|0|1||"), StartsWith("Y|4001||||1001|20|50|||2|5|||||0||"));

    gateway.Fill("1001", 2, "3488");
    EXPECT_EQ(profitLoss()[ProfitLossCell::ConditionNumbers], "zs:3001,zy:3002");
    EXPECT_EQ(profitLoss()[ProfitLossCell::BasePrice], "3488");
    trader.Ask(5475, "4001|30|50|2|5|1|0|1|||");
    EXPECT_EQ(profitLoss()[ProfitLossCell::StopLoss], "3458");

    gateway.SetQuote("rb2705", 3465, 3464, 3466);
    EXPECT_THAT(gateway.Orders(), SizeIs(1));
    gateway.SetQuote("rb2705", 3458, 3457, 3459);
    gateway.SetQuote("rb2705", 3540, 3539, 3541);
    EXPECT_EQ(profitLoss()[ProfitLossCell::State], "1");
    ASSERT_THAT(gateway.Orders(), SizeIs(2));
    EXPECT_EQ(gateway.Orders()[1][OrderCell::OpenClose], "2");
    EXPECT_THAT(gateway.Positions(), IsEmpty());
}

TEST_F(Trading, AProfitLossOrderOnAPositionFindsItsContractAndIsPushedDeleted) {
    gateway.AddPosition("SR705", Side::Sell, 1, 0, 6010);
    const std::string placed = trader.Ask(5473, "-1|6100||0|0||Z||0|1|1||SR|705|Z001|83000001|1|0|0|1||6010.00|1|");
    EXPECT_THAT(placed, StartsWith("Y|4001||||-1|6100||||0|0|||||2|zs:3001|1|Z|Z001|83000001|SR705|1|"));
    EXPECT_EQ(trader.Ask(5476, "4001|-1|||"), "Y|4001|");
    EXPECT_EQ(GetLineField(trader.Pushes().back(), 3 + static_cast<int>(ProfitLossCell::State)), "d");
}

TEST_F(Trading, NothingIsBoughtWhereNobodyOffers) {
    gateway.SetQuote("m2705", 3000, 2999, 0);
    EXPECT_THAT(trader.Ask(5011, "D|m2705|0|0|0|1|3000|82000001|D001|0|0|0||||A|||||2|"), StartsWith("Y|"));
    EXPECT_THAT(trader.Ask(5321, "82000001|D|D001|0|2|1|3|-60|SP|0|0|0|0|0|0|m2705|m2709|||"), StartsWith("Y|"));
    EXPECT_THAT(trader.Pushes(), testing::Not(testing::Contains(testing::HasSubstr("DEAL|"))));
}

TEST_F(Trading, CombinationsHaveTheirOwnOrdersPushesAndPositions) {
    EXPECT_EQ(
        trader.Ask(5321, "82000001|D|D001|0|2|1|3|-60|SP|0|0|0|0|0|0|m2705|m2709|||"),
        "Y|10001|700001|a|1|80700001|82000001|D|D001|D901|0|2|1|1|09:30:00|09:30:00|||3|0|0.00|3|-60|SP|0|0|0|0|0|0|"
        "m2705|m2709|||");
    gateway.Fill("700001", 2);
    EXPECT_THAT(trader.Ask(5322, "D001|D901|700001|2|"), StartsWith("Y|10001|700001|b|3|"));
    EXPECT_THAT(trader.Pushes(),
                ElementsAre(StartsWith("P|COMBINATION_ORDER|700001|a|"), StartsWith("P|COMBINATION_DEAL|700001|p|"),
                            StartsWith("P|COMBINATION_CANCEL|700001|b|")));

    EXPECT_EQ(trader.Ask(5327), "Y|1||");
    EXPECT_THAT(trader.Say("0|"), StartsWith("10001|700001|b|"));
    EXPECT_EQ(trader.Ask(5326), "Y|1||");
    EXPECT_EQ(trader.Say("0|"), "大商所|D|SP|期货跨期|82000001|m2705&m2709|2|2|0|0|-60.00|0.00|0.00|0.00|");
    EXPECT_THAT(trader.Ask(5328, "82000001|D|D001|SP|1|0|m2705|m2709|||0|"), StartsWith("Y||||500|2|"));
    EXPECT_THAT(gateway.Orders(), IsEmpty());
    EXPECT_THAT(gateway.Positions(), IsEmpty());
}

}  // namespace
