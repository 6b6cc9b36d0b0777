/*
 * Rewrites the zero-price legs of an order in the caller's table. Depending on the exchange they
 * get market order options or a limit price taken from the quote. The table is touched only once
 * the outcome is certain, so after a declined question or a missing quote it is as the caller
 * filled it.
 */
#include "frame/linked_orders/market_substitution.h"

#include <algorithm>
#include <vector>

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "requests/market_price.h"
#include "requests/quotes.h"

namespace {

void SetOptions(ParamTable& table, const PriceItems& leg, const OrderOptions& options) {
    table.SetItem(leg.priceType, options.priceType);
    table.SetItem(leg.timeCondition, options.timeCondition);
}

// A buy takes the upper limit and a sell the lower: in a band of 90 to 110, a buy goes out at 110
// and a sell at 90. A limit of zero counts as missing.
std::optional<std::string> OppositeLimitPrice(const OrderTerms& order, std::string& error) {
    const std::optional<QuoteRecord> quote = QueryContractQuote(order.exchange, order.contract, error);
    if (!quote) return std::nullopt;
    const double limit = order.buySell == BuySell::kBuy ? quote->upperLimit : quote->lowerLimit;
    if (IsZeroPrice(limit)) {
        error = "取涨跌停价失败,无法下市价单。";
        return std::nullopt;
    }
    // With fewer decimals than the tick has, the price could fall outside the day's band.
    return FormatOrderPrice(limit, GetPriceTick(order.contract));
}

}  // namespace

Substitution SubstituteMarketPrices(const BusCall& call, const OrderItems& order, bool asks, std::string& error,
                                    const PriceItems* secondLeg) {
    std::vector<PriceItems> legs{order.pricing};
    if (secondLeg) legs.push_back(*secondLeg);
    // Legs with a price of their own drop out here and stay as entered.
    std::erase_if(legs, [&](const PriceItems& leg) { return !IsMarketPrice(call.Text(leg.price)); });
    const auto isMarketOrder = [&](const PriceItems& leg) {
        return IsMarketOrder(call.Text(leg.price), call.Text(leg.priceType));
    };
    // One market order among the legs is enough to go on, and then each zero-price leg is handled.
    // With no legs left this is true as well.
    if (std::ranges::none_of(legs, isMarketOrder)) return Substitution::Settled;

    const OrderTerms terms = ReadOrder(call, order).terms;
    if (IsMarketOrderSupported(terms.exchange, terms.seat)) {
        for (const PriceItems& leg : legs) {
            const std::string_view type = call.Text(leg.priceType);
            // Another price type that was chosen on purpose is kept.
            if (type.empty() || type == OrderPriceType::kLimit) SetOptions(*call.table, leg, MarketOrderOptions());
        }
        return Substitution::Settled;
    }

    if (asks && ShowVXMessageBox("提示", MarketOrderQuestion(terms.exchange), MB_YESNO) != IDYES) {
        WriteErrorLog(LogType::Operation, "委托被取消！");
        NotifyOrderFinish(false);
        return Substitution::Declined;
    }
    const std::optional<std::string> price = OppositeLimitPrice(terms, error);
    if (!price) {
        SetHintText(HintType::Error, error);
        NotifyOrderFinish(false);
        return Substitution::NoQuote;
    }
    // Both legs get the same price, worked out from the first order's side.
    for (const PriceItems& leg : legs) {
        call.table->SetItem(leg.price, *price);
        SetOptions(*call.table, leg, {.priceType = OrderPriceType::kLimit, .timeCondition = Validity::kGoodForDay});
    }
    return Substitution::Settled;
}
