#pragma once

#include <optional>
#include <string_view>

// Nothing unless the whole text is a number. ToDouble would take a pasted word for 0, which makes a market order.
std::optional<double> ReadTypedPrice(std::string_view text);
// Nothing unless the whole text is a whole number that an int holds.
std::optional<int> ReadTypedLots(std::string_view text);
