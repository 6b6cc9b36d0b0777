/*
 * Runs the quotation library against two fake callbacks that log each subscription or query and
 * give fixed answers. Group changes, quotes and requests wait until Dispatch, which returns the
 * events heard since the last one. A test therefore makes its changes, dispatches, and compares
 * events or requests; taking them also empties the list for the next step.
 */
#include <thread>

#include "bus/fields/field_pack.h"
#include "bus/separated_text.h"
#include "tests/bus/quotation/quotation_fixture.h"

namespace {

using enum GroupType;

// Carries a last price of 3000 between bid 2999 and ask 3001. Further back, 7 is the bid volume of
// level 1 and 3005 the ask price of level 4, which shows that the deeper levels are read from the
// right cells.
constexpr char kQuoteCells[] =
    "D||m2705|豆粕|0|0|0|0|3000|0|0||2999|3001|50|60|0|0|0|0|||0||7|2998|0|0|0|0|0|0|0|0|0|0|0|0|8|3005|";

// Global because the callbacks are plain functions and cannot reach the fixture; its constructor
// empties the list for each test.
Items theRequests;

int WINAPI Subscribe(int connection, const char* contracts, int, bool, char*, int) {
    theRequests.push_back(Format("subscribe%d %s", connection, contracts));
    // Tests hand this number back to Tkb_OnRecvSubscibeQuotation to accept or refuse the request.
    return 77;
}

bool WINAPI Query(int, const char*, const char* contract, FieldPack* fields, char*, int) {
    theRequests.push_back(Format("query %s", contract));
    for (const std::string_view cell : SplitSeparatedText(kQuoteCells, '|')) fields->AddString(cell);
    // The fields are filled for any contract, but the query succeeds for m2705 alone.
    return std::string_view(contract) == "m2705";
}

struct Tickerboard : QuotationFixture {
    Tickerboard() {
        theRequests.clear();
        InitializeQuotationLibrary(Subscribe, Query);
    }

    // Dispatching comes first because that is when waiting requests are sent.
    Items Requests() {
        Dispatch();
        return std::exchange(theRequests, {});
    }

    static QuoteRecord Book(std::string_view contract, double bid, int bidLots, double ask, int askLots) {
        QuoteRecord quote = Quote(contract, 0);
        quote.SetLevel(0, {bid, bidLots, ask, askLots});
        return quote;
    }
};

}  // namespace

TEST_F(Tickerboard, GroupChangesAreAnnouncedInTheNextDispatch) {
    // The second "a" is dropped, leaving a, b, c, d at positions 0 to 3; that is why position 4 is
    // refused below.
    AddGroup(Futures, "one", {"a", "b", "a", "c", "d"});
    AddGroup(Futures, "two", {});
    EXPECT_TRUE(listener.heard.empty());
    Dispatch();

    EXPECT_FALSE(DeleteContractInGroup(Futures, "", -1, -1, error));
    EXPECT_EQ(error, "位置超出范围！");
    EXPECT_FALSE(SelectContractGroup(Futures, "three", error));
    EXPECT_FALSE(ExchangeContractSequence(Futures, "one", 0, 4));
    EXPECT_FALSE(SelectContractGroupType(None));
    // None of the refused calls may leave an event behind.
    EXPECT_EQ(Dispatch(), Items());

    // An empty name means the selected group, here "one". Removing position 1 leaves a, c, d, and
    // swapping 0 with 2 gives d, c, a.
    DeleteContractInGroup(Futures, "", 1, 1, error);
    ExchangeContractSequence(Futures, "one", 0, 2);
    ExchangeGroupSequence(Futures, 0, 1);
    SelectContractGroupType(Combinations);
    EXPECT_EQ(Dispatch(), (Items{"event8 type0", "event256 type0", "event64 type0", "event16 type1"}));
    // The selection follows the group "one" to its new position instead of staying at the first
    // place.
    EXPECT_EQ(Describe(Futures), "two() *one(dca) ");

    DeleteContractGroup(Futures, "one", error);
    EXPECT_EQ(Describe(Futures), "*two() ");
}

TEST_F(Tickerboard, ABurstFromAnotherThreadArrivesAsItsLastQuote) {
    SetCurrentContract(false, "D", "a");
    Dispatch();
    // Joined before the dispatch, so all 10000 quotes are in and just the last may be announced.
    std::jthread([] {
        for (int price = 1; price <= 10000; ++price) PutQuotation(Quote("a", price));
    }).join();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(Dispatch(), Items{"quote0 a 10000"});
    EXPECT_EQ(Dispatch(), Items());
}

