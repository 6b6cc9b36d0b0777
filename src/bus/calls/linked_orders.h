// Handing an order to the frame's linked-order service, and reading its result.
//
// Each Send... function is true once the order is queued; its one result call follows later, on the host's thread.
// After false no result comes, and the trader has been told why, unless the trader declined it.
//
// The service itself settles a market price, asks for confirmation, cancels closing orders that are in the way and
// splits the order, as the trader's settings say. OrderOptions::source is not sent.
#pragma once

#include <cstdint>
#include <vector>

#include "bus/bus_call.h"
#include "bus/codes/trade_codes.h"
#include "bus/outcome.h"
#include "bus/records/order_texts.h"

// The frame's commands. By custom a sender takes the result at a command of the same name.
inline constexpr char kRelatedOrderPlain[] = "_RelatedOrder_Plainticket";
inline constexpr char kRelatedOrderProfitLoss[] = "_RelatedOrder_Stopguard";
inline constexpr char kRelatedOrderReverse[] = "_RelatedOrder_ReverseOrder";
inline constexpr char kRelatedOrderChangePrice[] = "_RelatedOrder_ChangePriceOrder";
inline constexpr char kRelatedOrderOpenTrigger[] = "_RelatedOrder_OpenTriggerOrder";
// The communication module tells the service that the trade link went down, from the portal library's thread. The
// pushes of that time are lost, so an order that opens as its close fills opens no more.
inline constexpr char kLinkedOrderLinkLost[] = "_glOrderOnLinkLost";

// Reply kinds: the usual one, and that of the single-leg panel.
inline constexpr std::uint16_t kLinkedOrderReply = 36866;
inline constexpr std::uint16_t kSingleLegOrderReply = 36870;

// Where the result goes.
struct LinkedOrderSender {
    ItemText module;
    ItemText command;
    std::uint16_t replyKind = kLinkedOrderReply;
};

// A one-key order closes what can be closed, and opens when there is nothing to close.
enum class OneKeyMode { Off, Order, Reverse };

struct LinkedOrder {
    OrderTerms terms;
    OrderOptions options = {.priceType = OrderPriceType::kLimit, .timeCondition = Validity::kGoodForDay};
};

// For an order at price "0".
inline OrderOptions MarketOrderOptions() {
    return {.priceType = OrderPriceType::kMarket, .timeCondition = Validity::kFillAndKill};
}

// The second leg of a reverse. All else, buy/sell too, is as in the closing leg.
struct OpeningLeg {
    ItemText quantity;
    ItemText price;
    ItemText priceType = OrderPriceType::kLimit;
    ItemText timeCondition = Validity::kGoodForDay;
};

bool SendLinkedOrder(const LinkedOrderSender& sender, const LinkedOrder& order, OneKeyMode oneKey = OneKeyMode::Off);
// An order with the exchange's own attributes: its minimum quantity is always the last item, also when it is empty.
bool SendLinkedExchangeOrder(const LinkedOrderSender& sender, const LinkedOrder& order);
// The opening order, and at once the profit/loss order that guards it.
bool SendLinkedProfitLossOrder(const LinkedOrderSender& sender, const LinkedOrder& opening,
                               const ProfitLossLevels& levels);
bool SendLinkedReverseOrder(const LinkedOrderSender& sender, const LinkedOrder& closing, const OpeningLeg& opening,
                            OneKeyMode oneKey = OneKeyMode::Off);
// Cancels the order of that number and ordering seat on the replacement's exchange, then sends the replacement.
bool SendLinkedChangePriceOrder(const LinkedOrderSender& sender, std::string_view number, std::string_view orderingSeat,
                                const LinkedOrder& replacement);
// Never confirmed and never split. `reference` comes back with the result.
bool SendLinkedOpenTriggerOrder(const LinkedOrderSender& sender, const LinkedOrder& order, std::string_view reference);

struct LinkedOrderResult {
    std::uint16_t replyKind = 0;
    // Sent when every step went through. Refused when a step was refused, or the trader declined, and nothing that
    // went before is in doubt. Unknown when a step got no readable answer: the task stopped there, and the trader has
    // been told which order to check.
    Outcome outcome = Outcome::Refused;
    std::vector<std::string> lines;  // what was done, step by step
    std::string reference;
    // An order, or a piece of one, reached the server, even where the task failed later. A window that sent it must
    // not offer it again as it stands; nor one whose outcome is unknown.
    bool wentOut = false;

    bool Succeeded() const { return outcome == Outcome::Sent; }
    // Whether the window that sent it must not offer it again as it stands.
    bool MayBeOut() const { return wentOut || outcome != Outcome::Refused; }

    // The lines as one text for a box or the hint bar, cut to 4095 bytes.
    std::string Text() const;
    // The same, but a failure leads with its last line, which says how it ended: the hint bar shows one line, and
    // what runs past its end is not read.
    std::string HintText() const;
};

// Reads the result call. Missing items read as a failure without lines.
LinkedOrderResult ReadLinkedOrderResult(const BusCall& call);
// Makes the result call.
void SendLinkedOrderResult(const char* module, const char* command, const LinkedOrderResult& result);

// The positions of the items. `Count` is the number of items that a command needs.
namespace LinkedItem {
enum Head { ReplyModule, ReplyCommand, ReplyKind };
// Every command but the change of price goes on with these.
enum Order {
    Exchange = ReplyKind + 1,
    Contract,
    BuySell,
    OpenClose,
    Hedge,
    Quantity,
    Price,
    TradingCode,
    Seat,
    PriceType,
    TimeCondition,
    StopPrice,
    AfterOrder
};
}  // namespace LinkedItem

namespace PlainOrderItem {
enum { OneKey = LinkedItem::AfterOrder, Count, MinQuantity = Count /* optional */ };
}
namespace OpenTriggerItem {
enum { OneKey = LinkedItem::AfterOrder, Reference, Count };
}
namespace ProfitLossItem {
enum {
    StopLoss = LinkedItem::AfterOrder,
    TakeProfit,
    CloseMethod,
    CloseOffset,
    PriceBase,
    TriggerPriceType,
    TriggerCount,
    TrailingStop,
    Count
};
}
namespace ReverseItem {
enum { OpenQuantity = LinkedItem::AfterOrder, OpenPrice, OpenPriceType, OpenTimeCondition, OneKey, Count };
}
namespace ChangePriceItem {
enum {
    Number = LinkedItem::ReplyKind + 1,
    Seat,
    OrderingSeat,
    Exchange,
    Contract,
    BuySell,
    OpenClose,
    Hedge,
    Quantity,
    Price,
    TradingCode,
    PriceType,
    TimeCondition,
    StopPrice,
    MinQuantity,
    Count
};
}
