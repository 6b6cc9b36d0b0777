#pragma once
// The price of a combination order. It is a spread, so zero and less are prices like any other.

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/quote_record.h"

// The other side's price, cut toward zero: to whole ticks where the tick has a fraction, else to a whole number.
// Nothing when nobody quotes that side.
std::optional<double> CombinationBasePrice(const QuoteRecord& quote, std::string_view buySell, double tick);

enum class DailyLimits { Ignore, Apply };
// `ticks` beyond the base, towards the other side, with at least two decimals. A limit that the quote lacks is skipped.
std::string CombinationOverPrice(double base, const QuoteRecord& quote, std::string_view buySell, double tick,
                                 int ticks, DailyLimits limits);
