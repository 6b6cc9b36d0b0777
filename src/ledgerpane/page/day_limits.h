#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/contracts/prices.h"

// The day's limits of a contract: from the quotation cache, else from the gateway. None for a contract that nobody
// quotes, which has no limits to hold a price against.
std::optional<LimitPrices> KnownLimitPrices(std::string_view exchange, std::string_view contract);

// Why `price` (of what the trader calls `priceName`) is outside the limits; empty when it is inside, when the limits
// are not known, or for price 0, a market order, which they do not bound.
std::string LimitPriceFault(std::string_view priceName, std::string_view contract, double price,
                            const std::optional<LimitPrices>& limits);
