// The prices that an order input takes from a quote.
#pragma once

#include <string>
#include <string_view>

// The hint about a missing best price names the side that is missing: a buy follows the ask, a sell the bid.
std::string_view ZeroPriceHintText(std::string_view buySell);

// `ticks` beyond the other side's best price. Empty when that is 0, because a price of 0 would go out at market.
std::string AutomaticPrice(std::string_view buySell, double bid, double ask, int ticks, double tick);
