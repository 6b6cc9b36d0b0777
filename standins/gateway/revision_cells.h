// Condition and profit/loss orders have no counter like an order's Progress. The practice gateway puts one into a cell
// that the terminal does not read, so that its host can tell the older of two rows.
#pragma once

namespace gateway {

inline constexpr int kConditionRevisionCell = 33;
inline constexpr int kProfitLossRevisionCell = 17;

}  // namespace gateway
