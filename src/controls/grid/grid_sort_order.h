#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "controls/grid/grid_settings.h"

// The positions of a column's texts in sorted order. Numeric columns compare by value, rounded to the column's
// decimals, the others by bytes. Equal texts keep their order ascending, and come out reversed descending.
std::vector<int> GridSortOrder(std::span<const std::string_view> texts, const GridColumn& column,
                               SortDirection direction);
