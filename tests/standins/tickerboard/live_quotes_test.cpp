/*
 * Joins a logged-in session to the ticker board and checks what a listener for the current
 * contract hears. Choosing a contract brings a queried quote first, then a subscription, and after
 * that the pushed changes. The gateway answers asynchronously, so the tests wait for a text or
 * request before checking further.
 */
#include "tests/bus/quotation/quotation_fixture.h"
#include "tests/support/logged_in.h"

namespace {

struct LiveQuotes : testing::Test, LoggedIn {
    // Hands each pushed line to the board; without this link later prices would not reach the
    // listener.
    LiveQuotes() {
        onPush = [](const std::string& line) { Tkb_PutQuotationLine(line.c_str()); };
        AddCurrentContractListener(&listener);
    }
    // The listener is a member, so its address must be withdrawn before it is destroyed.
    ~LiveQuotes() override { RemoveCurrentContractListener(&listener); }

    // Compares the latest text alone, so earlier messages do not matter.
    bool Hears(const std::string& text) {
        return DeliverUntil([&] { return !listener.heard.empty() && listener.heard.back() == text; });
    }

    RecordingListener listener;
};

}  // namespace

TEST_F(LiveQuotes, TheCurrentContractIsQueriedThenSubscribedToAndFollowed) {
    SetCurrentContract(false, "D", "m2705");
    ASSERT_TRUE(Hears("quote0 m2705 3000"));
    // The quote can be heard before the subscription arrives, and front() needs at least one
    // received request.
    gateway.WaitForReceived(FunctionCode::SubscribeQuotes);
    EXPECT_TRUE(gateway.Received(FunctionCode::SubscribeQuotes).front().ends_with("|D,m2705;|1|3|1|"));

    gateway.SetQuote("m2705", 3010, 3009, 3011);
    ASSERT_TRUE(Hears("quote0 m2705 3010"));
    const QuoteRecord spread = GetQuotation("D", "SP m2705&m2709").value();
    // A spread's bid is the first leg's bid less the second leg's ask: 3009 - 3051 = -42.
    EXPECT_EQ(spread.combinationBidPrice, 3009 - 3051);
}

TEST_F(LiveQuotes, AQueryGivesTheQuoteWhenTheSubscriptionIsRefused) {
    gateway.Answer(FunctionCode::SubscribeQuotes, "N|1|no|");
    SetCurrentContract(false, "S", "rb2705");
    EXPECT_TRUE(Hears("quote0 rb2705 3500"));
    // With no push received, the quote heard can only have come from the query.
    EXPECT_TRUE(pushes.empty());
}
