/*
 * Converts a stop-loss or take-profit between the spread that the trader enters and the level that
 * the server holds. LevelOfSpread and SpreadOfLevel are inverse to each other and share SignOf for
 * the direction.
 */
#include "stopguard/profit_loss/profit_loss_rules.h"

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"

namespace {

// 1 when the level lies above the price that it counts from.
int SignOf(LevelSide side, std::string_view buySell) {
    // A buy's take-profit and a sell's stop-loss give 1, the other two pairs -1.
    return (side == LevelSide::TakeProfit) == (buySell == BuySell::kBuy) ? 1 : -1;
}

}  // namespace

std::string FormatLevel(double value) {
    return FormatPrice(value, value);
}

std::string LevelOfSpread(double spread, LevelSide side, const OrderTerms& order, std::string_view priceBase) {
    if (priceBase == StopPriceBase::kDealPrice) return FormatLevel(spread);
    // For a buy at 100 with a spread of 5, the stop-loss becomes 95 and the take-profit 105; for a
    // sell they change places.
    return FormatLevel(ToDouble(order.price) + SignOf(side, order.buySell) * spread);
}

std::optional<double> SpreadOfLevel(const WinLossModifyRecord& record, LevelSide side, double orderPrice) {
    const double level = ToDouble(FieldText(side == LevelSide::StopLoss ? record.stopLoss : record.takeProfit));
    if (level < 0 || IsZeroPrice(level)) return std::nullopt;
    const bool fromFill = FieldText(record.priceBase) == StopPriceBase::kDealPrice;
    const double base = fromFill ? ToDouble(FieldText(record.basePrice)) : orderPrice;
    if (fromFill && IsZeroPrice(base)) return level;  // until the fill the server holds the spread itself
    // A buy at 100 with its stop-loss at 95 gives -1 * (95 - 100) = 5. A level on the unusual
    // side, such as 103, gives a negative spread of -3.
    return SignOf(side, FieldText(record.order.buySell)) * (level - base);
}
