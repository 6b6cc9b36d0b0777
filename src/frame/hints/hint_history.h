// The categories by which the trader reads the hint history.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/records/messages.h"

struct HintCategory {
    std::string_view caption;
    std::vector<HintType> types;  // none: all
};

std::span<const HintCategory> HintCategories();

// The text lines of the category's hints, without line breaks, out of the history as `_GetHintText` gives it.
std::vector<std::string> HintsOfCategory(std::span<const std::string> history, const HintCategory& category);
