/*
 * Decides on plain strings what a number edit may show next, and keeps no state between calls.
 * StepNumber computes the text after one step, while the other two functions judge a typed
 * character against the text that is left once the selection is gone.
 */
#include "controls/number_entry.h"

#include <algorithm>
#include <cmath>

#include "bus/text.h"

namespace {

// In units of the last decimal: absorbs the binary error of a bound that was computed.
constexpr double kBoundTolerance = 1e-6;

// What a typed character is inserted into.
struct Remainder {
    std::string text;
    size_t caret;
    size_t point;

    bool IsCaretInDecimals() const { return point != std::string::npos && caret > point; }
};

// Typing over "12.5" with "2." selected (1 to 3) leaves "15", the caret at 1 and no point. The
// caret is clamped to the text because erase throws when it starts past the end.
Remainder WithoutSelection(std::string_view text, TextSelection selection) {
    std::string rest(text);
    const size_t caret = std::min<size_t>(selection.start, rest.size());
    if (!selection.IsEmpty()) rest.erase(caret, selection.end - selection.start);
    const size_t point = rest.find('.');
    return {std::move(rest), caret, point};
}

}  // namespace

std::string StepNumber(std::string_view text, StepDirection direction, const SpinRange& range) {
    const bool up = direction == StepDirection::Up;
    const double step = up ? range.step : -range.step;
    const double scale = std::pow(10.0, std::max(range.decimals, 0));
    // Only the bound that lies in the direction of the step is tested, so a number outside the
    // other bound can still step back towards the range.
    const auto withinBound = [&](double units) {
        return up ? units <= range.maximum * scale + kBoundTolerance : units >= range.minimum * scale - kBoundTolerance;
    };
    if (range.decimals <= 0) {
        const double value = std::trunc(ToDouble(text));
        return FormatFixed(withinBound(value + step) ? value + std::trunc(step) : value, 0);
    }
    const double value = ToDouble(text);
    // Compares and rounds in whole units of the last decimal. With a step of 0.1 and one decimal,
    // "0.3" becomes 4 units and gives "0.4"; under a maximum of 0.3 those 4 units exceed 3, and
    // "0.3" stays.
    const double stepped = std::round((value + step) * scale);
    return FormatFixed((withinBound(stepped) ? stepped : std::round(value * scale)) / scale, range.decimals);
}

bool HasRoomForDigit(std::string_view text, TextSelection selection, const SpinRange& range) {
    if (range.maximum <= 0) return true;
    const Remainder rest = WithoutSelection(text, selection);
    // A maximum of 999.5 with one decimal gives a width of 3, so "12" takes another digit and
    // "123" does not.
    const size_t integerWidth = range.decimals <= 0 ? FormatFixed(std::trunc(range.maximum), 0).size()
                                                    : FormatFixed(range.maximum, range.decimals).find('.');
    return rest.IsCaretInDecimals() || std::min(rest.point, rest.text.size()) < integerWidth;
}

bool IsPriceCharacterAllowed(char character, std::string_view text, TextSelection selection,
                             const PriceFormat& format) {
    if (character == '-') return format.allowNegative;
    // A point cannot be typed at the very start, and one inside the selection still counts as
    // present.
    if (character == '.') return selection.end > 0 && text.find('.') == std::string_view::npos;
    if (character < '0' || character > '9') return false;
    if (character == '0' && format.refuseLeadingZero && selection.start == 0) return false;
    const Remainder rest = WithoutSelection(text, selection);
    if (!rest.IsCaretInDecimals() || format.decimals <= 0) return true;
    // With two decimals "3.14" has 4-1-1 = 2 digits after the point, so a third is refused unless
    // one of them is selected.
    return static_cast<int>(rest.text.size() - rest.point - 1) < format.decimals;
}
