#include <gmock/gmock.h>

#include "bus/cells/deal_cells.h"
#include "bus/row_chain.h"
#include "services/entrytally/order_summary.h"
#include "services/filltally/deal_summary.h"
#include "tests/support/fake_bus.h"

using testing::ElementsAre;

namespace {

class DealSummary : public testing::Test {
protected:
    DayDealRecord& Add(const char* order, int lots, const char* price, double tick = 0.01) {
        const RowChain row = RowChain::NewRow(kDealCellCount);
        row->Set(DealCell::OrderNumber, order);
        row->Set(DealCell::Quantity, lots);
        row->Set(DealCell::Price, price);
        return deals.emplace_back(ReadDayDeal(*row, {.tick = tick}));
    }

    std::vector<std::string> Rows(DealView view) const {
        std::vector<std::string> rows;
        for (const DayDealRecord& deal : SummarizeDeals(deals, view)) {
            rows.push_back(Format("%d@%s", deal.quantity, deal.AveragePriceText()));
        }
        return rows;
    }

    FakeBus bus;
    std::vector<DayDealRecord> deals;
};

TEST_F(DealSummary, EachViewMergesByItsOwnKeys) {
    Add("1", 1, "10.00");
    Add("1", 3, "10.10");
    Add("2", 1, "10.00");
    EXPECT_THAT(Rows(DealView::ByContract), ElementsAre("5@10.06"));
    EXPECT_THAT(Rows(DealView::ByOrder), ElementsAre("4@10.08", "1@10.00"));
    EXPECT_THAT(Rows(DealView::ByPrice), ElementsAre("2@10.00", "3@10.10"));
    Add("1", 4, "10.00");
    EXPECT_THAT(Rows(DealView::ByOrderAndPrice), ElementsAre("5@10.00", "3@10.10", "1@10.00"));
    EXPECT_THAT(Rows(DealView::Details), testing::SizeIs(4));
}

TEST_F(DealSummary, TheAverageIsRoundedOnlyForShowing) {
    Add("1", 1, "97.345", 0.005);
    Add("2", 1, "97.345", 0.005);
    EXPECT_THAT(Rows(DealView::ByContract), ElementsAre("2@97.345"));

    deals.clear();
    for (const char* price : {"10.00", "10.01", "10.00"}) Add("1", 1, price);
    EXPECT_THAT(Rows(DealView::ByContract), ElementsAre("3@10.00"));

    deals.clear();
    Add("1", 0, "10.00");
    Add("1", 0, "12.00");
    EXPECT_THAT(Rows(DealView::ByContract), ElementsAre("0@10.00"));
}

TEST_F(DealSummary, DealsOfAnotherKindStayApart) {
    using Deal = DayDealRecord;
    Add("1", 1, "10.00");
    Add("1", 1, "10.00").exchangeName = "only a name";
    const std::initializer_list<std::string Deal::*> keys = {&Deal::exchange,   &Deal::contract, &Deal::buySell,
                                                             &Deal::openClose,  &Deal::hedge,    &Deal::tradingDate,
                                                             &Deal::tradingCode};
    for (const auto key : keys) Add("1", 1, "10.00").*key = "other";
    EXPECT_EQ(Rows(DealView::ByContract).size(), 1 + keys.size());
}

TEST(TallyFilter, AnUnknownContractPassesOnlyAllVarieties) {
    const TallyItem item{"xx01", {}, "买入", "平今"};
    EXPECT_TRUE(TallyFilter().Passes(item));
    EXPECT_TRUE((TallyFilter{.contract = "xx01", .buySell = "买入", .openClose = "平今"}.Passes(item)));
    EXPECT_FALSE(TallyFilter{.variety = "xx"}.Passes(item));
    EXPECT_FALSE(TallyFilter{.openClose = "平仓"}.Passes(item));
}

TEST(OrderSummary, CancellabilityGoesByTheStatusLetter) {
    for (const auto& [status, cancellable] : {std::pair{"n", true}, {"p", true}, {"", false}, {"c", false}}) {
        DayOrderRecord order;
        order.status = status;
        EXPECT_TRUE(HasCancellability(order, Cancellability::Any));
        EXPECT_EQ(HasCancellability(order, Cancellability::Cancellable), cancellable);
        EXPECT_NE(HasCancellability(order, Cancellability::NotCancellable), cancellable);
    }
}

}  // namespace
