#include "bus/calls/linked_orders.h"

#include <algorithm>

#include "bus/fields/field_pack.h"
#include "bus/text.h"

namespace {

constexpr std::size_t kLongestResultText = 4095;

// Succeeded is 1 for a task that went through, else 0; Unknown then tells a refusal from an outcome in doubt.
namespace ResultItem {
enum { ReplyKind, Succeeded, Lines, Reference, WentOut, Unknown };
}

ParamTable OrderItems(const LinkedOrderSender& sender, const LinkedOrder& order, std::initializer_list<BusItem> more) {
    const auto& [terms, options] = order;
    ParamTable items{sender.module,     sender.command,  sender.replyKind,  terms.exchange,        terms.contract,
                     terms.buySell,     terms.openClose, terms.hedge,       terms.quantity,        terms.price,
                     terms.tradingCode, terms.seat,      options.priceType, options.timeCondition, options.stopPrice};
    for (const BusItem& item : more) items.AddString(CutText(item.Text(), kMaxCellText));
    return items;
}

}  // namespace

bool SendLinkedOrder(const LinkedOrderSender& sender, const LinkedOrder& order, OneKeyMode oneKey) {
    ParamTable items = OrderItems(sender, order, {oneKey});
    if (!order.options.minQuantity.empty()) items.AddString(CutText(order.options.minQuantity, kMaxCellText));
    return SendBus(kFrameWindow, kRelatedOrderPlain, items);
}

bool SendLinkedExchangeOrder(const LinkedOrderSender& sender, const LinkedOrder& order) {
    return SendBus(kFrameWindow, kRelatedOrderPlain,
                   OrderItems(sender, order, {OneKeyMode::Off, order.options.minQuantity}));
}

bool SendLinkedProfitLossOrder(const LinkedOrderSender& sender, const LinkedOrder& opening,
                               const ProfitLossLevels& levels) {
    return SendBus(kFrameWindow, kRelatedOrderProfitLoss,
                   OrderItems(sender, opening,
                              {levels.stopLoss, levels.takeProfit, levels.closeMethod, levels.closeOffset,
                               levels.priceBase, levels.triggerPriceType, levels.triggerCount, levels.trailingStop}));
}

bool SendLinkedReverseOrder(const LinkedOrderSender& sender, const LinkedOrder& closing, const OpeningLeg& opening,
                            OneKeyMode oneKey) {
    return SendBus(kFrameWindow, kRelatedOrderReverse,
                   OrderItems(sender, closing,
                              {opening.quantity, opening.price, opening.priceType, opening.timeCondition, oneKey}));
}

bool SendLinkedChangePriceOrder(const LinkedOrderSender& sender, std::string_view number, std::string_view orderingSeat,
                                const LinkedOrder& replacement) {
    const auto& [terms, options] = replacement;
    return SendBus(
        kFrameWindow, kRelatedOrderChangePrice,
        {sender.module, sender.command, sender.replyKind, number, terms.seat, orderingSeat, terms.exchange,
         terms.contract, terms.buySell, terms.openClose, terms.hedge, terms.quantity, terms.price, terms.tradingCode,
         options.priceType, options.timeCondition, options.stopPrice, options.minQuantity});
}

bool SendLinkedOpenTriggerOrder(const LinkedOrderSender& sender, const LinkedOrder& order, std::string_view reference) {
    return SendBus(kFrameWindow, kRelatedOrderOpenTrigger, OrderItems(sender, order, {OneKeyMode::Off, reference}));
}

std::string LinkedOrderResult::Text() const {
    std::string text;
    for (const std::string& line : lines) text += (&line == &lines.front() ? "" : "\n") + line;
    return std::string(CutText(text, kLongestResultText));
}

std::string LinkedOrderResult::HintText() const {
    if (Succeeded() || lines.size() < 2) return Text();
    LinkedOrderResult outcomeFirst = *this;
    std::rotate(outcomeFirst.lines.begin(), outcomeFirst.lines.end() - 1, outcomeFirst.lines.end());
    return outcomeFirst.Text();
}

LinkedOrderResult ReadLinkedOrderResult(const BusCall& call) {
    const Outcome outcome = call.Int(ResultItem::Succeeded) != 0 ? Outcome::Sent
                            : call.Int(ResultItem::Unknown) != 0   ? Outcome::Unknown
                                                                   : Outcome::Refused;
    LinkedOrderResult result{.replyKind = static_cast<std::uint16_t>(call.Int(ResultItem::ReplyKind)),
                             .outcome = outcome,
                             .reference = std::string(call.Text(ResultItem::Reference)),
                             .wentOut = call.Int(ResultItem::WentOut) != 0};
    const BorrowedFieldPack lines(call.Pointer<FieldPackImage>(ResultItem::Lines));
    for (int line = 0; line < lines->GetCount(); ++line) result.lines.emplace_back(lines->GetString(line));
    return result;
}

void SendLinkedOrderResult(const char* module, const char* command, const LinkedOrderResult& result) {
    FieldPack lines;
    for (const std::string& line : result.lines) lines.AddString(line);
    SendBus(module, command,
            {result.replyKind, result.Succeeded(), lines.Image(), result.reference, result.wentOut,
             result.outcome == Outcome::Unknown});
}
