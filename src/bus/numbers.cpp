/*
 * Rounds through FormatFixed and then works on the decimal text, so that counting, trimming and
 * grouping deal with characters and not with binary fractions.
 */
#include "bus/numbers.h"

#include <cmath>

#include "bus/text.h"

int CountDecimals(double value, int power) {
    const std::string text = FormatTrimmedNumber(std::fabs(value), power);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string FormatTrimmedNumber(double value, int precision) {
    const double scale = std::pow(10.0, precision);
    std::string text = FormatFixed(std::floor(value * scale + 0.5) / scale, precision);
    // Without a point the trailing zeros belong to the number: trimming would turn 100 into 1.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatThousands(double value, int precision) {
    constexpr std::size_t kGroup = 3;
    std::string text = FormatFixed(value, precision);
    std::size_t groupEnd = text.find('.');
    if (groupEnd == std::string::npos) return text;
    // The sign is no digit: counted as one, it would turn -123456.0 into "-,123,456.0".
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    while (groupEnd > firstDigit + kGroup) text.insert(groupEnd -= kGroup, 1, ',');
    return text;
}

std::string FormatLong(long value) {
    return std::to_string(value);
}

std::string FormatTwoDecimals(double value) {
    return FormatFixed(value, 2);
}
