#pragma once

#include <optional>
#include <string>
#include <string_view>

// A grid row as the trader sees it, which is what orders are priced from. A price that it does not show is empty.
struct QuotedRow {
    std::string contract;
    std::string last;
    std::string bid;
    std::string ask;
    std::string upperLimit;
    std::string lowerLimit;

    // The price so many ticks above `base`, or below for a negative count, but not past the day's limit on that side.
    // Nothing without a base.
    std::optional<double> PriceWithinLimits(std::string_view base, int ticks, double priceTick) const;
};
