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

// Picks the rows of a category out of the history, line by line, so that the history may come in pieces.
class HintFilter {
public:
    explicit HintFilter(const HintCategory& category) : m_types(category.types) {}

    // "全部" takes every line but the type lines. A category takes the time line after each type line of its own,
    // and after it the lines that begin with a number of 10 or more.
    void Take(std::string_view line, std::vector<std::string>& rows);

private:
    std::vector<HintType> m_types;  // none: all
    bool m_takesNextLine = false;   // a type line of the category came last
    bool m_showing = false;         // the lines of the hint at hand belong to the category
};

// The text lines of the category's hints, without line breaks, out of the history as `_GetHintText` gives it.
std::vector<std::string> HintsOfCategory(std::span<const std::string> history, const HintCategory& category);
