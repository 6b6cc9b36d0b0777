/*
 * Turns a pressed key into a finished order for one quoted row. FindOneKeyContract collects what
 * the row lacks, BuildOneKeyOrder works out side, price and quantity or sets a refusal text, and
 * SendOneKeyOrder shows the result and passes it on. Building has no effect outside its arguments,
 * so a refused key leaves no trace in the order area.
 */
#include "frame/quotation/one_key_order.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/linked_orders.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"

namespace {

constexpr char kNoQuote[] = "一键下单：请选择有效行情下单！";
constexpr char kNoDefaultQuantity[] = "一键下单：没有设置默认手数，请设置默认手数！";
constexpr char kZeroQuantity[] = "一键下单：委托手数为0，请设置一键下单手数或合约默认手数！";

constexpr int kAbove = 1;
constexpr int kBelow = -1;

// `setting` indexes the trader's key settings, `base` picks the row's bid or ask, and `direction`
// gives the sign of the tick offset.
struct KeyMeaning {
    std::size_t setting;
    std::string_view buySell;
    std::string QuotedRow::*base = nullptr;  // null for a market order
    int direction = 0;
};

// A key that is set twice has the first of its meanings.
constexpr KeyMeaning kMeanings[] = {
    {OneKey::BuyAboveBid, BuySell::kBuy, &QuotedRow::bid, kAbove},
    {OneKey::BuyAboveAsk, BuySell::kBuy, &QuotedRow::ask, kAbove},
    {OneKey::SellBelowBid, BuySell::kSell, &QuotedRow::bid, kBelow},
    {OneKey::SellBelowAsk, BuySell::kSell, &QuotedRow::ask, kBelow},
    {OneKey::SellAboveBid, BuySell::kSell, &QuotedRow::bid, kAbove},
    {OneKey::SellAboveAsk, BuySell::kSell, &QuotedRow::ask, kAbove},
    {OneKey::BuyBelowBid, BuySell::kBuy, &QuotedRow::bid, kBelow},
    {OneKey::BuyBelowAsk, BuySell::kBuy, &QuotedRow::ask, kBelow},
    {OneKey::BuyAtMarket, BuySell::kBuy},
    {OneKey::SellAtMarket, BuySell::kSell},
};

// The service reads price 0 as "at any price", so only a market key may give it.
std::optional<double> PriceOf(const KeyMeaning& meaning, int ticks, const QuotedRow& row,
                              const OneKeyContract& contract) {
    // A market key on a contract without market orders falls through and is priced at the limit:
    // the upper one for a buy, the lower one for a sell.
    if (!meaning.base && contract.takesMarketOrders) return 0;
    // SellBelowBid with 2 ticks asks for an offset of -1 * 2 = -2 from the bid. If no price within
    // the limits results, 0 stands in and is refused below.
    const double price =
        meaning.base
            ? row.PriceWithinLimits(row.*meaning.base, meaning.direction * ticks, contract.priceTick).value_or(0)
            : ToDouble(meaning.buySell == BuySell::kBuy ? row.upperLimit : row.lowerLimit);
    return RoundPrice(price) > 0 ? std::optional(price) : std::nullopt;
}

}  // namespace

OneKeyContract FindOneKeyContract(std::string_view contract) {
    // Without a trading code BuildOneKeyOrder refuses, so an empty cursor row ends in a hint.
    if (contract.empty()) return {};
    const std::optional<TradingCode> code = GetDefaultTradingCode(contract);
    const std::optional<ShortcutRecord> shortcut = FindOrderInputShortcut(contract);
    // A shortcut entry with quantity 0 is kept apart from no entry at all, because the two are
    // refused with different texts.
    return {.tradingCode = code,
            .priceTick = GetPriceTick(contract),
            .takesMarketOrders = code && IsMarketOrderSupported(code->exchange, code->seat),
            .defaultQuantity = shortcut ? std::optional(shortcut->defaultQuantity) : std::nullopt};
}

std::optional<OrderTerms> BuildOneKeyOrder(char key, const OrderConfigParam& settings, const QuotedRow& row,
                                           const OneKeyContract& contract, std::string& refusal) {
    const auto refuse = [&](const char* text) {
        refusal = text;
        return std::nullopt;
    };
    const auto meaning = std::ranges::find(kMeanings, key, [&](const KeyMeaning& each) {
        return static_cast<char>(settings.oneKeyOrders[each.setting].key);
    });
    // A key without a meaning gets the same text as a row without a contract.
    if (meaning == std::end(kMeanings) || row.contract.empty() || !contract.tradingCode) return refuse(kNoQuote);

    const OneKeyOrderSetting& setting = settings.oneKeyOrders[meaning->setting];
    const std::optional<double> price = PriceOf(*meaning, setting.ticks, row, contract);
    if (!price) return refuse(kNoQuote);
    // The key's own quantity wins and 0 means the contract's default: 5 with default 3 orders 5, 0
    // with default 3 orders 3. If both are 0, the check for zero refuses.
    const std::optional<int> quantity = setting.quantity != 0 ? setting.quantity : contract.defaultQuantity;
    if (!quantity) return refuse(kNoDefaultQuantity);
    if (*quantity <= 0) return refuse(kZeroQuantity);

    // The trading code was checked above, so it can be read here. A market order carries its 0 as
    // the price.
    return OrderTerms{.exchange = contract.tradingCode->exchange,
                      .contract = row.contract,
                      .buySell = meaning->buySell,
                      .hedge = Hedge::kSpeculation,
                      .quantity = std::to_string(*quantity),
                      .price = FormatOrderPrice(*price, contract.priceTick),
                      .tradingCode = contract.tradingCode->code,
                      .seat = contract.tradingCode->seat};
}

bool SendOneKeyOrder(const OrderTerms& order, bool reverse) {
    OrderInputRecord shown = OrderInputOf(order);
    shown.fieldMask = OrderField::AllButTradingCode;
    SendOrderInput(kPlainticket, shown);
    // Logged before the service is called, so the entry records the attempt and not its outcome.
    WriteErrorLog(LogType::Operation, reverse ? "操作：一键下单反手。" : "操作：一键下单。");
    if (!reverse) return SendLinkedOrder({kPlainticket, kRelatedOrderPlain}, {order}, OneKeyMode::Order);
    // A reversal goes to another receiver and hands over the quantity and price a second time,
    // beside the order itself.
    return SendLinkedReverseOrder({kLedgerpane, kRelatedOrderReverse}, {order}, {order.quantity, order.price},
                                  OneKeyMode::Reverse);
}
