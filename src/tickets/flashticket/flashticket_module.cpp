// Flashticket.dll: the pop-up order window, and the replies to what its panel sends. They may come after it has closed.
#include <memory>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/ledgerpane_calls.h"
#include "bus/module.h"
#include "orderpanel/order_replies.h"
#include "requests/orders.h"
#include "tickets/flashticket/dialog_popup.h"

namespace {

// Of a hint to show: after the hint type or the caller.
constexpr int kHintTextItem = 1;

// Exists only during the first `_ShowWindow`, whose modal loop lets all other commands in.
std::unique_ptr<CDialogPopup> popup;
KernelHandle quotationEvent;

// The answer 0 makes the frame go back to the module that it showed before.
int ShowPopup() {
    if (popup) {
        popup->ShowWindow(SW_SHOWNORMAL);
        return 1;
    }
    popup = std::make_unique<CDialogPopup>();
    popup->DoModal();
    popup.reset();
    return 0;
}

int ClosePopup() {
    if (!popup) return 0;
    popup->OnCancel();
    return 1;
}

int GetMainWndObject(const BusCall& call) {
    if (!call.result) return call.Fail("输出缓存为空！");
    CWnd** const address = call.ResultAs<CWnd*>();
    if (!address) return call.Fail("输出缓存不够大！");
    *address = popup.get();
    return 1;
}

int ShowHint(std::string_view text) {
    if (!popup) return 0;
    popup->Panel().ShowHint(text);
    return 1;
}

int OnLinkedOrderResult(const LinkedOrderResult& result) {
    if (result.replyKind != kLinkedOrderReply) return 1;
    // This window has no hint bar, only a line among its hints: a refusal, or an order to check, gets a box as well.
    if (!result.Succeeded() || GetOrderConfigParam().showResultBox) ShowOrderResultBox(result.Text());
    // One that is or may be out, in full or in part, is not offered again as it stands.
    if (popup) popup->Panel().OnOrderReply(result.MayBeOut());
    ShowHint(result.HintText());  // last, because a field that gets the focus shows its own hint
    return 1;
}

int OnPreOrderReply(RequestRecord& reply) {
    const PreOrderOutcome outcome = ReadPreOrderOutcome(reply);
    if (!popup) {
        // The window closed before the server answered, and its hint row went with it.
        SetHintText(HintType::OrderResult, outcome.text);
        if (!outcome.placed) ShowOrderResultBox(outcome.text);
        return outcome.placed;
    }
    popup->Panel().OnOrderReply(outcome.placed);
    ShowHint(outcome.text);  // last, because a field that gets the focus shows its own hint
    return outcome.placed;
}

int OnReply(RequestRecord* reply) {
    if (!reply) return 0;
    if (reply->replyKind == kPreOrderReply) return OnPreOrderReply(*reply);
    std::string reported;  // the reader tells the trader
    if (reply->replyKind == kLinkedOrderReply && ReceiveSendOrder(*reply, reported).IsUnknown()) {
        SetHintText(HintType::OrderResult, reported + QueryListsToCheck());
    }
    if (reply->replyKind == kQuantityReply && popup) popup->Panel().ForwardQuantityReply(*reply);
    return 0;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kFlashticket);
    quotationEvent = KernelHandle(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_CreateWindow")) return 1;
    if (call.Is("_ShowWindow")) return ShowPopup();
    if (call.Is("_HideWindow")) {
        if (popup) popup->ShowWindow(SW_HIDE);
        return 1;
    }
    if (call.Is("_CheckCurrentItem")) return ClosePopup();
    if (call.Is("_GetMainWndObject")) return GetMainWndObject(call);
    if (call.Is("_SetHintText") || call.Is("_SetStaticHint")) return ShowHint(call.Text(kHintTextItem));
    if (call.Is(kRelatedOrderPlain)) return OnLinkedOrderResult(ReadLinkedOrderResult(call));
    if (call.Is(kReceiveComData)) return OnReply(call.Pointer<RequestRecord>(0));
    if (call.Is("_SetDefaultFocus")) return popup != nullptr;
    if (call.Is("_ResetQuotationEvent")) ::ResetEvent(quotationEvent.Handle());
    return 0;
}
