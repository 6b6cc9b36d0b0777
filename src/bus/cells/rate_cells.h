#pragma once

// Margin and fee rates. The margin rates are four cells in a row: buy by amount, buy by lots, sell by amount, sell by
// lots. The fees are fourteen: by amount and by lots for the fee and the two surcharges of opening and closing, the
// same six for closing today, and by amount and by lots for delivery.
inline constexpr int kMarginRateCount = 4;
inline constexpr int kFeeRateCount = 14;

// The reply to the plain rate query, from field 5.
enum class FeeRateCell {
    FirstFee = 5,
    FirstSpeculationMargin = 19,
    FirstHedgeMargin = 23,
};
inline constexpr int kFeeRateCellCount = 27;

// A line of the extended rate query, from field 4: one per hedge code.
enum class FeeRateExCell {
    Hedge = 6,
    FirstFee = 7,
    FirstMargin = 21,
};
inline constexpr int kFeeRateExCellCount = 25;
