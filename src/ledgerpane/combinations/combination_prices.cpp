/*
 * Derives order prices for combinations in two steps: a base from the side that the order would
 * trade against, then an offset in ticks that may be held within the daily limits.
 */
#include "ledgerpane/combinations/combination_prices.h"

#include <algorithm>
#include <cmath>

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"

std::optional<double> CombinationBasePrice(const QuoteRecord& quote, std::string_view buySell, double tick) {
    const double price = buySell == BuySell::kBuy ? quote.combinationAskPrice : quote.combinationBidPrice;
    // Tests the magnitude, as a spread may be negative; the negated form also rejects NaN.
    if (!(std::abs(price) < kNoCombinationPrice)) return std::nullopt;
    const double step = TickDecimals(tick) > 0 ? tick : 1;
    // Rounded first: in binary, 0.6 is a little less than three ticks of 0.2.
    return RoundPrice(std::trunc(RoundPrice(price / step)) * step);
}

std::string CombinationOverPrice(double base, const QuoteRecord& quote, std::string_view buySell, double tick,
                                 int ticks, DailyLimits limits) {
    const bool buying = buySell == BuySell::kBuy;
    double price = base + (buying ? ticks : -ticks) * tick;

    // One zero limit still counts as a limit; only two zeros mean none. Buying at 11 under an
    // upper limit of 10.5 gives 10.5.
    const bool hasLimits = !IsZeroPrice(quote.upperLimit) || !IsZeroPrice(quote.lowerLimit);
    const double limit = buying ? quote.upperLimit : quote.lowerLimit;
    if (limits == DailyLimits::Apply && hasLimits && limit < kNoCombinationPrice) {
        price = buying ? std::min(price, limit) : std::max(price, limit);
    }
    return FormatOrderPrice(price, tick);
}
