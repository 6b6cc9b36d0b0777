#pragma once

#include <optional>
#include <string_view>

#include "bus/contracts/prices.h"

// The day's limits of a contract.
struct LimitPrices {
    double lower = 0;
    double upper = 0;

    // The limits themselves are allowed.
    bool Allow(double price) const { return price >= lower && price <= upper; }
};

// From the quotation cache, else from the gateway. A failure is shown to the trader.
std::optional<LimitPrices> GetLimitPrices(std::string_view exchange, std::string_view contract);
