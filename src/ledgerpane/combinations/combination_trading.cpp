/*
 * Turns an order from a combination row into a filled order window or, for a quick close, into a
 * request sent at once. PriceOrder is the shared core: it looks up the combination, fetches the
 * quotes, computes the combination's quote and takes the base price from it. Its callers differ in
 * what they do when no base comes back. Opening orders skip this path and work from the cached
 * quote.
 */
#include "ledgerpane/combinations/combination_trading.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/contracts/prices.h"
#include "bus/quotation/quotes.h"
#include "bus/tables/combinations.h"
#include "ledgerpane/combinations/combination_prices.h"
#include "ledgerpane/page/order_window.h"
#include "ledgerpane/page/reply_kind.h"
#include "requests/combinations.h"
#include "requests/quotes.h"

namespace {

constexpr char kOrderQuoteRefused[] = "查询行情不成功！";
constexpr char kPositionQuoteRefused[] = "查询行情失败！";

// What the market says about one order.
struct Pricing {
    CombineContractRecord combination;
    QuoteRecord quote;
    std::optional<double> base;
    // Separates a failed calculation, which stops PrepareOrder, from the other reasons for a
    // missing base, after which the window is still filled.
    bool computationFailed = false;
    std::string error;  // why there is no base
};

// Fails in two ways: if the request fails, `error` keeps what QueryQuote left there; if the reply
// cannot be read, the caller's own wording replaces it.
std::optional<QuoteRecord> FetchQuote(std::string_view exchange, std::string_view contract, const char* refusal,
                                      std::string& error) {
    const OwnedRequest record = QueryQuote(exchange, contract, error);
    if (!record) return std::nullopt;
    const std::optional<QuoteRecord> quote = ReadQuote(*record, error);
    if (!quote) error = refusal;
    return quote;
}

Pricing PriceOrder(const OrderTerms& order, const char* refusal) {
    const std::optional<CombineContractRecord> combination = LookUpCombination(order.exchange, order.contract);
    if (!combination) return {.error = Format("找不到组合合约%s！", order.contract)};
    Pricing pricing{.combination = *combination};
    const std::string_view exchange = FieldText(combination->exchange);
    const std::string_view leg1 = FieldText(combination->legs[0]), leg2 = FieldText(combination->legs[1]);

    // The combination need not have a quote of its own; its legs must.
    pricing.quote = FetchQuote(exchange, order.contract, refusal, pricing.error).value_or(QuoteRecord{});
    const std::optional<QuoteRecord> first = FetchQuote(exchange, leg1, refusal, pricing.error);
    // The second leg is requested only after the first has arrived, so the error of a failed first
    // leg is not overwritten.
    const std::optional<QuoteRecord> second = first ? FetchQuote(exchange, leg2, refusal, pricing.error) : std::nullopt;
    if (!second) return pricing;

    // Has to run before the base is taken, which is read from the same pricing.quote that is
    // passed in here, even when that began as an empty record.
    if (!CalcQuotation(DescribeCombination(exchange, FieldText(combination->kind), order.contract, leg1, leg2),
                       pricing.quote, *first, *second)) {
        pricing.computationFailed = true;
        // A failed fetch of the combination's own quote may have left a more exact reason, which
        // is kept.
        if (pricing.error.empty()) pricing.error = "计算组合行情失败！";
        return pricing;
    }
    pricing.base = CombinationBasePrice(pricing.quote, order.buySell, combination->priceTick);
    if (!pricing.base) pricing.error = Format("组合合约%s没有对手价！", order.contract);
    return pricing;
}

void FillCombinationWindow(const OrderTerms& order, double tick) {
    OrderInputRecord input = OrderInputOf(order);
    input.fieldMask = OrderField::AllButTradingCode;
    input.priceTick = tick;
    // The combination window is selected before the input is sent, and only if another type is
    // open.
    if (GetPopupWindowType() != OpenOrderWindow::Combination) SelectOrderItem(kCombinationOrderItem);
    SendOrderInput(kStopguard, input);
}

// Takes the order by value because it writes the price into it. A failed calculation shows a box
// and leaves the window alone. With no base for another reason, the trader gets a hint and the
// window is filled without a new price. Otherwise the price is the base itself or, if the settings
// do not follow the price, the base moved by the fixed ticks: buying at base 10 with 2 ticks of
// 0.5 gives 11.
void PrepareOrder(OrderTerms order, DailyLimits limits, const char* refusal) {
    const Pricing pricing = PriceOrder(order, refusal);
    if (pricing.computationFailed) {
        ShowVXMessageBox("错误", pricing.error);
        return;
    }
    const OrderConfigParam settings = GetOrderConfigParam();
    const double tick = pricing.combination.priceTick;
    if (!pricing.base) {
        SetHintText(HintType::Warning, pricing.error);
    } else if (settings.FollowPrice(OrderWindow::Combination)) {
        order.price = FormatPrice(*pricing.base, tick);
    } else {
        order.price =
            CombinationOverPrice(*pricing.base, pricing.quote, order.buySell, tick, settings.fixedPriceTicks, limits);
    }
    FillCombinationWindow(order, tick);
}

}  // namespace

