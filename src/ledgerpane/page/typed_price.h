#pragma once

#include <optional>
#include <string_view>

// Nothing unless the whole text is a number. ToDouble would take a pasted word for 0, which makes a market order.
std::optional<double> ReadTypedPrice(std::string_view text);
// A number, not negative, and a whole number of the contract's ticks.
bool IsTypedPriceOnTick(std::string_view contract, std::string_view text);
// Nothing unless the whole text is a whole number that an int holds.
std::optional<int> ReadTypedLots(std::string_view text);
