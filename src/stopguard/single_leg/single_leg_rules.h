#pragma once

#include <string_view>

#include "bus/records/order_texts.h"
#include "stopguard/common/limit_prices.h"

// Of an OrderPriceType. An order of a market type has no price of its own; one of a stop type has a trigger price.
bool IsMarketType(std::string_view priceType);
bool IsStopType(std::string_view priceType);

// What to tell the trader about the order's price and trigger price; empty when they will do.
std::string_view FindPriceFault(const OrderTerms& order, const OrderOptions& options, const LimitPrices& limits,
                                bool triggerIsOnTick);
