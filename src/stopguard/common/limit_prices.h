#pragma once

#include <optional>
#include <string_view>

#include "bus/contracts/prices.h"

// From the quotation cache, else from the gateway. A failure is shown to the trader.
std::optional<LimitPrices> GetLimitPrices(std::string_view exchange, std::string_view contract);
