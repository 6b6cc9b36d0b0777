#include <gtest/gtest.h>

#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"
#include "tests/support/served_table_set.h"

namespace {

struct TableSet : testing::Test {
    FakeBus bus;
    ServedTableSet tables{bus};
};

}  // namespace

TEST(NoTableSet, NothingIsFoundOrAdded) {
    FakeBus bus;
    EXPECT_FALSE(AddExchange({.code = "S"}));
    EXPECT_EQ(GetExchangeName("S"), "");
    EXPECT_FALSE(GetExchangeFlagE(""));
    EXPECT_EQ(GetDefaultTimeCondition("S", "0", '1'), "0");
    EXPECT_FALSE(UpdateCombineOrder({}));
    EXPECT_EQ(NextBatchOrderSequence(), 0);
    EXPECT_EQ(GetQueryOnceFlags(), nullptr);
}

TEST_F(TableSet, IsReadAndGrownByAnotherLibrary) {
    bus.Load("TableUser.dll");
    for (int count = 0; count < 10; ++count) AddExchange({.code = "S", .name = "上期所"});
    EXPECT_TRUE(SendBus("_TableUser", "_HasName", {"S", "上期所"}));
    EXPECT_TRUE(SendBus("_TableUser", "_AddExchange"));
    EXPECT_EQ(tables.exchanges.Capacity(), 20);
    EXPECT_EQ(GetExchangeName("X"), "外来");
    EXPECT_EQ(GetExchangeName("S"), "上期所");

    SendBus("_TableUser", "_SetTexts", {"a", "a text of some length", ""});
    EXPECT_TRUE(TextTripleEquals("a", "a text of some length", ""));
    ClearTextTriple();
    EXPECT_FALSE(TextTripleEquals("a", "a text of some length", ""));
}

TEST_F(TableSet, FlagsBelongToASeatAndMarksToAnExchange) {
    EXPECT_TRUE(GetExchangeFlagE(""));
    AddExchange({.code = "S", .seat = "S001", .hasCloseToday = 1, .isLinked = 1});
    AddExchange({.code = "S", .seat = "S002", .takesMarketOrders = 1});

    EXPECT_TRUE(GetExchangeFlagC("S", "S001"));
    EXPECT_FALSE(GetExchangeFlagC("S", "S002"));
    EXPECT_FALSE(IsMarketOrderSupported("S", "S001"));
    EXPECT_TRUE(IsMarketOrderSupported("S", "S002"));
    EXPECT_FALSE(IsMarketOrderSupported("D", "S002"));
    EXPECT_FALSE(GetExchangeFlagE(""));
    EXPECT_FALSE(GetExchangeFlagE("S002"));
    EXPECT_TRUE(GetExchangeFlagE("S001") && GetExchangeFlagE("unknown"));

    MarkExchange("S");
    EXPECT_TRUE(GetExchangeMark("S") && GetExchanges()[1].hasCombinations);
    ClearExchangeMarks();
    EXPECT_FALSE(GetExchangeMark("S"));
}

TEST_F(TableSet, OrderTypesAreListedOnceInRuleOrder) {
    const OrderTypeRule rules[] = {{"D", "1", "0", "0"}, {"D", "0", "2", "0"}, {"D", "1", "2", "0"},
                                   {"D", "1", "1", "1"}, {"Z", "5", "0", "0"}, {"D", "1", "0", "0"}};
    for (const OrderTypeRule& rule : rules) AddOrderTypeRule(rule);
    EXPECT_EQ(ListOrderPriceTypes("D", "0"), "10");
    EXPECT_EQ(ListTimeConditions("D", "0", '1'), "02");
    EXPECT_EQ(GetDefaultTimeCondition("D", "0", '1'), "2");
    EXPECT_EQ(GetDefaultTimeCondition("D", "0", ' '), "0");
    EXPECT_EQ(GetDefaultTimeCondition("D", "1", '1'), "0");
}

TEST_F(TableSet, AnUnlistedCombinationIsReadFromItsCodeOnlyWhenNoneIsListed) {
    const auto legs = [](std::string_view code) {
        const std::optional<CombineContractRecord> found = LookUpCombination("D", code);
        return found ? Format("%s:%s/%s/%s", found->exchange, found->kind, found->legs[0], found->legs[1]) : "none";
    };
    EXPECT_EQ(legs("SP a1005&a1009"), "D:SP/a1005/a1009");
    EXPECT_EQ(legs("SP a1005"), "none");

    AddCombineContract({.exchange = "D", .kind = "SPC", .code = "SPC a&b", .legs = {"a", "b"}, .priceTick = 0.5});
    EXPECT_EQ(legs("SPC a&b"), "D:SPC/a/b");
    EXPECT_EQ(legs("SP a1005&a1009"), "none");
}

TEST_F(TableSet, CombinationsAreFoundByAllTheirKeys) {
    AddCombineContract({.exchange = "D", .kind = "SP", .code = "SP a&b", .priceTick = 0.5});
    EXPECT_EQ(FindCombineContract("", "", "SP a&b").value().priceTick, 0.5);
    EXPECT_FALSE(FindCombineContract("Z", "", "SP a&b") || FindCombineContract("D", "SPD", "SP a&b"));

    AddCombinePosition({.exchange = "D", .kind = "SP", .tradingCode = "82", .name = "a&b"});
    EXPECT_TRUE(FindCombinePosition("D", "SP", "a&b", "82"));
    EXPECT_FALSE(FindCombinePosition("D", "SP", "a&b", "83"));

    EXPECT_TRUE(UpdateCombineOrder({.number = "7", .status = "a", .exchange = "D", .orderingSeat = "D901"}));
    EXPECT_FALSE(UpdateCombineOrder({.number = "7", .status = "d", .exchange = "D", .orderingSeat = "D902"}));
    EXPECT_TRUE(UpdateCombineOrder({.number = "7", .status = "c", .exchange = "D", .orderingSeat = "D901"}));
    EXPECT_EQ(GetCombineOrders().size(), 1u);
    EXPECT_STREQ(FindCombineOrder("D", "D901", "7").value().status, "c");
}
