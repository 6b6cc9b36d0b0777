#include "ledgerpane/page/typed_price.h"

#include <charconv>
#include <cmath>

std::optional<double> ReadTypedPrice(std::string_view text) {
    const char* const last = text.data() + text.size();
    double price = 0;
    const auto [end, fault] = std::from_chars(text.data(), last, price, std::chars_format::fixed);
    return fault == std::errc() && end == last && std::isfinite(price) ? std::optional(price) : std::nullopt;
}

std::optional<int> ReadTypedLots(std::string_view text) {
    const char* const last = text.data() + text.size();
    int lots = 0;
    const auto [end, fault] = std::from_chars(text.data(), last, lots);
    return fault == std::errc() && end == last ? std::optional(lots) : std::nullopt;
}
