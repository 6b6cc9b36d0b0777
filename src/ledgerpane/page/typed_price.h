#pragma once

#include <optional>
#include <string_view>

// Nothing unless the whole text is a number. ToDouble would take a pasted word for 0, which makes a market order.
std::optional<double> ReadTypedPrice(std::string_view text);
