/*
 * Turns the answers to the special-order requests into panel updates, hint texts and a bus result.
 * RouteReply picks a reader and, where one is concerned, a panel by the reply kind. The outcome of
 * a linked order comes by another command and goes through RouteLinkedOrderResult instead. Asking
 * for a window here also makes it, if that has not been tried yet.
 */
#include "stopguard/replies.h"

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "orderpanel/order_replies.h"
#include "requests/cancels.h"
#include "requests/orders.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/special_order_windows.h"
#include "winkit/app.h"

namespace {

// The panel hears of a failure too, and the flag becomes the bus result: true gives 1, false gives
// 0.
int Finish(SpecialOrderPanel& panel, bool sent) {
    panel.OnOrderReply(sent);
    return sent;
}

// The reader tells the trader in the hint bar.
int OnPreOrderReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string told;
    return Finish(panel, static_cast<bool>(ReceivePlacePreOrder(reply, told)));
}

int OnModifyProfitLossReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string error;
    const bool changed = ReceiveModifyProfitLossOrder(reply, error).IsSent();
    changed ? SetHintText(HintType::CancelResult, "修改盈损单成功!") : SetHintText(HintType::Warning, error);
    panel.OnOrderReply(false);  // no new order went out, so none is offered next
    return changed;
}

// The panel reads the reply itself, so the result is 1 whatever the reply holds.
int OnQuantityReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    panel.ForwardQuantityReply(reply);
    return 1;
}

int OnCombinationReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string shown;
    const SendResult<RowChain> sent = ReceiveSendCombinationOrder(reply, shown);
    // The chain is read only once the order is known to be sent; its first row is what the ledger
    // pane gets.
    if (sent.IsSent()) SendBus(kLedgerpane, "_SendConbinedOrderReturn", {sent.value.First()});
    return Finish(panel, sent.IsSent());
}

// A failed query goes to the log and leaves the quantities on the panel as they were. The result
// is 1 either way.
int OnCombinationQuantityReply(CCombineOrderPanel& panel, RequestRecord& reply) {
    std::string error;
    const std::optional<OpenCloseLots> lots = ReceiveQueryOpenCloseLots(reply, error);
    lots ? panel.ShowCombinationQuantities(*lots) : WriteErrorLog(LogType::Failure, error);
    return 1;
}

}  // namespace

int RouteReply(SpecialOrderWindows& windows, RequestRecord& reply) {
    std::string error;
    // All readers called through this share one error text, which the cancel and profit/loss cases
    // show after a false result.
    const auto read = [&](auto reader) { return reader(reply, error).IsSent(); };
    switch (reply.replyKind) {
        case kPreOrderReply: return OnPreOrderReply(windows.ProfitLoss().panel, reply);
        case kLinkedOrderReply: return Finish(windows.ProfitLoss().panel, read(ReceiveSendOrder));
        case kModifyProfitLossReply: return OnModifyProfitLossReply(windows.ProfitLoss().panel, reply);
        case kSingleLegOrderReply: return Finish(windows.SingleLeg().panel, read(ReceiveSendOrder));
        case kCombinationOrderReply: return OnCombinationReply(windows.Combination().panel, reply);
        // No panel is called for the two condition-order kinds; the reader's outcome alone becomes
        // the result.
        case kSendConditionOrderReply: return read(ReceiveSendConditionOrder);
        case kModifyConditionReply: return read(ReceiveModifyConditionOrder);
        case kConditionQuantityReply: return OnQuantityReply(windows.Condition().panel, reply);
        case kProfitLossQuantityReply: return OnQuantityReply(windows.ProfitLoss().panel, reply);
        case kBatchQuantityReply: return OnQuantityReply(windows.Batch().panel, reply);
        case kSingleLegQuantityReply: return OnQuantityReply(windows.SingleLeg().panel, reply);
        case kCombinationQuantityReply: return OnCombinationQuantityReply(windows.Combination().panel, reply);
        case kCancelOrderReply:
            if (read(ReceiveCancelOrder)) return 1;
            AppMessageBox(error);
            return 0;
        case kPlaceProfitLossReply:
            if (read(ReceivePlaceProfitLossOrder)) return 1;
            SetHintText(HintType::Warning, error);
            return 0;
        default: return 1;
    }
}

// The reply kind and the flag together choose the panel. A single-leg kind with ofProfitLossOrder
// set finds none and returns 1 without a hint. Without the flag, a kind that belongs to neither
// panel still gets its text into the hint bar.
int RouteLinkedOrderResult(SpecialOrderWindows& windows, const LinkedOrderResult& result, bool ofProfitLossOrder) {
    SpecialOrderPanel* panel = nullptr;
    if (result.replyKind == kLinkedOrderReply) panel = &windows.ProfitLoss().panel;
    if (result.replyKind == kSingleLegOrderReply && !ofProfitLossOrder) panel = &windows.SingleLeg().panel;
    if (!panel && ofProfitLossOrder) return 1;
    if (panel) panel->OnLinkedOrderOutcome(result.Succeeded(), result.wentOut);
    SetHintText(HintType::OrderResult, result.Text());
    // Last, because the windows may be gone by the time that the box is answered.
    if (panel && GetOrderConfigParam().showResultBox) ShowOrderResultBox(result.Text());
    return 1;
}
