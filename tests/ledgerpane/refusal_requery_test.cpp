#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ledgerpane/page/refusal_requery.h"

namespace {

using std::chrono::seconds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(RefusalRequery, AsksOncePerBurstAndDoublesThePauseWhileTheSameDamageReturns) {
    RefusalRequery requery;
    const RefusalRequery::Clock::time_point start{};
    const std::vector<PageKind> trading{PageKind::Orders, PageKind::Deals};

    // A burst of three refused rows: one query of each list.
    for (int row = 0; row < 3; ++row) requery.Ask(trading, "damage A");
    EXPECT_THAT(requery.TakeDue(start), ElementsAre(PageKind::Orders, PageKind::Deals));
    EXPECT_THAT(requery.TakeDue(start), IsEmpty());
    EXPECT_EQ(requery.NextDue(start), std::nullopt);

    // The same damage after each list: 2, 4, 8, 16, then 32 seconds at most.
    RefusalRequery::Clock::time_point queried = start;
    for (const int pause : {2, 4, 8, 16, 32, 32}) {
        requery.Ask(trading, "damage A");
        EXPECT_EQ(requery.NextDue(queried), queried + seconds(pause));
        EXPECT_THAT(requery.TakeDue(queried + seconds(pause) - seconds(1)), IsEmpty());
        queried += seconds(pause);
        EXPECT_THAT(requery.TakeDue(queried), SizeIs(2));
    }

    // Another damage starts again at a second after the last query, and so does another list.
    requery.Ask({PageKind::Orders}, "damage B");
    requery.Ask({PageKind::Positions}, "damage B");
    EXPECT_THAT(requery.TakeDue(queried), ElementsAre(PageKind::Positions));
    EXPECT_THAT(requery.TakeDue(queried + seconds(1)), ElementsAre(PageKind::Orders));
}

}  // namespace
