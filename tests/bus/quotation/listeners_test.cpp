/*
 * Checks what listeners are told about quotations and contract changes, and what the quotation
 * library gets when it asks for ticks and strategies. The tests set contracts or put quotations,
 * then call Dispatch, which delivers the pending reports and returns what the recording listener
 * heard. In the reports, quote0 stands for the current contract and quote1 for a visible one.
 */
#include "bus/files.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "tests/bus/quotation/quotation_fixture.h"
#include "tests/support/file_bytes.h"

using Listeners = QuotationFixture;

TEST_F(Listeners, HearOfTheCurrentAndTheTenVisibleContracts) {
    // Eleven contracts, one more than are visible, so "k" starts out of view.
    AddGroup(GroupType::Futures, "g", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});
    SetCurrentContract(false, "D", "a");
    // Delivers the reports caused by the setup, so that the next Dispatch returns quotations
    // alone.
    Dispatch();

    QuoteRecord otherExchange = Quote("a", 9);
    CopyText(otherExchange.exchange, "Z");
    for (const QuoteRecord& quote : {Quote("a", 1), Quote("j", 2), Quote("k", 3), otherExchange}) PutQuotation(quote);
    // "a" is heard twice, as the current contract and as a visible one. "k" is out of view, and
    // the "a" of exchange Z is a different contract.
    EXPECT_EQ(Dispatch(), (Items{"quote0 a 1", "quote1 a 1", "quote1 j 2"}));

    // The view now runs from "b" to "k". No quotation has been put since, so the stored ones are
    // reported again, and "a" remains only as the current contract.
    SetFirstContractInSelectContractGroup(1, error);
    EXPECT_EQ(Dispatch(), (Items{"quote0 a 1", "quote1 j 2", "quote1 k 3"}));
}

TEST_F(Listeners, AreToldWhetherTheNewContractIsACombination) {
    // The flag passed here contradicts the contract code, and so does the one below; the report
    // must follow the code.
    SetCurrentContract(false, "D", "SP a&b");
    EXPECT_EQ(Dispatch(), Items{"current1 D SP a&b (echo)"});
    SetCurrentContract(true, "D", "a");
    EXPECT_EQ(Dispatch(), Items{"current0 D a (echo)"});
    EXPECT_EQ(GetCurrentContract().contract, "a");
}

// The library's own window changes its current contract without the terminal: that is the trader's pick.
TEST_F(Listeners, TellTheTradersPickFromTheEchoOfATerminalWindowsChange) {
    SetCurrentContract(false, "D", "a");
    EXPECT_EQ(Dispatch(), Items{"current0 D a (echo)"});
    Tkb_SetCurrentContract(false, "D", "b");
    EXPECT_EQ(Dispatch(), Items{"current0 D b"});
    // The terminal chose "a" earlier, but that echo has already been reported, so this change is
    // the trader's.
    Tkb_SetCurrentContract(false, "D", "a");
    EXPECT_EQ(Dispatch(), Items{"current0 D a"});
    // Changes that the library reports as one: the last is what it reports, and the trader's wins.
    SetCurrentContract(false, "D", "c");
    Tkb_SetCurrentContract(false, "D", "d");
    EXPECT_EQ(Dispatch(), Items{"current0 D d"});
}

TEST_F(Listeners, MayLeaveWhileOthersAreBeingTold) {
    struct Closer : QuotationListener {
        int OnContractQuotation(bool, std::string_view, std::string_view, ContractReport) override {
            // Removes itself and then the listener behind it, in the middle of a delivery. Both
            // live on the test's stack and must be off the list before the test returns.
            return RemoveContractQuotationListener(this) && RemoveContractQuotationListener(&closed);
        }
        RecordingListener closed;
    } closer;
    AddContractQuotationListener(&closer);
    AddContractQuotationListener(&closer.closed);
    // The other tests hear reports without adding this listener, so here it is registered a second
    // time and must be told twice. A single report would mean that the removals made the delivery
    // skip an entry.
    AddContractQuotationListener(&listener);

    SetCurrentContract(false, "D", "a");
    EXPECT_EQ(Dispatch(), Items(2, "current0 D a (echo)"));
    EXPECT_TRUE(closer.closed.heard.empty());
}

TEST_F(Listeners, TheLibraryCanLookUpTicksAndStrategies) {
    AddIndexContract({.exchange = "D", .contract = "DCI", .priceTick = 0.01});
    double tick = 0;
    EXPECT_FALSE(IndexContractTickCallback("Z", "DCI", &tick));
    EXPECT_TRUE(IndexContractTickCallback("D", "DCI", &tick));
    EXPECT_EQ(tick, 0.01);

    AddCombineStrategy({"D", "SP", "0", "1", "2", 4, {{}, {}, {"1", "0", 3, 5, "xyz", {6, 7}}, {.ratio = 8}}});
    QuotationStrategy strategy;
    // The last two codes are swapped, and their order is part of the key.
    EXPECT_FALSE(CombineStrategyCallback("D", "SP", "0", "2", "1", &strategy));
    ASSERT_TRUE(CombineStrategyCallback("D", "SP", "0", "1", "2", &strategy));
    EXPECT_EQ(BytesOf(strategy).substr(152, 4), Int32Bytes(4));
    // The third leg is compared over 30 + 30 + 4 * 4 = 76 bytes; the text "xyz" has no place among
    // them. The fourth ratio lies 80 bytes after the third, at 452 against 372.
    EXPECT_EQ(BytesOf(strategy).substr(312, 76), ZeroPadded("1", 30) + ZeroPadded("0", 30) + Int32Bytes(3) +
                                                     Int32Bytes(5) + Int32Bytes(6) + Int32Bytes(7));
    EXPECT_EQ(BytesOf(strategy).substr(392 + 60, 4), Int32Bytes(8));
}