TEST_F(Tickerboard, APushLineBecomesAQuoteOfExactlyItsContract) {
    const std::string line = Format("P|QUOTE|%s", kQuoteCells);
    // Cut short, the line lacks cells and must be refused, not read as a partial quote.
    EXPECT_FALSE(Tkb_PutQuotationLine(line.substr(0, 50).c_str()));
    EXPECT_FALSE(Tkb_PutQuotationLine(Format("P|ORDER|%s", kQuoteCells).c_str()));
    EXPECT_TRUE(Tkb_PutQuotationLine(line.c_str()));

    const QuoteRecord quote = GetQuotation("D", "m2705").value();
    EXPECT_EQ(quote.askPrice, 3001);
    EXPECT_EQ(quote.Level(1).bidVolume, 7);
    EXPECT_EQ(quote.Level(4).askPrice, 3005);
    EXPECT_FALSE(GetQuotation("D", "m27") || GetQuotation("Z", "m2705"));
}

TEST_F(Tickerboard, ACurrentContractWithoutPushesIsQueriedAndNotCached) {
    SetCurrentContract(false, "D", "m2705");
    // The queried price is passed to the listener but not stored, as the failed lookup below
    // shows.
    EXPECT_EQ(Dispatch(), (Items{"current0 D m2705 (echo)", "quote0 m2705 3000"}));
    EXPECT_FALSE(GetQuotation("D", "m2705"));
    // Throws away the requests logged so far, so that the last check would see a new query.
    Requests();

    PutQuotation(Quote("m2705", 3002));
    Dispatch();
    SetCurrentContract(false, "D", "m2705");
    // A pushed quote is stored, so choosing the contract again is answered from it.
    EXPECT_EQ(Dispatch(), Items{"quote0 m2705 3002"});
    EXPECT_EQ(Requests(), Items());
}

TEST_F(Tickerboard, SubscribesOnceUnlessRefusedOrReconnected) {
    FieldPack contracts;
    contracts.Add(MakeGroupContract("D", "a"));
    contracts.Add(MakeGroupContract("D", "b"));
    RegistFacilityQuotations(contracts);
    EXPECT_EQ(Requests(), Items{"subscribe1 D,a;D,b;"});
    Tkb_OnRecvSubscibeQuotation(77, true);

    RegistDepthQuotation("D", "SP b&c");
    // The combination needs itself and its legs b and c, but b was accepted before and is not
    // asked for again.
    EXPECT_EQ(Requests(), Items{"subscribe1 D,SP b&c;D,c;"});
    Tkb_OnRecvSubscibeQuotation(77, false);
    // A refusal is not retried on its own; the next registration, even of the already accepted a,
    // sends the refused contracts again.
    EXPECT_EQ(Requests(), Items());
    RegistFacilityQuotation("D", "a");
    EXPECT_EQ(Requests(), Items{"subscribe1 D,SP b&c;D,c;"});

    UnRegistQuotation(QuotationKind::Depth, "D", "SP b&c");
    ReRegistQuotation();
    // After a reconnect, what is still wanted is requested again, accepted or not. SP b&c and c
    // are gone with the depth registration, while b stays through its own.
    EXPECT_EQ(Requests(), Items{"subscribe1 D,a;D,b;"});
}

TEST_F(Tickerboard, ACombinationIsPricedFromItsLegs) {
    SetCurrentContract(true, "D", "SP a&b");
    Dispatch();
    PutQuotation(Book("a", 480.02, 5, 480.5, 9));
    PutQuotation(Book("b", 530, 7, 530.02, 6));
    EXPECT_EQ(Dispatch(), Items{"quote0 SP a&b 100000"});
    QuoteRecord quote = GetQuotation("D", "SP a&b").value();
    // Bid: 480.02 - 530.02 = -50 for the smaller of 5 and 6 lots. Ask: 480.5 - 530 = -49.5 for the
    // smaller of 9 and 7. The comparison is exact, so no floating-point remainder may be left.
    EXPECT_EQ(std::pair(quote.combinationBidPrice, quote.combinationBidVolume), std::pair(-50.0, 5));
    EXPECT_EQ(std::pair(quote.combinationAskPrice, quote.combinationAskVolume), std::pair(-49.5, 7));

    // The combination's own quote competes with the one from the legs: its bid -49.8 beats -50,
    // but its ask -40 loses to -49.5.
    PutQuotation(Book("SP a&b", -49.8, 1, -40, 2));
    quote = GetQuotation("D", "SP a&b").value();
    EXPECT_EQ(std::pair(quote.combinationBidPrice, quote.combinationAskPrice), std::pair(-49.8, -49.5));

    const CombinationDescriptor descriptor = DescribeCombination("D", "SP", "SP a&b", "a", "b");
    quote = {};
    // A leg without any quote leaves nothing to calculate.
    EXPECT_FALSE(CalcQuotation(descriptor, quote, Book("a", 10, 1, 11, 1), QuoteRecord()));
    // Leg a has no ask, so just the bid can be formed, 10 - 8 = 2, and the ask gets the marker for
    // no price.
    EXPECT_TRUE(CalcQuotation(descriptor, quote, Book("a", 10, 1, 0, 0), Book("b", 7, 1, 8, 1)));
    EXPECT_EQ(std::pair(quote.combinationBidPrice, quote.combinationAskPrice), std::pair(2.0, kNoCombinationPrice));
}
