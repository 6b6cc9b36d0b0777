#pragma once
// A contract's margin and fee rates, and the margin that positions take under them.

#include <array>
#include <string>

#include "bus/cell_block.h"
#include "bus/cells/rate_cells.h"

inline constexpr int kHedgeCount = 3;
inline constexpr int kRateCount = kMarginRateCount + kFeeRateCount;

// As the server wrote them: the margin rates, then the fees, in the order of rate_cells.h. What it did not deliver is
// empty and counts as 0.
using HedgeRates = std::array<std::string, kRateCount>;
// Speculation, hedge, arbitrage.
using ContractRates = std::array<HedgeRates, kHedgeCount>;

// Waits for the server. An older one has no arbitrage rates; after a failure all are empty and `error` says why.
ContractRates QueryContractRates(std::string_view exchange, std::string_view seat, std::string_view contract,
                                 std::string& error);

// Of one row of the position table.
double EstimateMargin(const RowBlock& position, const ContractRates& rates, int multiplier);
