/*
 * Checks the arithmetic behind combination orders: the base price taken from a quote, the price
 * moved past it by some ticks within the daily limits, and the orders that close a position. The
 * price tests run each case for buying and for selling. The position test splits records into one
 * row per side and closes each row separately.
 */
#include <gtest/gtest.h>

#include "bus/codes/trade_codes.h"
#include "ledgerpane/combinations/combination_prices.h"
#include "ledgerpane/combinations/combo_position.h"

using BuySell::kBuy;
using BuySell::kSell;

TEST(CombinationPrices, TheBaseIsTheOtherSideCutTowardZero) {
    const struct {
        double quoted, tick;
        std::optional<double> base;
    } cases[] = {{12.7, 1, 12},   {-3.6, 1, -3},     {13, 2, 13},
                 {12.5, 0, 12},   {12.5, 0.5, 12.5}, {-12.7, 0.5, -12.5},
                 {0.6, 0.2, 0.6}, {0, 1, 0},         {kNoCombinationPrice, 1, std::nullopt}};
    for (const auto& [quoted, tick, base] : cases) {
        // The 77 stands on the side that must not be read: buying starts from the ask price,
        // selling from the bid.
        EXPECT_EQ(CombinationBasePrice({.combinationBidPrice = 77, .combinationAskPrice = quoted}, kBuy, tick), base)
            << quoted;
        EXPECT_EQ(CombinationBasePrice({.combinationBidPrice = quoted, .combinationAskPrice = 77}, kSell, tick), base)
            << quoted;
    }
}

TEST(CombinationPrices, OnlyLimitsThatTheQuoteHasHoldThePriceBack) {
    const struct {
        double lower, upper;
        DailyLimits limits;
        const char *buy, *sell;
    } cases[] = {{11, 13, DailyLimits::Apply, "13.00", "11.00"},
                 {11, 13, DailyLimits::Ignore, "14.00", "10.00"},
                 {0, 0, DailyLimits::Apply, "14.00", "10.00"},
                 {-50, 0, DailyLimits::Apply, "0.00", "10.00"},
                 {kNoCombinationPrice, kNoCombinationPrice, DailyLimits::Apply, "14.00", "10.00"}};
    for (const auto& [lower, upper, limits, buy, sell] : cases) {
        const QuoteRecord quote{.lowerLimit = lower, .upperLimit = upper};
        EXPECT_EQ(CombinationOverPrice(12, quote, kBuy, 1, 2, limits), buy);
        EXPECT_EQ(CombinationOverPrice(12, quote, kSell, 1, 2, limits), sell);
    }
    // A tick of 0.005 needs a third decimal.
    EXPECT_EQ(CombinationOverPrice(0.1, {}, kBuy, 0.005, 1, DailyLimits::Apply), "0.105");
}

TEST(CombinationPositions, EachSideIsClosedByItselfAndASubtotalNever) {
    const CombinePositionRecord records[] = {
        {"D", "SP", "", "82", "a&b", 2, 1, 1, 0}, {"", "", "", "", "买小计", 2}, {"", "", "", "", "卖小计"}};
    const std::vector<ComboPosition> rows = SplitComboPositions(records);
    // The first record has lots on both sides and gives two rows, the subtotals one each.
    ASSERT_EQ(rows.size(), 4u);
    const OrderTerms closesBuy = rows[0].ClosingOrder(rows[0].lots).value();
    const OrderTerms closesSell = rows[1].ClosingOrder(rows[1].lots).value();
    EXPECT_EQ(closesBuy.contract + "|" + closesBuy.buySell + "|" + closesBuy.quantity, "SP a&b|1|2");
    EXPECT_EQ(closesSell.contract + "|" + closesSell.buySell + "|" + closesSell.quantity, "SP a&b|0|1");
    // None of the sell lots is from today, and an order for 0 lots is refused.
    EXPECT_FALSE(rows[1].ClosingOrder(rows[1].todayLots));
    EXPECT_FALSE(rows[2].ClosingOrder(rows[2].lots));
    EXPECT_EQ(rows[3].buySell, kSell);
}
