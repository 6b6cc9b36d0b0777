/*
 * Turns the positional items of a bus call into the structures that the linked-order tasks work
 * on. CheckItems is meant to run first: it refuses a call with too few items or a text over its
 * limit. The Read functions then copy the texts without judging them. Where one order's items
 * stand differs between commands, so CheckItems and ReadOrder take an OrderItems table instead of
 * fixed positions. Values stay text here, and a quantity becomes a number only when the order is
 * sent.
 */
#include "frame/linked_orders/order_items.h"

#include <vector>

#include "bus/text.h"

namespace {

constexpr std::size_t kLongestName = 49;
constexpr std::size_t kLongestTriggerSetting = 15;

}  // namespace

// Both tables fill the same fields from different position sets, so one ReadOrder serves both
// layouts. A new field of OrderItems needs an entry in each of them, and a limit in CheckItems.
const OrderItems kOrderItems{
    .exchange = LinkedItem::Exchange,
    .contract = LinkedItem::Contract,
    .buySell = LinkedItem::BuySell,
    .openClose = LinkedItem::OpenClose,
    .hedge = LinkedItem::Hedge,
    .quantity = LinkedItem::Quantity,
    .tradingCode = LinkedItem::TradingCode,
    .seat = LinkedItem::Seat,
    .stopPrice = LinkedItem::StopPrice,
    .pricing = {LinkedItem::Price, LinkedItem::PriceType, LinkedItem::TimeCondition},
};

const OrderItems kChangePriceItems{
    .exchange = ChangePriceItem::Exchange,
    .contract = ChangePriceItem::Contract,
    .buySell = ChangePriceItem::BuySell,
    .openClose = ChangePriceItem::OpenClose,
    .hedge = ChangePriceItem::Hedge,
    .quantity = ChangePriceItem::Quantity,
    .tradingCode = ChangePriceItem::TradingCode,
    .seat = ChangePriceItem::Seat,
    .stopPrice = ChangePriceItem::StopPrice,
    .pricing = {ChangePriceItem::Price, ChangePriceItem::PriceType, ChangePriceItem::TimeCondition},
};

// Filled by place, so the order must stay price, price type, time condition. ReadOpeningLeg names
// the same positions directly and has to agree with it.
const PriceItems kOpeningLegItems{ReverseItem::OpenPrice, ReverseItem::OpenPriceType, ReverseItem::OpenTimeCondition};

bool CheckItems(const BusCall& call, int count, const OrderItems& order, std::initializer_list<ItemLimit> others,
                std::string& error) {
    // The count comes first because everything below reads items by position. More items than
    // `count` are accepted.
    if (call.Count() < count) {
        error = "关联下单参数个数不足！";
        return false;
    }
    // The sender's items stand at the same positions in either layout, so they come from
    // LinkedItem and not from `order`.
    std::vector<ItemLimit> limits = {
        {LinkedItem::ReplyModule, kLongestName},
        {LinkedItem::ReplyCommand, kLongestName},
        {order.exchange, kLongestCode},
        {order.contract, kLongestName},
        {order.buySell, kLongestCode},
        {order.openClose, kLongestCode},
        {order.hedge, kLongestCode},
        {order.quantity, kLongestValue},
        {order.tradingCode, kLongestValue},
        {order.seat, kLongestValue},
        {order.stopPrice, kLongestValue},
        {order.pricing.price, kLongestValue},
        {order.pricing.priceType, kLongestCode},
        {order.pricing.timeCondition, kLongestCode},
    };
    // Items that only some commands carry, with the limits their callers set.
    limits.insert(limits.end(), others);
    // A limit is inclusive: a quantity of 19 bytes passes and one of 20 is refused. The first item
    // over its limit ends the check, and its text goes into the error.
    for (const auto [item, longest] : limits) {
        if (call.Text(item).size() <= longest) continue;
        error = Format("关联下单参数过长：%s", call.Text(item));
        return false;
    }
    return true;
}

// The reply kind is narrowed to 16 bits here and goes back to the sender with the task's result.
LinkedOrderSender ReadSender(const BusCall& call) {
    return {call.Text(LinkedItem::ReplyModule), call.Text(LinkedItem::ReplyCommand),
            static_cast<std::uint16_t>(call.Int(LinkedItem::ReplyKind))};
}

// `items` must be the table of the command that `call` carries, the same one that CheckItems was
// given.
LinkedOrder ReadOrder(const BusCall& call, const OrderItems& items) {
    return {.terms = {.exchange = call.Text(items.exchange),
                      .contract = call.Text(items.contract),
                      .buySell = call.Text(items.buySell),
                      .openClose = call.Text(items.openClose),
                      .hedge = call.Text(items.hedge),
                      .quantity = call.Text(items.quantity),
                      .price = call.Text(items.pricing.price),
                      .tradingCode = call.Text(items.tradingCode),
                      .seat = call.Text(items.seat)},
            .options = {.priceType = call.Text(items.pricing.priceType),
                        .timeCondition = call.Text(items.pricing.timeCondition),
                        .stopPrice = call.Text(items.stopPrice)}};
}

OpeningLeg ReadOpeningLeg(const BusCall& call) {
    using namespace ReverseItem;
    return {call.Text(OpenQuantity), call.Text(OpenPrice), call.Text(OpenPriceType), call.Text(OpenTimeCondition)};
}

ProfitLossLevels ReadProfitLossLevels(const BusCall& call) {
    using namespace ProfitLossItem;
    // The last two levels are shortened to their limit, while the others are taken as they came.
    return {.stopLoss = call.Text(StopLoss),
            .takeProfit = call.Text(TakeProfit),
            .closeMethod = call.Text(CloseMethod),
            .closeOffset = call.Text(CloseOffset),
            .priceBase = call.Text(PriceBase),
            .triggerPriceType = call.Text(TriggerPriceType),
            .triggerCount = CutText(call.Text(TriggerCount), kLongestTriggerSetting),
            .trailingStop = CutText(call.Text(TrailingStop), kLongestTriggerSetting)};
}
