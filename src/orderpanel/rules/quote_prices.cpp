#include "orderpanel/rules/quote_prices.h"

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"

std::string_view ZeroPriceHintText(std::string_view buySell) {
    return buySell == BuySell::kBuy ? "卖一价为0，请手工设置下单价格" : "买一价为0，请手工设置下单价格";
}

std::string AutomaticPrice(std::string_view buySell, double bid, double ask, int ticks, double tick) {
    const bool buying = buySell == BuySell::kBuy;
    const double base = buying ? ask : bid;
    if (IsZeroPrice(base)) return {};
    return FormatPrice(base + (buying ? ticks : -ticks) * tick, tick);
}
