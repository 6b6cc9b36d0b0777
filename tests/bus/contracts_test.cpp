#include <gmock/gmock.h>

#include "bus/calls/global_data_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/contracts/combination_code.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/contract_table_file.h"
#include "bus/contracts/prices.h"
#include "bus/contracts/quote_row.h"
#include "bus/contracts/trading_codes.h"
#include "bus/files.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "tests/support/fake_bus.h"
#include "tests/support/served_table_set.h"
#include "tests/support/table_rows.h"

using testing::ElementsAre;

namespace {

class Contracts : public testing::Test {
protected:
    Contracts() {
        using enum ContractCell;
        bus.Load("GlobalData.dll");
        FillTable(
            kContractTable, kContractCellCount,
            {{{Exchange, "D"}, {Code, "IF1005"}, {VarietyCode, "IF"}, {PriceTick, "0.2"}, {Multiplier, "300"}},
             {{Exchange, "A"}, {Code, "au1006"}, {VarietyCode, "au"}, {PriceTick, "0.5"}, {Currency, " 2"}},
             {{Exchange, "A"}, {Code, "au10"}, {VarietyCode, "au"}, {PriceTick, "0"}, {Name, "a黄金黄金黄金黄金"}}});
    }

    // Answers a query of the trading codes, whose lines read "account|exchange|code|default|seat|".
    bool ReceiveTradingCodes(std::string_view status, std::initializer_list<std::string_view> lines) {
        const OwnedRequest record(AllocGlobalRecord<RequestRecord>());
        CopyText(record->name, "查询交易编码");
        record->results = ResultSet::New(static_cast<int>(lines.size()) + 1);
        record->results->multiRecord = 1;
        record->results->Append(status);
        for (const std::string_view line : lines) record->results->Append(line);
        return ReceiveTableQuery(kTradingCodeTable, 1, kTradingCodeCellCount, *record, error);
    }

    FakeBus bus;
    std::string error;
};

}  // namespace

TEST_F(Contracts, AreFoundByTheirExactCodeOrByExchangeOrVariety) {
    EXPECT_EQ(GetContractMultiplier("IF1005"), 300);
    EXPECT_EQ(GetContractExchange("au1006"), "A");
    EXPECT_EQ(GetContractName("au10"), "a黄金黄金黄金黄");
    EXPECT_EQ(GetContractCurrencyName("A", "au1006"), "美元");
    EXPECT_EQ(GetContractCurrencyName("D", "IF1005"), "人民币");
    EXPECT_EQ(GetContractCurrencyName("A", "IF1005"), "");
    for (const char* unknown : {"", "IF", "if1005"}) EXPECT_FALSE(GetContractVariety(unknown)) << unknown;

    EXPECT_EQ(GetContractInfo().Count(), 3);
    EXPECT_THAT(ColumnOf(GetContractInfo("au"), ContractCell::Code), ElementsAre("au1006", "au10"));
    EXPECT_THAT(ColumnOf(GetContractInfo("D"), ContractCell::Code), ElementsAre("IF1005"));
}

TEST_F(Contracts, PricesFollowTheTick) {
    EXPECT_EQ(GetPriceTick("IF1005"), 0.2);
    for (const char* withoutTick : {"", "unknown", "au10"}) EXPECT_EQ(GetPriceTick(withoutTick), 1) << withoutTick;

    for (int ticks = 0; ticks < 500; ++ticks) {
        ASSERT_TRUE(IsPriceOnTick("IF1005", Format("%.1f", 3400 + ticks * 0.2))) << ticks;
        ASSERT_FALSE(IsPriceOnTick("IF1005", Format("%.1f", 3400.1 + ticks * 0.2))) << ticks;
    }
    EXPECT_EQ(FormatPriceByTick("IF1005", " 3456.80\t"), "3456.8");
    EXPECT_EQ(FormatPriceByTick("IF1005", " "), "");
    EXPECT_EQ(RoundPriceToTick("au1006", "0", 10.2), 10.5);
    EXPECT_EQ(RoundPriceToTick("au1006", "1", 10.2), 10.0);
    EXPECT_EQ(RoundPriceToTick("IF1005", "0", 3456.6), 3456.6);
}

