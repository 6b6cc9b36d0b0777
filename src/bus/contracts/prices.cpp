/*
 * Finds a contract's tick and rounds, checks, formats and shifts prices by it. The functions that
 * take a contract get their tick from GetPriceTick, which looks it up anew at each call, whereas
 * ApplyOverPriceTicks uses the tick that the order carries. Results are rounded to a few decimals
 * before they are compared, because binary fractions such as 0.1 are not exact.
 */
#include "bus/contracts/prices.h"

#include <algorithm>
#include <cmath>

#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/combination_code.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/numbers.h"

namespace {

constexpr double kDefaultTick = 1;
constexpr int kPriceDecimals = 4;
constexpr int kMaxTickDecimals = 8;

double StoredTick(std::string_view contract) {
    // An empty key would fetch every contract, and the tick of whichever came first would be
    // taken.
    if (contract.empty()) return 0;
    if (IsCombinationCode(contract)) return GetCombinationPriceTick(contract);
    const RowChain rows = GetContractInfo({}, contract);
    return rows ? rows->Double(ContractCell::PriceTick) : 0;
}

}  // namespace

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

double RoundPrice(double price) {
    return RoundToDecimals(price, kPriceDecimals);
}

int TickDecimals(double tick) {
    return CountDecimals(tick, kMaxTickDecimals);
}

std::string FormatPrice(double price, double tick) {
    return FormatFixed(price, TickDecimals(tick));
}

std::string FormatOrderPrice(double price, double tick) {
    constexpr int kLeastDecimals = 2;
    return FormatFixed(price, std::max(TickDecimals(tick), kLeastDecimals));
}

double GetPriceTick(std::string_view contract) {
    const double tick = RoundPrice(StoredTick(contract));
    // Callers divide by the tick, so zero, negative, infinite and NaN values all give way to the
    // default.
    return tick > 0 && std::isfinite(tick) ? tick : kDefaultTick;
}

bool IsPriceOnTick(std::string_view contract, std::string_view price) {
    constexpr int kDecimals = 6;
    // With a tick of 0.2, 10.4 makes 52 ticks and passes, while 10.3 makes 51.5 and does not. The
    // outer rounding removes the tiny error of the division, which could otherwise make a good
    // price fail.
    const double ticks =
        RoundToDecimals(RoundToDecimals(ToDouble(price), kDecimals) / GetPriceTick(contract), kDecimals);
    return ticks == std::floor(ticks);
}

std::string FormatPriceByTick(std::string_view contract, std::string_view price) {
    return TrimText(price).empty() ? "" : FormatPrice(ToDouble(TrimText(price)), GetPriceTick(contract));
}

double RoundPriceToTick(std::string_view contract, std::string_view buySell, double price) {
    const double tick = GetPriceTick(contract);
    const double nearest = RoundPrice(std::floor(price / tick + 0.5) * tick);
    // With a tick of 1, a buy at 10.2 has 10 as its nearest and is raised to 11; a sell stays at
    // 10. The price is rounded before the comparison so that a stray 10.00001 does not cost a
    // buyer a whole tick.
    return buySell == BuySell::kBuy && nearest < RoundPrice(price) ? RoundPrice(nearest + tick) : nearest;
}

double RoundPriceToTickForSell(std::string_view contract, double price) {
    return RoundPriceToTick(contract, BuySell::kSell, price);
}

double ApplyOverPriceTicks(OrderInputRecord& order, const QuoteRecord& quote, int ticks, bool useQuote) {
    const bool buying = FieldText(order.buySell) == BuySell::kBuy;
    const double otherSide = buying ? quote.askPrice : quote.bidPrice;
    const double base = RoundPrice(useQuote ? otherSide : ToDouble(FieldText(order.price)));
    // The other side may have no price, and a market order's own price is zero; ticks added to
    // either would make up a limit price.
    if (base <= 0) return base;

    double price = base + (buying ? 1 : -1) * (ticks * order.priceTick);
    // A buy from 100 with 2 ticks of 0.5 comes to 101, but an upper limit of 100.5 holds it there.
    // A limit of 0 or less counts as none.
    const double limit = RoundPrice(buying ? quote.upperLimit : quote.lowerLimit);
    if (limit > 0) price = buying ? std::min(price, limit) : std::max(price, limit);

    // An order without a tick keeps the decimals of its price; rounding them away would make it another price.
    CopyText(order.price, FormatPrice(price, order.priceTick > 0 ? order.priceTick : price));
    return price;
}
