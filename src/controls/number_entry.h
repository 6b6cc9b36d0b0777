#pragma once

#include <string>
#include <string_view>

#include "winkit/controls.h"

// The rules of the number edits.

struct SpinRange {
    double minimum = 0.0;
    double maximum = 0.0;  // 0 or less: any number of digits may be typed
    double step = 1.0;
    int decimals = 0;
};

enum class StepDirection { Down = -1, Up = 1 };

// The number one step further, or the same number where the step would pass the bound; always in the range's format.
std::string StepNumber(std::string_view text, StepDirection direction, const SpinRange& range);

// Whether a digit typed over the selection leaves no more digits before the point than the maximum has. Those after it
// are the price format's to judge.
bool HasRoomForDigit(std::string_view text, TextSelection selection, const SpinRange& range);

struct PriceFormat {
    int decimals = 0;  // 0: any number of them, since a price with a whole tick is still typed as the trader means it
    bool allowNegative = false;
    bool refuseLeadingZero = false;
};

// Whether a printable ASCII character may be typed over the selection of a price or a number of lots. A point is never
// dropped while the digits after it are taken: "3490.5" must not become 34905, nor "2.5" lots 25. The tick check
// refuses a price off the tick, and the quantity checks a number that is not whole.
bool IsPriceCharacterAllowed(char character, std::string_view text, TextSelection selection, const PriceFormat& format);
