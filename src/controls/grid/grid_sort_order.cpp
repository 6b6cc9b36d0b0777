#include "controls/grid/grid_sort_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bus/text.h"

std::vector<int> GridSortOrder(std::span<const std::string_view> texts, const GridColumn& column,
                               SortDirection direction) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);

    if (column.type == GridColumnType::Numeric) {
        const double scale = std::pow(10.0, std::max(column.decimals, 0));
        std::vector<double> values;
        values.reserve(texts.size());
        for (std::string_view text : texts) {
            const double value = std::floor(ToDouble(text) * scale + 0.5);
            values.push_back(std::isnan(value) ? 0 : value);
        }
        std::ranges::stable_sort(order, {}, [&](int position) { return values[position]; });
    } else {
        std::ranges::stable_sort(order, {}, [&](int position) { return texts[position]; });
    }

    if (direction == SortDirection::Descending) std::ranges::reverse(order);
    return order;
}
