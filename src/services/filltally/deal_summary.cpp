/*
 * Turns rows of the day's deals into records and merges them for the chosen view. ReadDayDeal
 * gives each record a turnover beside its quantity, SummarizeDeals adds up both, and
 * AveragePriceText divides only when the text is wanted, so the average stays weighted by quantity
 * through a merge.
 */
#include "services/filltally/deal_summary.h"

#include <array>

#include "bus/cells/deal_cells.h"
#include "bus/contracts/prices.h"

std::string DayDealRecord::AveragePriceText() const {
    // An exact tie goes up, on whichever side of it the arithmetic has left the average.
    constexpr double kNudge = 1e-9;
    // A quantity of 0 cannot be divided by, so the price as read takes its place. Deals of 2 at
    // 100 and 1 at 103 give 303 / 3 = 101.
    return FormatPrice(quantity ? turnover / quantity + kNudge : ToDouble(price), facts.tick);
}

DayDealRecord ReadDayDeal(const RowBlock& row, const ContractFacts& facts) {
    using enum DealCell;
    const auto text = [&row](DealCell cell) { return std::string(row[cell]); };
    DayDealRecord deal{{text(Contract), facts, text(BuySellText), text(OpenCloseText)}};
    deal.orderNumber = text(OrderNumber);
    deal.price = text(Price);
    deal.quantity = row.Int(Quantity);
    deal.turnover = row.Double(Price) * deal.quantity;
    deal.tradingDate = text(TradingDate);
    deal.tradingCode = text(TradingCode);
    deal.seat = text(Seat);
    deal.time = text(Time);
    deal.number = text(Number);
    deal.hedge = text(HedgeText);
    deal.exchange = text(Exchange);
    deal.exchangeName = text(ExchangeName);
    return deal;
}

std::vector<DayDealRecord> SummarizeDeals(const std::vector<DayDealRecord>& deals, DealView view) {
    if (view == DealView::Details) return deals;
    const bool byPrice = view == DealView::ByPrice || view == DealView::ByOrderAndPrice;
    // What the view does not keep apart enters the key as an empty text, equal for all deals.
    // Prices compare as text, so 100 and 100.0 would stay two rows.
    const auto keyOf = [&](const DayDealRecord& deal) {
        return std::array{deal.exchange,
                          deal.contract,
                          deal.buySell,
                          deal.openClose,
                          deal.hedge,
                          deal.tradingDate,
                          deal.tradingCode,
                          KeepsOrdersApart(view) ? deal.orderNumber : "",
                          byPrice ? deal.price : ""};
    };
    return MergeByKey(deals, keyOf, [](DayDealRecord& sum, const DayDealRecord& deal) {
        sum.quantity += deal.quantity;
        sum.turnover += deal.turnover;
    });
}
