/*
 * Checks how the request library turns server replies into tables, records and error texts. A test
 * queues replies in `script`, calls a query, and then either uses the result at once or, for a
 * posted request, passes NextReply() to a Receive function. Commands use up the replies in order,
 * so a script needs one entry for each command that is to be answered. `error` and `sent` carry
 * over between the steps of a test.
 */
#include <algorithm>

#include "bus/cells/position_cells.h"
#include "bus/cells/quote_cells.h"
#include "bus/separated_text.h"
#include "requests/account_queries.h"
#include "requests/bank.h"
#include "requests/condition_orders.h"
#include "requests/lots.h"
#include "requests/notices.h"
#include "requests/quotes.h"
#include "requests/system_requests.h"
#include "tests/requests/scripted_server.h"
#include "tests/support/table_rows.h"

namespace {

using Queries = ScriptedServerTest;

// With a message, a count of "0" keeps the old position row and hands the text to `error`, while
// "00" clears the table and drops the text. Condition orders are cleared in spite of a message,
// and history deals stay even without one.
TEST_F(Queries, AnEmptyListClearsItsTableUnlessItComesWithAMessage) {
    const struct {
        std::string_view table;
        bool (*read)(RequestRecord&, std::string&);
        ScriptedReply reply;
        std::string firstCell, message;
    } cases[] = {
        {kMoneyHistoryTable, ReceiveQueryDepositsWithdrawals, {"Y|1||", "new|"}, "new", ""},
        {kPositionTable, ReceiveQueryPositions, {"Y|0||"}, "", ""},
        {kPositionTable, ReceiveQueryPositions, {"Y|0|closed|"}, "old", "closed"},
        {kPositionTable, ReceiveQueryPositions, {"Y|00|closed|"}, "", ""},
        {kHistoryDealTable, ReceiveQueryHistoryDeals, {"Y|0||"}, "old", ""},
        {kConditionOrderTable, ReceiveQueryConditionOrders, {"Y|0|closed|"}, "", ""},
    };
    for (const auto& [table, read, reply, firstCell, message] : cases) {
        SCOPED_TRACE(Format("%s %s", table, reply[0]));
        FillTable(table, 1, {{{0, "old"}}});
        script = {reply};
        error.clear();
        // The position query serves only to obtain a posted record that holds the reply; the
        // reader under test may belong to another table.
        QueryPositions(kTarget, {}, error);
        EXPECT_TRUE(read(NextReply(), error));
        EXPECT_EQ(error, message);
        EXPECT_EQ(GetRowCellText(GetTableRecordWithNo(table, 0), 0), firstCell);
    }
}

TEST_F(Queries, FundsAreSortedByCurrencyAndCutToTheirFields) {
    std::string numbered = "1234567." + std::string(32, '7') + '|';
    for (int cell = 1; cell < kFundsCellCount; ++cell) numbered += Format("%d|", cell);
    // An empty currency counts as renminbi just as "1" does, so the second data line replaces the
    // first. "2" is the US dollar, and the line with "3" is passed over.
    script = {{"Y|3||", "1|10|11|", "|" + numbered, "3|other|"}, {"Y|1||", "2|5|"}, {"Y|1||", "2|5|", "1|99|"}};
    FundsBlock funds = QueryFundsSync(error).value();
    // The field keeps 29 characters: 8 up to the decimal point and 21 of the 32 sevens.
    EXPECT_EQ(funds.renminbi[FundsCell::Equity], "1234567." + std::string(21, '7'));
    EXPECT_EQ(funds.renminbi[FundsCell::BrokerRisk], "1");
    EXPECT_EQ(funds.renminbi[FundsCell::SpecialFrozen], "35");
    EXPECT_EQ(funds.usDollar[FundsCell::Equity], "");

    // Each answer starts from an empty block: a line with one value leaves Available empty, and
    // the renminbi of the previous answer is gone.
    funds = QueryFundsSync(error).value();
    EXPECT_EQ(funds.usDollar[FundsCell::Equity], "5");
    EXPECT_EQ(funds.usDollar[FundsCell::Available], "");
    EXPECT_EQ(funds.renminbi[FundsCell::Equity], "");
    // More lines than the count announces: the count cannot be believed.
    EXPECT_FALSE(QueryFundsSync(error));
    EXPECT_EQ(error, "查询资金[同步]时，返回的记录数无法识别：1");
}

TEST_F(Queries, LotsAreReadFromBothRepliesAndTheRequest) {
    const LotsQuery query{"ex", "seat", "code", "con", "side", "hedge", "price"};
    // Each of the two queries sends two commands in one record and so uses up two replies. Cells
    // named o come from the first reply, c from the second, and plain words from the request
    // itself.
    script = {{"Y|o0|o1|o2|o3|"}, {"Y|" + NumberedCells(9)}, {"Y|o0|"}, {"Y|1||", NumberedCells(6)}};

    QueryBuySellTradeLots(kTarget, query, error);
    const BuySellTradeLots both = ReceiveQueryBuySellTradeLots(NextReply(), error).value();
    EXPECT_EQ((Texts{both.exchange, both.seat, both.tradingCode, both.contract, both.hedge, both.available,
                     both.openable, both.buyOpenable, both.sellOpenable, both.buyClosable, both.buyClosableToday,
                     both.sellClosable, both.sellClosableToday, both.price}),
              (Texts{"ex", "c2", "c1", "c3", "hedge", "o1", "o0", "o2", "o3", "c4", "c5", "c6", "c7", "price"}));

    QueryOpenCloseLots(kTarget, query, error);
    const OpenCloseLots one = ReceiveQueryOpenCloseLots(NextReply(), error).value();
    EXPECT_EQ(
        (Texts{one.exchange, one.seat, one.tradingCode, one.available, one.closable, one.closableToday, one.openable}),
        (Texts{"c5", "c0", "c1", "c2", "c3", "c4", "o0"}));
}

TEST_F(Queries, ABadSecondReplyIsNotReadAsLots) {
    // The first reply is good in each case. The second is absent, then a refusal, then a list
    // without rows, and each of these has its own text.
    const std::pair<std::deque<ScriptedReply>, std::string> cases[] = {
        {{{"Y|9|"}}, "查询可用、可开、可平、可平今手数时取下一个结果集出错！"},
        {{{"Y|9|"}, {"N|13|no|"}}, "查询可用、可开、可平、可平今时未成功：no"},
        {{{"Y|9|"}, {"Y|0||"}}, "查询可用、可开、可平、可平今时，没有返回。"},
    };
    for (const auto& [replies, text] : cases) {
        script = replies;
        QueryOpenCloseLots(kTarget, {}, error);
        EXPECT_FALSE(ReceiveQueryOpenCloseLots(NextReply(), error));
        EXPECT_EQ(error, text);
    }
    script = {{"Y|9|"}, {"N|13|no|"}};
    QueryBuySellTradeLots(kTarget, {}, error);
    EXPECT_FALSE(ReceiveQueryBuySellTradeLots(NextReply(), error));
}

TEST_F(Queries, APositionIsPricedOnlyWhenItIsNamed) {
    using enum PositionCell;
    FillTable(kPositionTable, kPositionCellCount,
              {{{Contract, "cu"}, {TradingCode, "code"}, {Direction, "0"}},
               {{Contract, "cu"}, {TradingCode, "code"}, {Direction, "1"}}});
    // A quote whose other cells are empty, as numbers that the gateway does not have.
    const auto quote = [](std::string_view last) {
        std::string line = "Y|";
        for (int cell = 0; cell < kLayout2QuoteCellCount; ++cell)
            line += (cell == static_cast<int>(QuoteCell::Last) ? std::string(last) : "") + "|";
        return line;
    };
    script = {{quote("70.125")}, {quote("80")}, {"N|-1|no|"}};

    EXPECT_TRUE(UpdatePositionPrice("S", "cu", error, "code", "1"));
    // Without a code and direction the quote is returned but no row is written, so 80 does not
    // appear in the column checked below. The named row got 70.125, stored with two decimals as
    // 70.13.
    EXPECT_EQ(UpdatePositionPrice("S", "cu", error).value().lastPrice, 80);
    EXPECT_FALSE(UpdatePositionPrice("S", "cu", error, "code", "0"));
    EXPECT_EQ(ColumnOf(GetTableRecord(kPositionTable, {{Contract, "cu"}}), LastPrice), (Texts{"", "70.13"}));
    EXPECT_EQ(Hints(), (std::vector<Items>{{"1", "查询合约cu 价格失败！"}}));
}

TEST_F(Queries, LastPricesKeepTheOrderOfTheList) {
    std::vector<QuoteRecord> quotes(3);
    script = {{"Y|68000;480.0212349;4096.4|"}};
    EXPECT_TRUE(QueryGatewayLastPrices(quotes, error));
    EXPECT_DOUBLE_EQ(quotes[0].lastPrice, 68000);
    // The seventh decimal is cut off: rounding 480.0212349 to six places would give 480.021235.
    EXPECT_DOUBLE_EQ(quotes[1].lastPrice, 480.021234);
    EXPECT_EQ(quotes[2].lastPrice, 4096.4);
    // An empty list fails before anything is sent, so the count of requests stays at one.
    EXPECT_FALSE(QueryGatewayLastPrices({}, error));
    EXPECT_EQ(sent.size(), 1u);
}

// Each request names as many whole contracts as one item holds, and each price goes to the contract that it was asked
// for. One refusal leaves every record as it was.
TEST_F(Queries, ALongListOfLastPricesIsAskedForInAsManyRequestsAsItNeeds) {
    std::vector<QuoteRecord> quotes(300);
    for (int place = 0; QuoteRecord & quote : quotes) {
        CopyText(quote.exchange, "S");
        CopyText(quote.contract, Format("rb%04d", place++));
    }
    // Price 2003 is the third price of the second reply, so a value shows both the request and the
    // place it belongs to. A reply carries 200 prices, however many were asked for.
    const auto pricesOfReply = [](int reply) {
        std::string prices;
        for (int place = 1; place <= 200; ++place) prices += Format("%d;", reply * 1000 + place);
        return "Y|" + prices + "|";
    };
    script = {{pricesOfReply(1)}, {pricesOfReply(2)}, {pricesOfReply(3)}, {pricesOfReply(4)}};
    ASSERT_TRUE(QueryGatewayLastPrices(quotes, error)) << error;
    ASSERT_GT(sent.size(), 1u);
    ASSERT_LT(sent.size(), 5u);

    std::size_t next = 0;
    for (int reply = 1; const SentRequest& request : sent) {
        ASSERT_EQ(request.lines.size(), 1u);
        const std::string_view line = request.lines[0];
        // Fields count from 1, so the number of bars is also the number of the last field that a
        // bar closes. An entry ends in a semicolon, and counting those gives the entries.
        const std::string item = GetSeparatedField(line, '|', static_cast<int>(std::ranges::count(line, '|')));
        const int entries = static_cast<int>(std::ranges::count(item, ';'));
        for (int place = 1; place <= entries; ++place) {
            ASSERT_LT(next, quotes.size());
            EXPECT_EQ(GetSeparatedField(item, ';', place), Format("S,rb%04d", static_cast<int>(next)));
            EXPECT_EQ(quotes[next++].lastPrice, reply * 1000 + place);
        }
        ++reply;
    }
    EXPECT_EQ(next, quotes.size());

    // The prices are reset because the first of the next two replies succeeds: its prices have to
    // be held back until the second is known.
    for (QuoteRecord& quote : quotes) quote.lastPrice = 0;
    sent.clear();
    script = {{pricesOfReply(1)}, {"N|-1|行情忙|"}};
    EXPECT_FALSE(QueryGatewayLastPrices(quotes, error));
    EXPECT_THAT(error, testing::EndsWith("行情忙"));
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(quotes, [](const QuoteRecord& quote) { return quote.lastPrice == 0; }));
}

