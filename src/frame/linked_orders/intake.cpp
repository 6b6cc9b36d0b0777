/*
 * Turns the items that a window hands over into a task for the linked-order engine. Each command
 * checks the items, has zero prices settled, and only then reads the order that its task gets,
 * because settling rewrites the caller's own table. The trader's settings are read here and go
 * into the task as plain values. A refusal shows a box and gives 0; a price that could not be
 * settled gives 0 without a box.
 */
#include "frame/linked_orders/intake.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/tables/exchanges.h"
#include "frame/linked_orders/change_price_task.h"
#include "frame/linked_orders/linked_order_engine.h"
#include "frame/linked_orders/market_substitution.h"
#include "frame/linked_orders/reverse_task.h"
#include "frame/linked_orders/win_loss_task.h"
#include "requests/cancels.h"

namespace {

// A longer reference is cut to this length, not refused.
constexpr std::size_t kLongestReference = 255;
constexpr char kBadOneKeyMode[] = "一键下单方式参数错误！";

// Gives 0 so that a command can return the refusal directly as its own result.
int Refuse(std::string_view reason) {
    ShowVXMessageBox("错误", reason);
    return 0;
}

// The sender is read while the call is still at hand, and the reference is copied, because the
// task outlives the call. When the engine is not running or is stopping, the task is dropped here
// and the trader is told.
int Queue(const BusCall& call, std::unique_ptr<LinkedOrderTask> task, std::string_view reference = {}) {
    SubmittedTask submitted{ReadSender(call), std::move(task), std::string(CutText(reference, kLongestReference))};
    return theLinkedOrderEngine.AddTask(std::move(submitted)) ? 1 : Refuse("关联下单线程没有启动！");
}

// None for a mode that the command does not take.
std::optional<OneKeyMode> ReadOneKeyMode(const BusCall& call, int item, OneKeyMode allowed) {
    // The cast lets any number through, so the comparison below is the real check: a close takes
    // Off and Order, a reverse takes Off and Reverse.
    const auto mode = static_cast<OneKeyMode>(call.Int(item));
    return mode == OneKeyMode::Off || mode == allowed ? std::optional(mode) : std::nullopt;
}

// Drops the error text, because the substitution itself has put a missing quote in the hint bar
// and a declined question needs no message. Callers just return 0.
bool SettlePrices(const BusCall& call, const OrderItems& order, bool asks, const PriceItems* secondLeg = nullptr) {
    std::string error;
    return SubstituteMarketPrices(call, order, asks, error, secondLeg) == Substitution::Settled;
}

// One-key orders and the alternative mode both silence the question, even with confirmOrders on.
// The profit/loss and change-price commands go by confirmOrders alone.
bool AsksAboutMarketPrice(const OrderConfigParam& settings, OneKeyMode oneKey) {
    return oneKey == OneKeyMode::Off && !settings.alternativeMode && settings.confirmOrders;
}

// Gives 0 both when splitting is off and when the contract has no shortcut record. The price type
// and price take part in the result, so it matters whether the order was read before or after its
// prices were settled.
int MaxLotsOf(const LinkedOrder& order, const OrderConfigParam& settings) {
    if (!settings.splitQuantity) return 0;
    const std::optional<ShortcutRecord> entry = FindOrderInputShortcut(order.terms.contract);
    return entry ? MaxLotsPerOrder(*entry, order.options.priceType, order.terms.price) : 0;
}

// An opening order cancels nothing, and cancelPendingCloses overrules the mode: with it off, even
// Always gives Never. A mode value other than the two tested also ends as Never.
CloseCancelMode CancelModeOf(const OrderTerms& order, const OrderConfigParam& settings) {
    if (order.openClose == OpenClose::kOpen || !settings.cancelPendingCloses) return CloseCancelMode::Never;
    if (settings.cancelClosesMode == CancelClosesMode::WhenLotsAreShort) return CloseCancelMode::WhenLotsAreShort;
    return settings.cancelClosesMode == CancelClosesMode::Always ? CloseCancelMode::Always : CloseCancelMode::Never;
}

// Splitting the close needs both the trader's setting and the exchange's flag for this seat;
// either one alone leaves the close whole.
CloseRules CloseRulesOf(const LinkedOrder& order, const OrderConfigParam& settings, OneKeyMode oneKey) {
    return {.cancelMode = CancelModeOf(order.terms, settings),
            .splitsCloseToday = settings.splitClose && GetExchangeFlagC(order.terms.exchange, order.terms.seat),
            .maxLots = MaxLotsOf(order, settings),
            .oneKey = oneKey,
            .confirms = settings.ConfirmsOrders()};
}

// Gives nothing for an order whose status can no longer be cancelled. The texts are copied into
// strings, so the result does not depend on the row.
std::optional<PendingCancel> PendingCancelOf(const RowBlock& order) {
    const std::string_view status = order[OrderCell::Status];
    if (!IsCancellable(status)) return std::nullopt;
    return PendingCancel{std::string(order[OrderCell::Exchange]), OrderRefOf(order), std::string(status)};
}

// Collects the cancellable closes on the same exchange, contract and side. The list is a snapshot
// taken at intake: a close that is entered while the task waits in the queue is not in it.
std::vector<PendingCancel> PendingClosesOf(const OrderTerms& order, const CloseRules& rules) {
    std::vector<PendingCancel> pending;
    if (rules.cancelMode == CloseCancelMode::Never) return pending;
    for (const RowBlock& row : FindOrderRows(order.exchange, order.contract, order.buySell, OpenClose::kClose)) {
        if (std::optional<PendingCancel> entry = PendingCancelOf(row)) pending.push_back(std::move(*entry));
    }
    return pending;
}

}  // namespace

