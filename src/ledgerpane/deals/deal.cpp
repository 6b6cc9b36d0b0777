/*
 * Turns rows of the deal table into Deal records and sums these by kind or by currency. The two
 * kinds of amount differ: a group's is quantity times price and serves to find the average price,
 * while the totals also include the contract multiplier.
 */
#include "ledgerpane/deals/deal.h"

#include <algorithm>
#include <ranges>

#include "bus/cells/deal_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"

// The currency is trimmed because SumDeals compares it with the bare codes. The multiplier is not
// in the row but looked up by contract.
Deal Deal::Of(const RowBlock& row) {
    return {.kind = {.contract = row[DealCell::Contract],
                     .buySell = row[DealCell::BuySellText],
                     .openClose = row[DealCell::OpenCloseText],
                     .hedge = row[DealCell::HedgeText],
                     .tradingDate = row[DealCell::TradingDate],
                     .exchangeName = row[DealCell::ExchangeName],
                     .currency = TrimText(row[DealCell::Currency])},
            .number = row[DealCell::Number],
            .orderNumber = row[DealCell::OrderNumber],
            .tradingCode = row[DealCell::TradingCode],
            .seat = row[DealCell::Seat],
            .time = row[DealCell::Time],
            .quantity = row.Int(DealCell::Quantity),
            .price = row.Double(DealCell::Price),
            .multiplier = GetContractMultiplier(row[DealCell::Contract])};
}

std::vector<DealTotalRow> GroupDeals(const Deals& deals) {
    std::vector<DealTotalRow> groups;
    for (const Deal& deal : deals | std::views::values) {
        auto group = std::ranges::find(groups, deal.kind, &DealTotalRow::kind);
        if (group == groups.end()) group = groups.insert(group, {deal.kind});
        group->quantity += deal.quantity;
        // Weights the average by quantity: 2 lots at 100 and 1 at 103 give an amount of 303 over 3
        // lots, so an average of 101.
        group->amount += deal.quantity * deal.price;
    }
    return groups;
}

DealTotals SumDeals(const Deals& deals) {
    DealTotals totals;
    for (const Deal& deal : deals | std::views::values) {
        const double amount = deal.price * deal.quantity * deal.multiplier;
        totals.quantity += deal.quantity;
        if (deal.kind.currency == Currency::kRenminbi) totals.renminbi += amount;
        if (deal.kind.currency == Currency::kUsDollar) totals.usDollars += amount;
    }
    return totals;
}