void PrepareFishingOrder(const OrderTerms& order) {
    PrepareOrder(order, DailyLimits::Apply, kOrderQuoteRefused);
}

// Unlike a fishing order, the price may go beyond the daily limits.
void PrepareClosingOrder(const OrderTerms& order) {
    PrepareOrder(order, DailyLimits::Ignore, kPositionQuoteRefused);
}

void PrepareOpeningOrder(const CombineContractRecord& combination) {
    const std::string_view code = FieldText(combination.code);
    OrderTerms order{.exchange = FieldText(combination.exchange),
                     .contract = code,
                     .buySell = BuySell::kBuy,
                     .openClose = OpenClose::kOpen,
                     .quantity = DefaultQuantityText(code)};
    const double tick = combination.priceTick;
    const std::optional<QuoteRecord> quote = GetQuotation(order.exchange, code);
    // Uses the ask as quoted, neither cut to ticks nor held within limits, and does not consult
    // the follow setting. An ask of 12 with 3 ticks of 0.5 gives 13.5. Without a usable ask the
    // price stays empty.
    if (quote && quote->combinationAskPrice < kNoCombinationPrice) {
        order.price = FormatPrice(quote->combinationAskPrice + GetOrderConfigParam().fixedPriceTicks * tick, tick);
    }
    FillCombinationWindow(order, tick);
}

void SendQuickClose(const OrderTerms& order) {
    const Pricing pricing = PriceOrder(order, kPositionQuoteRefused);
    // Stricter than PrepareOrder: here the order goes out with no window in between, so any
    // missing base ends it.
    if (!pricing.base) {
        ShowVXMessageBox("错误", pricing.error);
        return;
    }
    const CombineContractRecord& combination = pricing.combination;
    CombinationTerms terms{.exchange = FieldText(combination.exchange),
                           .seat = order.seat,
                           .tradingCode = order.tradingCode,
                           .kind = FieldText(combination.kind),
                           .buySell = order.buySell,
                           .openClose = order.openClose,
                           .quantity = order.quantity,
                           .price = FormatPrice(*pricing.base, combination.priceTick)};
    for (int leg = 0; leg < kMaxCombinationLegs; ++leg) terms.legs[leg] = FieldText(combination.legs[leg]);

    WriteErrorLog(LogType::Operation, "组合持仓-快捷平仓。");
    std::string error;
    // Only a failure to send is reported here. The reply goes by its kind to the route that the
    // combination order page sets up.
    if (!SendCombinationOrder(ReplyTo(ReplyKind::SendCombinationOrder), terms, error)) ShowVXMessageBox("错误", error);
}
