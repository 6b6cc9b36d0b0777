/*
 * Reads and checks the numbers of a batch order and takes its price from a quote when none was
 * entered. FindBatchFault expects numbers from ReadBatchNumber, whose -1 fails each of its bounds.
 */
#include "stopguard/batch/batch_rules.h"

#include <algorithm>

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "orderpanel/rules/order_checks.h"

namespace {

double QuotedPrice(const BatchOrderParams& params, const QuoteRecord& quote) {
    switch (params.price) {
        case BatchPrice::FirstBid: return quote.bidPrice;
        case BatchPrice::FirstAsk: return quote.askPrice;
        // A buyer takes the ask and a seller the bid, the price at which the other side is
        // waiting.
        case BatchPrice::OtherSide: return params.order.buySell == BuySell::kBuy ? quote.askPrice : quote.bidPrice;
        case BatchPrice::Last: return quote.lastPrice;
        // An entered price ends here too; the 0 makes BatchPriceFromQuote return nothing.
        default: return 0;
    }
}

}  // namespace

int ReadBatchNumber(std::string_view text) {
    constexpr int kNotWhole = -1;
    const std::string_view number = TrimText(text);
    if (number.empty()) return 0;
    return IsWholeNumber(number) ? ToInt(number) : kNotWhole;
}

std::string_view FindBatchFault(const BatchOrderParams& params) {
    if (params.totalLots <= 0) return "总手数应大于0!";
    // Refusing 0 here also keeps BatchCount from dividing by zero.
    if (params.lotsPerBatch < 1 || params.lotsPerBatch > params.totalLots) {
        return "每批手数 应不小于1，并且不大于总手数!";
    }
    if (params.intervalSeconds < 0 || params.intervalSeconds > kMaxBatchIntervalSeconds) {
        return "批次间隔 应在介于0～60秒之间!";
    }
    return {};
}

std::optional<std::string> BatchPriceFromQuote(const BatchOrderParams& params, const QuoteRecord& quote) {
    std::string price = FormatFixed(QuotedPrice(params, quote), std::max(2, TickDecimals(params.priceTick)));
    // The formatted text is tested, not the raw price: 0.004 becomes 0.00 with two decimals and is
    // refused.
    return ToDouble(price) > 0 ? std::optional(std::move(price)) : std::nullopt;
}
