/*
 * Fetches a contract's rates at a seat and turns the reply, which comes in one of two row formats,
 * into an array of texts per hedge kind; from these the margin of a position row is then worked
 * out. IndexOfHedge maps hedge codes to array places for rates and positions alike, so both are
 * matched by the same rule.
 */
#include "ledgerpane/contracts/contract_rates.h"

#include "bus/cells/position_cells.h"
#include "bus/codes/trade_codes.h"
#include "requests/reference_queries.h"

namespace {

// Places in ContractRates, so the order here is fixed by that array.
enum HedgeIndex { kSpeculation, kHedge, kArbitrage };
// Places in HedgeRates, which starts with the margin rates.
enum MarginRate { kBuyByAmount, kBuyByLots, kSellByAmount, kSellByLots };

std::optional<HedgeIndex> IndexOfHedge(std::string_view code) {
    if (code == Hedge::kSpeculation) return kSpeculation;
    if (code == Hedge::kHedge) return kHedge;
    if (code == Hedge::kArbitrage) return kArbitrage;
    return std::nullopt;
}

template <class Cell>
HedgeRates ReadRates(const RowBlock& row, Cell firstMargin) {
    HedgeRates rates;
    for (int rate = 0; rate < kMarginRateCount; ++rate) rates[rate] = row[static_cast<int>(firstMargin) + rate];
    for (int fee = 0; fee < kFeeRateCount; ++fee) {
        rates[kMarginRateCount + fee] = row[static_cast<int>(Cell::FirstFee) + fee];
    }
    return rates;
}

}  // namespace

ContractRates QueryContractRates(std::string_view exchange, std::string_view seat, std::string_view contract,
                                 std::string& error) {
    ContractRates rates;
    std::string refusal;  // expected of an older server
    // The query with one row per hedge kind goes first. Its failure text stays in `refusal`, so
    // the caller hears only of a failure of the second query.
    if (const std::optional<RowChain> rows = QueryFeeRatesEx(exchange, seat, contract, refusal)) {
        for (const RowBlock& row : *rows) {
            const std::optional<HedgeIndex> hedge = IndexOfHedge(row[FeeRateExCell::Hedge]);
            if (hedge) rates[*hedge] = ReadRates(row, FeeRateExCell::FirstMargin);
        }
    } else if (const RowChain row = QueryFeeRates(exchange, seat, contract, error)) {
        rates[kSpeculation] = ReadRates(*row, FeeRateCell::FirstSpeculationMargin);
        rates[kHedge] = ReadRates(*row, FeeRateCell::FirstHedgeMargin);
    }
    return rates;
}

double EstimateMargin(const RowBlock& position, const ContractRates& rates, int multiplier) {
    const std::optional<HedgeIndex> hedge = IndexOfHedge(position[PositionCell::Hedge]);
    // A position of an unknown hedge kind has no rates to go by and adds nothing.
    if (!hedge) return 0;
    // Both ways of charging are added up. For 2 lots at 3000 with multiplier 10 the amount is
    // 60000; rates of 0.1 by amount and 5 by lots give 6000 + 10 = 6010.
    const auto margin = [&](PositionCell lots, PositionCell price, MarginRate byAmount, MarginRate byLots) {
        const double amount = position.Double(price) * position.Int(lots) * multiplier;
        return amount * ToDouble(rates[*hedge][byAmount]) + position.Int(lots) * ToDouble(rates[*hedge][byLots]);
    };
    using enum PositionCell;
    if (position[Direction] == BuySell::kBuy) return margin(BuyQuantity, BuyPrice, kBuyByAmount, kBuyByLots);
    if (position[Direction] == BuySell::kSell) return margin(SellQuantity, SellPrice, kSellByAmount, kSellByLots);
    return 0;
}
