#include "stopguard/replies.h"

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/ledgerpane_calls.h"
#include "orderpanel/order_replies.h"
#include "requests/cancels.h"
#include "requests/orders.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/special_order_windows.h"
#include "winkit/app.h"

namespace {

int Finish(SpecialOrderPanel& panel, bool sent) {
    panel.OnOrderReply(sent);
    return sent;
}

// The reader has named the request and said to check it; the lists that show it are queried, and the trader told so.
void QueryToCheck(const std::string& error, ListsToCheck lists, HintType hint = HintType::Warning) {
    SetHintText(hint, error + QueryListsToCheck(lists));
}

// An order of unknown outcome leaves its window as a sent one would: it is not offered again as it stands.
int FinishOrder(SpecialOrderPanel& panel, const SendResult<RowChain>& sent, const std::string& error,
                ListsToCheck lists = ListsToCheck::Trading) {
    if (sent.IsUnknown()) QueryToCheck(error, lists, HintType::OrderResult);
    panel.OnOrderReply(!sent.IsRefused());
    return sent.IsSent();
}

// The reader tells the trader in the hint bar.
int OnPreOrderReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string told;
    return Finish(panel, static_cast<bool>(ReceivePlacePreOrder(reply, told)));
}

int OnModifyProfitLossReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string error;
    const SendResult<RowChain> change = ReceiveModifyProfitLossOrder(reply, error);
    const bool changed = change.IsSent();
    if (changed) SetHintText(HintType::CancelResult, "修改盈损单成功!");
    change.IsUnknown() ? QueryToCheck(error, ListsToCheck::ProfitLoss) : SetHintText(HintType::Warning, error);
    panel.OnOrderReply(false);  // no new order went out, so none is offered next
    return changed;
}

int OnQuantityReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    panel.ForwardQuantityReply(reply);
    return 1;
}

int OnCombinationReply(SpecialOrderPanel& panel, RequestRecord& reply) {
    std::string shown;
    const SendResult<RowChain> sent = ReceiveSendCombinationOrder(reply, shown);
    if (sent.IsSent()) SendBus(kLedgerpane, "_SendConbinedOrderReturn", {sent.value.First()});
    return FinishOrder(panel, sent, shown, ListsToCheck::Combinations);
}

int OnCombinationQuantityReply(CCombineOrderPanel& panel, RequestRecord& reply) {
    std::string error;
    const std::optional<OpenCloseLots> lots = ReceiveQueryOpenCloseLots(reply, error);
    lots ? panel.ShowCombinationQuantities(*lots) : WriteErrorLog(LogType::Failure, error);
    return 1;
}

}  // namespace

int RouteReply(SpecialOrderWindows& windows, RequestRecord& reply) {
    std::string error;
    // The readers tell the trader; one of unknown outcome also has the lists queried that show it.
    const auto read = [&](auto reader, ListsToCheck lists) {
        const auto outcome = reader(reply, error);
        if (outcome.IsUnknown()) QueryToCheck(error, lists);
        return outcome.IsSent();
    };
    const auto sendOrder = [&](SpecialOrderPanel& panel) {
        return FinishOrder(panel, ReceiveSendOrder(reply, error), error);
    };
    switch (reply.replyKind) {
        case kPreOrderReply: return OnPreOrderReply(windows.ProfitLoss().panel, reply);
        case kLinkedOrderReply: return sendOrder(windows.ProfitLoss().panel);
        case kModifyProfitLossReply: return OnModifyProfitLossReply(windows.ProfitLoss().panel, reply);
        case kSingleLegOrderReply: return sendOrder(windows.SingleLeg().panel);
        case kCombinationOrderReply: return OnCombinationReply(windows.Combination().panel, reply);
        case kSendConditionOrderReply: return read(ReceiveSendConditionOrder, ListsToCheck::Conditions);
        case kModifyConditionReply: return read(ReceiveModifyConditionOrder, ListsToCheck::Conditions);
        case kConditionQuantityReply: return OnQuantityReply(windows.Condition().panel, reply);
        case kProfitLossQuantityReply: return OnQuantityReply(windows.ProfitLoss().panel, reply);
        case kBatchQuantityReply: return OnQuantityReply(windows.Batch().panel, reply);
        case kSingleLegQuantityReply: return OnQuantityReply(windows.SingleLeg().panel, reply);
        case kCombinationQuantityReply: return OnCombinationQuantityReply(windows.Combination().panel, reply);
        case kCancelOrderReply: {
            const SendResult<RowChain> cancel = ReceiveCancelOrder(reply, error);
            if (cancel.IsSent()) return 1;
            if (cancel.IsUnknown()) error += QueryListsToCheck(ListsToCheck::Trading);
            AppMessageBox(error);
            return 0;
        }
        case kPlaceProfitLossReply: {
            const SendResult<RowChain> placed = ReceivePlaceProfitLossOrder(reply, error);
            if (placed.IsSent()) return 1;
            placed.IsUnknown() ? QueryToCheck(error, ListsToCheck::ProfitLoss) : SetHintText(HintType::Warning, error);
            return 0;
        }
        default: return 1;
    }
}

int RouteLinkedOrderResult(SpecialOrderWindows& windows, const LinkedOrderResult& result, bool ofProfitLossOrder) {
    SpecialOrderPanel* panel = nullptr;
    if (result.replyKind == kLinkedOrderReply) panel = &windows.ProfitLoss().panel;
    if (result.replyKind == kSingleLegOrderReply && !ofProfitLossOrder) panel = &windows.SingleLeg().panel;
    if (!panel && ofProfitLossOrder) return 1;
    if (panel) panel->OnLinkedOrderOutcome(result.MayBeOut());
    SetHintText(HintType::OrderResult, result.Text());
    // Last, because the windows may be gone by the time that the box is answered.
    if (panel && GetOrderConfigParam().showResultBox) ShowOrderResultBox(result.Text());
    return 1;
}
