/*
 * Sorts the price types into market and stop types, and checks an order's prices against the daily
 * limits, the tick and each other.
 */
#include "stopguard/single_leg/single_leg_rules.h"

#include "bus/codes/trade_codes.h"
#include "bus/text.h"

using namespace OrderPriceType;

bool IsMarketType(std::string_view priceType) {
    return priceType == kMarket || priceType == kMarketStopLoss || priceType == kMarketTakeProfit;
}

bool IsStopType(std::string_view priceType) {
    return priceType == kMarketStopLoss || priceType == kMarketTakeProfit || priceType == kLimitStopLoss ||
           priceType == kLimitTakeProfit;
}

std::string_view FindPriceFault(const OrderTerms& order, const OrderOptions& options, const LimitPrices& limits,
                                bool triggerIsOnTick) {
    constexpr std::string_view kBeyondLimits = "委托价必须大于等于跌停板价，小于等于涨停板价！";
    const double price = ToDouble(order.price), trigger = ToDouble(options.stopPrice);
    // Of the types that are not stop types, only a plain limit order has its price checked.
    if (options.priceType == kLimit && !limits.Allow(price)) return kBeyondLimits;
    if (!IsStopType(options.priceType)) return {};

    if (options.stopPrice.empty()) return "触发价格不能为空!";
    if (!triggerIsOnTick) return "您输入的触发价格不符合最小变动价位!";
    if (!IsMarketType(options.priceType)) {
        if (!limits.Allow(price)) return kBeyondLimits;
        // With a trigger of 3500, a limit stop buy at 3490 is refused and one at 3510 passes, if
        // it is within the limits. A sell is the mirror image.
        if (order.buySell == BuySell::kBuy && price < trigger) return "买委托价不得小于触发价！";
        if (order.buySell == BuySell::kSell && price > trigger) return "卖委托价不得大于触发价！";
    }
    return limits.Allow(trigger) ? "" : "触发价格必须大于等于跌停板价，小于等于涨停板价！";
}
