/*
 * Reads numbers typed by the trader strictly, with std::from_chars, which skips no blanks and
 * ignores the locale.
 */
#include "ledgerpane/page/typed_price.h"

#include <charconv>
#include <cmath>

#include "bus/contracts/prices.h"

std::optional<double> ReadTypedPrice(std::string_view text) {
    const char* const last = text.data() + text.size();
    double price = 0;
    const auto [end, fault] = std::from_chars(text.data(), last, price, std::chars_format::fixed);
    // The fixed format stops "1e3" at the e, so end is not last and nothing is returned. isfinite
    // is needed because from_chars also reads "inf" and "nan".
    return fault == std::errc() && end == last && std::isfinite(price) ? std::optional(price) : std::nullopt;
}

bool IsTypedPriceOnTick(std::string_view contract, std::string_view text) {
    // The -1 turns unreadable text into a refusal, just like a negative price.
    return ReadTypedPrice(text).value_or(-1) >= 0 && IsPriceOnTick(contract, text);
}

std::optional<int> ReadTypedLots(std::string_view text) {
    const char* const last = text.data() + text.size();
    int lots = 0;
    const auto [end, fault] = std::from_chars(text.data(), last, lots);
    // "3.5" stops at the point and is refused, but "-2" is read as -2: the sign is left to the
    // caller.
    return fault == std::errc() && end == last ? std::optional(lots) : std::nullopt;
}