TEST_F(Contracts, ACombinationsTickAndExchangeComeFromTheTableSet) {
    EXPECT_EQ(GetPriceTick("SP a&b"), 1);

    ServedTableSet tables(bus);
    AddExchange({.code = "B", .name = "大连"});
    AddCombineContract({.exchange = "B", .code = "SP a&b", .priceTick = 0.5});
    EXPECT_EQ(GetPriceTick("SP a&b"), 0.5);
    EXPECT_EQ(GetCombinationExchangeName("SP a&b"), "大连");
    EXPECT_EQ(GetPriceTick("SP a&c"), 1);
    EXPECT_EQ(GetCombinationExchange("SP a&c"), "");
}

TEST(Prices, TicksGoTowardsTheOtherSideAndStopAtTheLimit) {
    const QuoteRecord quote{.lowerLimit = 99, .upperLimit = 100.4, .bidPrice = 99.6, .askPrice = 100};
    const struct {
        const char *buySell, *price;
        double tick;
        int ticks;
        const QuoteRecord quote;
        bool useQuote;
        const char* expected;
    } cases[] = {
        {"0", "7", 0.2, 1, quote, true, "100.2"},    {"0", "7", 0.2, 3, quote, true, "100.4"},
        {"1", "7", 0.2, 1, quote, true, "99.4"},     {"1", "7", 0.2, 9, quote, true, "99.0"},
        {"0", "100", 0.2, -2, quote, false, "99.6"}, {"0", "7", 0.005, 3, {}, false, "7.015"},
        {"0", "7", 0.2, 3, {}, true, "7"},           {"1", "3456.8", 0, 3, {}, false, "3456.8"},
    };
    for (const auto& test : cases) {
        OrderInputRecord order{.priceTick = test.tick};
        CopyText(order.buySell, test.buySell);
        CopyText(order.price, test.price);
        ApplyOverPriceTicks(order, test.quote, test.ticks, test.useQuote);
        EXPECT_STREQ(order.price, test.expected) << "case " << &test - cases;
    }
}

TEST_F(Contracts, TradingCodesArriveWithTheDefaultOnesFirst) {
    ASSERT_TRUE(ReceiveTradingCodes("A||1|Y|4||", {"|A|a1|0|s1|", "|D|d1|1|s2|", "|A|a2|0|s3|", "|A|a3|1|s4|"}));
    EXPECT_THAT(ColumnOf(GetJYBMInfo(), TradingCodeCell::Code), ElementsAre("d1", "a3", "a2", "a1"));
    EXPECT_EQ(GetDefaultTradingCodeItem("au1006"), "s4|a3|A|");
    EXPECT_EQ(GetExchangeAndSeat("au1006", "a2"), TradingCode::Parse(" s3 |a2|A|"));
    EXPECT_FALSE(GetExchangeAndSeat("au1006", "d1"));
    EXPECT_EQ(ListTradingCodes("unknown").defaultIndex, -1);

    ASSERT_TRUE(ReceiveTradingCodes("A||1|Y|2||", {"|A|a1|0|s1|", "|A|a2|0|s3|"}));
    EXPECT_EQ(ListTradingCodes("au1006").defaultIndex, 1);
}

TEST_F(Contracts, AQueryThatIsRefusedOrNotStoredFails) {
    ASSERT_TRUE(ReceiveTradingCodes("A||1|Y|1||", {"|A|a1|1|s1|"}));
    EXPECT_FALSE(ReceiveTradingCodes("A||1|N|0|系统忙|", {}));
    EXPECT_EQ(error, "查询交易编码时未成功：系统忙");
    EXPECT_EQ(GetJYBMInfo("A").Count(), 1);

    EXPECT_TRUE(ReceiveTradingCodes("A||1|Y|0||", {}));
    EXPECT_FALSE(GetJYBMInfo());

    bus.On(kGlobalData, "_ReveiveTableQuery", 0);
    EXPECT_FALSE(ReceiveTradingCodes("A||1|Y|1||", {"|A|a1|1|s1|"}));
    EXPECT_EQ(error, "保存查询结果失败！");
}