TEST_F(Queries, TheVersionQueryKnowsOneRefusalFromTheOthers) {
    // Code 13304 is reported as not registered, its neighbour 13305 as a plain failure.
    script = {{"N|13304|no|"}, {"N|13305|no|"}, {"Y|1|" + NumberedCells(9), NumberedCells(5)}, {"Y|0||"}};
    VersionRecord version;
    EXPECT_EQ(QueryVersionInfo(version, error), VersionReply::NotRegistered);
    EXPECT_EQ(QueryVersionInfo(version, error), VersionReply::Failed);
    EXPECT_EQ(QueryVersionInfo(version, error), VersionReply::Received);
    EXPECT_EQ(version.published, (std::array<std::string, 4>{"c1", "c2", "c3", "c8"}));
    EXPECT_EQ(version.description, "c4");
    // The same record is reused, so an answer without rows has to clear the description left by
    // the one before.
    EXPECT_EQ(QueryVersionInfo(version, error), VersionReply::Received);
    EXPECT_EQ(version.description, "");
}

TEST_F(Queries, SmallRepliesAreReadFieldByField) {
    script = {{"Y|user|firm|7|a|b|c|"}, {"Y|3||", "a|", "b|", "c|"}, {"Y|0||"}, {"Y|0||"}};
    // The user comes before the company in the reply, and the password is joined from the last
    // three fields.
    const MonitorCenterKey key = QueryMonitorCenterKey(error).value();
    EXPECT_EQ(Format("%s %s %d %s", key.companyId, key.userId, key.keyId, key.password), "firm user 7 abc");
    EXPECT_EQ(QueryImportantNotices(error), "a\nb\nc\n");
    // No rows is a valid answer for the bulletin board but an error for the bank transfers.
    EXPECT_TRUE(QueryBulletinBoard({}, error).value().empty());
    EXPECT_FALSE(QueryBankFuturesTransfersSync({}, error));
    EXPECT_EQ(error, "查询银期转帐时，没有返回。");
}

}  // namespace
