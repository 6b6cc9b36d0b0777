#pragma once

#include "bus/cell_block.h"
#include "services/tally/tally_rules.h"

// A deal, or several merged into one. What is no key of the merge is the first one's.
struct DayDealRecord : TallyItem {
    std::string orderNumber;
    std::string price;  // as the server wrote it
    int quantity = 0;
    double turnover = 0;  // the sum of price times quantity, which keeps the average exact
    std::string tradingDate;
    std::string tradingCode;
    std::string seat;
    std::string time;
    std::string number;
    std::string hedge;
    std::string exchange;
    std::string exchangeName;

    // With the decimals of the contract's tick.
    std::string AveragePriceText() const;
};

// From a row of DealCell.
DayDealRecord ReadDayDeal(const RowBlock& row, const ContractFacts& facts);

// In the order of the list from which the trader chooses.
enum class DealView { Details, ByContract, ByOrder, ByPrice, ByOrderAndPrice };

constexpr bool KeepsOrdersApart(DealView view) {
    return view != DealView::ByContract && view != DealView::ByPrice;
}

std::vector<DayDealRecord> SummarizeDeals(const std::vector<DayDealRecord>& deals, DealView view);