TEST_F(Contracts, TheTableFileHoldsItsHeaderAndEveryLine) {
    using namespace std::string_literals;
    SetSystemDate("20100104", "20100104");
    bus.On(kGlobalData, "_GetServerGroup", [](const BusCall& call) {
        CopyBytes("0123456789abcdef", call.Pointer<char>(1) + 68, 16);
        return CopyBytes("XY", call.Pointer<char>(1) + 324, 2);
    });
    ResultSet* reply = ResultSet::New(5);
    for (const char* line : {"status|", "one|", "two|"}) reply->Append(line);
    EXPECT_TRUE(DumpContractTable(*reply));
    FreeBlockChain(reply);

    EXPECT_EQ(ReadFileContents(CommonConfigPath("ContractTable.dat")),
              "201001040123456789abcdefXY\3\0\0\0status|\none|\ntwo|\n"s);
}

TEST(QuoteRow, EachCellReachesItsFieldInBothLayouts) {
    FakeBus bus;
    const auto numberedRow = [](int cellCount) {
        RowChain row = RowChain::NewRow(cellCount);
        for (int cell = 0; cell < cellCount; ++cell) row->Set(cell, cell);
        return row;
    };
    const auto level = [](const QuoteRecord& quote, int index) {
        const QuoteLevel found = quote.Level(index);
        return Format("%d@%d %d@%d", found.bidVolume, found.bidPrice, found.askVolume, found.askPrice);
    };

    const RowChain row = numberedRow(48);
    row->Set(14, "14,7");
    const QuoteRecord quote = ParseQuoteRow(*row, QuoteLayout::Layout1);
    EXPECT_THAT((std::vector{quote.previousClose, quote.openPrice, quote.highPrice, quote.lowPrice, quote.lastPrice,
                             quote.turnover, quote.upperLimit, quote.lowerLimit, quote.previousSettlement,
                             quote.settlementPrice}),
                ElementsAre(4, 5, 6, 7, 8, 10, 16, 17, 18, 19));
    EXPECT_THAT((std::vector{quote.volume, quote.openInterest, quote.combinationBidVolume, quote.combinationAskVolume}),
                ElementsAre(9, 22, 7, 0));
    EXPECT_EQ(level(quote, 0), "14@12 15@13");
    EXPECT_EQ(level(quote, 1), "32@33 40@41");
    EXPECT_EQ(level(quote, 4), "38@39 46@47");
    EXPECT_EQ(level(ParseQuoteRow(*row, QuoteLayout::Layout2), 4), "30@31 38@39");
    EXPECT_EQ(level(ParseQuoteRow(*numberedRow(40), QuoteLayout::Layout1), 1), "32@33 0@0");
    row->Set(31, "0");
    EXPECT_EQ(level(ParseQuoteRow(*row, QuoteLayout::Layout1), 1), "0@0 0@0");
}

TEST(CombinationCode, IsJoinedAndTakenApart) {
    EXPECT_EQ(JoinCombinationCode({"a", "b", " ", "d"}), "a&b");
    const auto parts = [](std::string_view code) {
        const auto [kind, leg1, leg2] = ParseCombineCode(code);
        return Format("%s/%s/%s", kind, leg1, leg2);
    };
    EXPECT_EQ(parts("SP a1005&a1009"), "SP/a1005/a1009");
    EXPECT_EQ(parts("SP a&b&c"), "SP/a/");
    EXPECT_EQ(parts("SP a"), "SP//");
    EXPECT_EQ(parts("a&b"), "//");
}
