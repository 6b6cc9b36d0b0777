// The prices that an order input takes from a quote.
#pragma once

#include <string>
#include <string_view>

// The hint about a missing best price names the order's own side in some panels, and the missing side in others.
enum class ZeroPriceHint { NamesOwnSide, NamesMissingSide };

std::string_view ZeroPriceHintText(std::string_view buySell, ZeroPriceHint wording);

// `ticks` beyond the other side's best price. Empty when that is 0, because a price of 0 would go out at market.
std::string AutomaticPrice(std::string_view buySell, double bid, double ask, int ticks, double tick);