int AddCloseTask(const BusCall& call) {
    std::string error;
    if (!CheckItems(call, PlainOrderItem::Count, kOrderItems, {}, error)) return Refuse(error);
    const std::optional<OneKeyMode> oneKey = ReadOneKeyMode(call, PlainOrderItem::OneKey, OneKeyMode::Order);
    if (!oneKey) return Refuse(kBadOneKeyMode);

    // The maximum is that of the order as it was entered, even if a limit price then stands in for the market.
    const OrderConfigParam settings = GetOrderConfigParam();
    const CloseRules rules = CloseRulesOf(ReadOrder(call, kOrderItems), settings, *oneKey);
    if (!SettlePrices(call, kOrderItems, AsksAboutMarketPrice(settings, *oneKey))) return 0;

    // Read a second time, since settling may have changed price, price type and time condition.
    // The first reading served the rules alone.
    LinkedOrder order = ReadOrder(call, kOrderItems);
    // Cut here because the item check above was given no longest length for it.
    order.options.minQuantity = CutText(call.Text(PlainOrderItem::MinQuantity), kLongestMinQuantity);
    // The order is passed without a move: PendingClosesOf reads it within the same argument list,
    // whose order of evaluation is not fixed.
    return Queue(call, std::make_unique<CloseTask>(order, rules, PendingClosesOf(order.terms, rules)));
}

// Asks nothing about a market price, and a missing quote goes to the log under the order's
// reference instead of ending in silence.
int AddOpenTriggerTask(const BusCall& call) {
    std::string error;
    if (!CheckItems(call, OpenTriggerItem::Count, kOrderItems, {}, error)) return Refuse(error);
    const std::optional<OneKeyMode> oneKey = ReadOneKeyMode(call, OpenTriggerItem::OneKey, OneKeyMode::Order);
    if (!oneKey) return Refuse(kBadOneKeyMode);

    const std::string reference(call.Text(OpenTriggerItem::Reference));
    // Called directly rather than through SettlePrices, which would lose the error text. As it
    // does not ask, Declined cannot occur and a failure here is a missing quote.
    if (SubstituteMarketPrices(call, kOrderItems, false, error) != Substitution::Settled) {
        WriteErrorLog(LogType::Operation, Format("开盘触发委托:%s,%s", reference, error));
        return 0;
    }
    // Only the one-key mode is set. The other rules keep their defaults, so neither the trader's
    // settings nor waiting closes play a part.
    return Queue(call, std::make_unique<CloseTask>(ReadOrder(call, kOrderItems), CloseRules{.oneKey = *oneKey}),
                 reference);
}

