/*
 * Checks, without a window, how a quote becomes coloured cell texts and how a key press becomes an
 * order. Describe and Press each flatten a result into one string, so that a whole row or order is
 * compared at once. The one-key tests share a fixture of settings, quoted row and contract, change
 * one of them at a time and press again; googletest builds a fresh fixture for every test.
 */
#include <gmock/gmock.h>

#include "bus/text.h"
#include "frame/quotation/one_key_order.h"
#include "frame/quotation/quote_texts.h"

namespace {

constexpr SystemConfigParam kColors{.winColor = RGB(255, 0, 0), .lossColor = RGB(0, 255, 0)};

// With "+" after a rise and "_" after a fall.
std::string Describe(const QuoteTexts& row, std::initializer_list<int> keys) {
    std::string text;
    for (const int key : keys) {
        const COLORREF color = row[key].color;
        text += row[key].text + (color == kColors.winColor ? "+ " : color == kColors.lossColor ? "_ " : " ");
    }
    return text;
}

}  // namespace

TEST(FuturesTexts, ShowPricesAgainstThePreviousSettlement) {
    // Against 3500, a last price of 3535 gives 35.0 and 35 / 3500 = 1.00%. A bid or ask without
    // volume shows a dash even if it has a price, as the ask in the first case. Without a previous
    // settlement the price still takes the colour of a rise, and the changes are dashes in that
    // colour.
    const struct {
        QuoteRecord quote;
        const char* shown;
    } cases[] = {
        {{.lastPrice = 3535, .previousSettlement = 3500, .bidPrice = 3499.8, .bidVolume = 1, .askPrice = 3500},
         "3535.0+ 35.0+ 1.00%+ 3499.8_ - "},
        {{.lastPrice = 3465, .previousSettlement = 3500, .askPrice = 3500, .askVolume = 2},
         "3465.0_ -35.0_ -1.00%_ - 3500.0 "},
        {{.lastPrice = 3500, .previousSettlement = 3500}, "3500.0 0.0 0.00% - - "},
        {{.previousSettlement = 3500}, "- - - - - "},
        {{.lastPrice = 3500}, "3500.0+ -+ -+ - - "},
    };
    using namespace FuturesKey;
    for (const auto& [quote, shown] : cases) {
        EXPECT_EQ(Describe(FuturesTexts(quote, {"", 0.2}, kColors), {Last, Change, ChangePercent, Bid, Ask}), shown);
    }
}

TEST(CombinationTexts, ShowZeroAndNegativeSpreadsButNoMissingOne) {
    // A spread may be zero or negative, so zero cannot stand for a missing price here;
    // kNoCombinationPrice does, and shows as a dash. The ask of 7 has no volume and is a dash too.
    const QuoteRecord quote{.contract = "SP a1&a2",
                            .lastPrice = 0,
                            .lowerLimit = -200,
                            .upperLimit = kNoCombinationPrice,
                            .combinationBidVolume = 3,
                            .combinationBidPrice = -12.5,
                            .combinationAskPrice = 7};
    using namespace CombinationKey;
    EXPECT_EQ(Describe(CombinationTexts(quote, 0.5), {SpreadType, Last, Bid, BidVolume, Ask, UpperLimit, LowerLimit}),
              "SP期货跨期 0.0 -12.5 3 - - -200.0 ");
    EXPECT_EQ(UnquotedCombinationTexts("a1&a2")[SpreadType].text, "-");
}

class OneKeyRule : public testing::Test {
protected:
    OneKeyRule() {
        const char* key = "1234567890";
        // Hands the keys out in array order, so the string needs at least as many characters as
        // there are settings. Each setting is 2 ticks and 3 lots.
        for (OneKeyOrderSetting& setting : settings.oneKeyOrders) setting = {2, 3, *key++};
    }

    // "<buy/sell> <lots> <price>", or the refusal.
    std::string Press(char key) const {
        std::string refusal;
        const auto order = BuildOneKeyOrder(key, settings, row, contract, refusal);
        return order ? Format("%s %s %s", order->buySell, order->quantity, order->price) : refusal;
    }

    static constexpr char kNoQuote[] = "一键下单：请选择有效行情下单！";
    OrderConfigParam settings;
    // The prices are texts: bid 3400, ask 3500, upper limit 3700 and lower limit 3300. An empty
    // text is a missing price.
    QuotedRow row{"rb", "3450", "3400", "3500", "3700", "3300"};
    OneKeyContract contract{TradingCode{"S001", "81", "S"}, 5};
};

TEST_F(OneKeyRule, EachKeyHasItsSideAndPrice) {
    std::vector<std::string> orders;
    for (const char key : std::string_view("1234567890")) orders.push_back(Press(key));
    // A tick is 5, so two ticks are 10: key 1 buys at 3500 + 10 and key 3 sells at 3400 - 10. Keys
    // 9 and 0 take the limits themselves. 0 is buy, 1 is sell.
    EXPECT_THAT(orders,
                testing::ElementsAre("0 3 3510.00", "0 3 3410.00", "1 3 3390.00", "1 3 3490.00", "0 3 3490.00",
                                     "0 3 3390.00", "1 3 3410.00", "1 3 3510.00", "0 3 3700.00", "1 3 3300.00"));
    contract.takesMarketOrders = true;
    EXPECT_EQ(Press('9'), "0 3 0.00");
    // Two settings now share key 1, and the later one in the array wins.
    settings.oneKeyOrders[OneKey::BuyAboveBid].key = '1';
    EXPECT_EQ(Press('1'), "0 3 3410.00");
}

TEST_F(OneKeyRule, StaysWithinTheLimitsAndOnAFineTick) {
    row.ask = "3695";
    row.bid = "3305";
    // 3695 + 10 would pass the upper limit, and 3305 - 10 the lower one.
    EXPECT_EQ(Press('1'), "0 3 3700.00");
    EXPECT_EQ(Press('3'), "1 3 3300.00");
    row = {.contract = "TF", .ask = "101.235"};
    contract.priceTick = 0.005;
    // 101.235 + 2 * 0.005 needs a third decimal. The row has no limits, so nothing is cut.
    EXPECT_EQ(Press('1'), "0 3 101.245");
}

TEST_F(OneKeyRule, NeverTurnsAMissingPriceIntoAMarketOrder) {
    row = {.contract = "rb", .ask = "10"};
    // Keys 3, 9 and 0 lack the bid or a limit. Key 4 has its ask, but 10 - 2 * 5 is 0, which would
    // read as a market order.
    for (const char key : std::string_view("3490")) EXPECT_EQ(Press(key), kNoQuote) << key;
    contract.takesMarketOrders = true;
    EXPECT_EQ(Press('3'), kNoQuote);
    contract.tradingCode.reset();
    EXPECT_EQ(Press('9'), kNoQuote);
}

TEST_F(OneKeyRule, FallsBackOnTheContractsDefaultLots) {
    settings.oneKeyOrders[OneKey::BuyAboveAsk].quantity = 0;
    // A default that was never set and a default of 0 are told apart by their messages.
    EXPECT_EQ(Press('1'), "一键下单：没有设置默认手数，请设置默认手数！");
    contract.defaultQuantity = 0;
    EXPECT_EQ(Press('1'), "一键下单：委托手数为0，请设置一键下单手数或合约默认手数！");
    contract.defaultQuantity = 7;
    EXPECT_EQ(Press('1'), "0 7 3510.00");
}
