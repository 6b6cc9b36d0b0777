#include "frame/quotation/quoted_row.h"

#include "bus/text.h"

std::optional<double> QuotedRow::PriceWithinLimits(std::string_view base, int ticks, double priceTick) const {
    if (base.empty()) return std::nullopt;
    const double price = ToDouble(base) + ticks * priceTick;
    if (ticks >= 0 && !upperLimit.empty() && price > ToDouble(upperLimit)) return ToDouble(upperLimit);
    if (ticks <= 0 && !lowerLimit.empty() && price < ToDouble(lowerLimit)) return ToDouble(lowerLimit);
    return price;
}