int AddWinLossTask(const BusCall& call) {
    using namespace ProfitLossItem;
    std::string error;
    // The level items have longest lengths of their own, checked before anything reads them.
    const bool complete = CheckItems(call, Count, kOrderItems,
                                     {{StopLoss, kLongestValue},
                                      {TakeProfit, kLongestValue},
                                      {CloseMethod, kLongestCode},
                                      {CloseOffset, kLongestValue},
                                      {PriceBase, kLongestCode},
                                      {TriggerPriceType, kLongestCode}},
                                     error);
    if (!complete) return Refuse(error);

    // One reading serves both the market price question and the task, so the two cannot differ if
    // the setting changes in between.
    const bool confirms = GetOrderConfigParam().confirmOrders;
    if (!SettlePrices(call, kOrderItems, confirms)) return 0;
    return Queue(call,
                 std::make_unique<WinLossTask>(ReadOrder(call, kOrderItems), ReadProfitLossLevels(call), confirms));
}

int AddReverseTask(const BusCall& call) {
    std::string error;
    const bool complete = CheckItems(call, ReverseItem::Count, kOrderItems,
                                     {{ReverseItem::OpenQuantity, kLongestValue},
                                      {ReverseItem::OpenPrice, kLongestValue},
                                      {ReverseItem::OpenPriceType, kLongestCode},
                                      {ReverseItem::OpenTimeCondition, kLongestCode}},
                                     error);
    if (!complete) return Refuse(error);
    const std::optional<OneKeyMode> oneKey = ReadOneKeyMode(call, ReverseItem::OneKey, OneKeyMode::Reverse);
    if (!oneKey) return Refuse(kBadOneKeyMode);

    const OrderConfigParam settings = GetOrderConfigParam();
    // Both legs are settled in one go, so a declined question or a missing quote stops the close
    // and the opening together.
    if (!SettlePrices(call, kOrderItems, AsksAboutMarketPrice(settings, *oneKey), &kOpeningLegItems)) return 0;

    const LinkedOrder closing = ReadOrder(call, kOrderItems);
    // Unlike in AddCloseTask, the rules come from the order after settling, so the maximum goes by
    // the price that will be sent.
    const CloseRules rules = CloseRulesOf(closing, settings, *oneKey);
    // A reverse cancels waiting closes only where its close is split by age.
    auto pending = rules.splitsCloseToday ? PendingClosesOf(closing.terms, rules) : std::vector<PendingCancel>();
    return Queue(call, std::make_unique<ReverseTask>(closing, ReadOpeningLeg(call), rules, settings.reverseOpenMode,
                                                     std::move(pending)));
}

int AddChangePriceTask(const BusCall& call) {
    using namespace ChangePriceItem;
    std::string error;
    const bool complete =
        CheckItems(call, Count, kChangePriceItems,
                   {{Number, kLongestValue}, {OrderingSeat, kLongestValue}, {MinQuantity, kLongestMinQuantity}}, error);
    if (!complete) return Refuse(error);

    const OrderConfigParam settings = GetOrderConfigParam();
    // Comes before the old order is looked up, so the caller's items may already be rewritten when
    // the command is refused below.
    if (!SettlePrices(call, kChangePriceItems, settings.confirmOrders)) return 0;

    const RowChain old = GetOrderRecord(call.Text(Number), call.Text(Exchange), call.Text(OrderingSeat));
    if (!old) return Refuse("改价下单指定撤销的委托单不存在！");
    LinkedOrder replacement = ReadOrder(call, kChangePriceItems);
    // Needs no cut: the check above has already held it to kLongestMinQuantity.
    replacement.options.minQuantity = call.Text(MinQuantity);
    // For an order that is past cancelling the cancel names none. The server refuses that, which ends the task.
    return Queue(call, std::make_unique<ChangePriceTask>(PendingCancelOf(*old).value_or(PendingCancel{}), replacement,
                                                         MaxLotsOf(replacement, settings), settings.confirmOrders));
}
