/*
 * Checks the rules behind the order panel without a window: the hedge entries that trading codes
 * allow, the search for contracts, the fault an order is refused for, the automatic price and the
 * reuse of a quantity answer. Order builds the input for the checks and the cache, and Choices
 * packs rows and results into short strings, so that a case fits on one line.
 */
#include <gtest/gtest.h>

#include "bus/text.h"
#include "orderpanel/quantity_query_cache.h"
#include "orderpanel/rules/contract_list.h"
#include "orderpanel/rules/hedge_choices.h"
#include "orderpanel/rules/order_checks.h"
#include "orderpanel/rules/quote_prices.h"
#include "tests/support/fake_bus.h"

namespace {

OrderInputRecord Order(std::string_view price, std::string_view quantity = "1") {
    OrderInputRecord order{.exchange = "S", .seat = "S1", .tradingCode = "81", .contract = "rb", .hedge = "0"};
    CopyText(order.price, price);
    CopyText(order.quantity, quantity);
    return order;
}

// Each row is "<hedge type><code>", with a blank for no type; each choice "<hedge code><code>".
std::string Choices(std::initializer_list<std::string> rows, std::string_view exchange = "dce") {
    std::vector<TradingCodeRow> codes;
    for (const std::string& row : rows)
        codes.push_back({{"s", row.substr(1), "x"}, std::string(TrimText(row.substr(0, 1)))});
    std::string text;
    for (const HedgeChoice& choice : ListHedgeChoices(codes, exchange)) {
        text += Format("%s%s ", choice.hedge, TradingCode::Parse(choice.codeItem).code);
    }
    return std::string(TrimText(text));
}

}  // namespace

TEST(HedgeChoices, FollowTheTypesOfTheTradingCodes) {
    // A code without a type serves 0 and 1, and on cffex 2 as well; beside it the typed 2b adds
    // nothing.
    EXPECT_EQ(Choices({" a", "2b"}), "0a 1a");
    EXPECT_EQ(Choices({" a"}, "cffex"), "0a 1a 2a");
    EXPECT_EQ(Choices({"1a"}), "1a");
    EXPECT_EQ(Choices({"9a"}), "");
    EXPECT_EQ(Choices({"2a", "1b"}), "1b 2a");
    // Type 3 is listed as hedge 0, and the choices come in order of hedge, not of the rows.
    EXPECT_EQ(Choices({"2a", "3b"}), "0b 2a");
    EXPECT_EQ(Choices({"1a", "2b", "3c"}), "0c 1a 2b");
    // A second code of type 3 empties the whole list; neither is picked.
    EXPECT_EQ(Choices({"1a", "2b", "3c", "3d"}), "");
}

TEST(ContractList, IsSearchedAndSteppedWithoutRegardToCase) {
    // The indexes below refer to the sorted order without regard to case: cu2703, IF2703, rb2705,
    // SR705 are 0 to 3. After wraps from the last entry to 0.
    const ContractList list({{"Z", "SR705"}, {"S", "cu2703"}, {"J", "IF2703"}, {"S", "rb2705"}});
    EXPECT_EQ(list.Find("if2703"), 1);
    EXPECT_EQ(list.FindExact("if2703"), -1);
    EXPECT_EQ(list.Find("if"), -1);
    EXPECT_EQ(list.After("if"), 1);
    EXPECT_EQ(list.After("if2703"), 2);
    EXPECT_EQ(list.After("SR705"), 0);
    EXPECT_EQ(list.Before("sr705"), 2);
    EXPECT_EQ(list.Before("zz"), 0);
    EXPECT_EQ(ContractList().After(""), -1);
}

TEST(OrderChecks, RefuseWhatWouldBeMisread) {
    const FakeBus bus;  // knows no contract, so the tick is 1
    using enum OrderCheck;
    const struct {
        const char *price, *quantity, *fault;
    } cases[] = {
        {"3500", "2", ""},
        {"0", "2", ""},
        {"", "", "价格不能为空!"},
        {"3500.5", "", "您输入的价格不符合最小变动价位!"},
        {".", "2", "价格不合法"},
        {"3,500", "2", "价格不合法"},
        {"-5", "2", "价格不合法"},
        {"3500", "0", "手数不能为空或零!"},
        {"3500", "-2", "手数不能为空或零!"},
        {"3500", "1,000", "手数不能为空或零!"},
        {"3500", "2.5", "手数不能为空或零!"},
        {"3500", "2.0", "手数不能为空或零!"},
    };
    // The first failing check in the list gives the message, so 3500.5 with an empty quantity is
    // refused for its price.
    for (const auto& [price, quantity, fault] : cases) {
        EXPECT_EQ(FindOrderFault(Order(price, quantity), true, {PriceGiven, PriceOnTick, QuantityAboveZero}), fault)
            << price << " x " << quantity;
    }
}

TEST(OrderChecks, TestASpreadAtItsTicksOwnPrecision) {
    // 0.6 / 0.2 comes out just below 3 in binary, so a bare test for a whole quotient would refuse
    // it. 3.3 / 0.2 is 16.5, truly off the tick.
    EXPECT_TRUE(IsCombinationPriceOnTick(0.6, 0.2));
    EXPECT_FALSE(IsCombinationPriceOnTick(3.3, 0.2));
    EXPECT_TRUE(IsCombinationPriceOnTick(-0.5, 0.2));
    EXPECT_TRUE(IsCombinationPriceOnTick(0.006, 0.002));
    EXPECT_FALSE(IsCombinationPriceOnTick(0.005, 0.002));
    EXPECT_FALSE(IsCombinationPriceOnTick(0.5, 0));
}

TEST(AutomaticPrice, KeepsFineTicksAndIsEmptyWithoutAQuote) {
    // Side 0 adds two ticks to the ask: 100.005 + 2 x 0.005 = 100.015, which two decimals could
    // not hold. Side 1 takes them off the bid: 3499 - 2 = 3497.
    EXPECT_EQ(AutomaticPrice("0", 99.995, 100.005, 2, 0.005), "100.015");
    EXPECT_EQ(AutomaticPrice("1", 3499, 3501, 2, 1), "3497");
    EXPECT_EQ(AutomaticPrice("0", 3499, 0, 2, 1), "");
}

TEST(QuantityQueryCache, KeepsOnlyTheAwaitedAnswer) {
    CQuantityQueryCache cache;
    cache.Await(Order("100"));
    // The quantity is not compared, and the price only roughly: 100.004 still counts as 100, while
    // 100.006 does not.
    EXPECT_TRUE(cache.Holds(Order("100.004", "7")));
    EXPECT_FALSE(cache.Holds(Order("100.006")));

    BuySellTradeLots answer{"S", "S1", "81", "cu", "0", "100.00"};
    cache.Store(answer);
    // The answer is for cu while rb is awaited, so it is dropped.
    EXPECT_FALSE(cache.Answer());
    answer.contract = "rb";
    cache.Store(answer);
    EXPECT_TRUE(cache.Answer());
    cache.Await(Order("101"));
    EXPECT_FALSE(cache.Answer());
}
