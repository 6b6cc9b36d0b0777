// Plainticket.dll: the normal order area, and the replies to what its panel sends.
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/window_commands.h"
#include "orderpanel/order_replies.h"
#include "requests/orders.h"
#include "resources/tickets_ids.h"
#include "tickets/plainticket/plainticket_dlg.h"
#include "winkit/app.h"

namespace {

CPlainticketDlg area;

// The order did not go out, or not through the panel: its input stays as it is.
void ReturnToOrderButton() {
    area.Panel().OnOrderReply(false);
    area.Panel().FocusOrderButton();
}

void OnLinkedOrderResult(const LinkedOrderResult& result) {
    if (result.replyKind != kLinkedOrderReply) return;
    const std::string text(CutText(result.Text(), kMaxCellText));
    const OrderConfigParam settings = GetOrderConfigParam();
    if (settings.alternativeMode ? settings.splitClose : settings.showResultBox) ShowOrderResultBox(text);
    SetHintText(HintType::OrderResult, text);
    result.Succeeded() ? area.Panel().OnOrderReply(true) : ReturnToOrderButton();
}

// Of an order from the command line.
void OnOrderReply(RequestRecord& reply) {
    SendBus(kLedgerpane, "_LedgerpaneFocus");
    std::string reported;
    if (ReceiveSendOrder(reply, reported).IsSent()) ReturnToOrderButton();
}

void OnPreOrderReply(RequestRecord& reply) {
    const PreOrderOutcome outcome = ReadPreOrderOutcome(reply);
    if (outcome.placed) {
        SetHintText(HintType::OrderResult, outcome.text);
    } else {
        AppMessageBox(outcome.text);
    }
    area.Panel().OnOrderReply(outcome.placed);
}

void OnReply(RequestRecord& reply) {
    switch (reply.replyKind) {
        case kLinkedOrderReply: return OnOrderReply(reply);
        case kPreOrderReply: return OnPreOrderReply(reply);
        case kQuantityReply: return area.Panel().ForwardQuantityReply(reply);
    }
}

// These answer 0, like a command that nobody knows.
void DoUnansweredCommand(const BusCall& call) {
    CPlainticketPanel& panel = area.Panel();
    if (call.Is(kReceiveComData)) {
        if (auto* const reply = call.Pointer<RequestRecord>(0)) OnReply(*reply);
    } else if (call.Is("_SetOrderInput")) {
        if (const auto* const order = call.ResultAs<OrderInputRecord>()) panel.SetOrderInput(*order);
    } else if (call.Is("_SetFramePlainticketCheckState")) {
        if (call.HasItems(1)) call.Int(0) ? area.ShowInbuiltPanel() : area.HideInbuiltPanel();
    } else if (call.Is("_EnablePlainticketAreaAllWindows")) {
        if (call.HasItems(1)) panel.EnableAll(call.Int(0));
    } else if (call.Is("_SetDefaultFocus")) {
        panel.FocusOrderButton();
    } else if (call.Is("_SetFocus")) {
        panel.Input().FocusDefaultField();
    }
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kPlainticket, area, IDD_PLAIN_AREA, WindowMaking::AtCreateWindow);  // shown at once
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_ReciveMessage")) {
        using namespace KeyMessageItem;
        return area.OnHostKey(call.Int(Message), call.Int(VirtualKey));
    }
    if (call.Is(kRelatedOrderPlain)) {
        OnLinkedOrderResult(ReadLinkedOrderResult(call));
    } else if (call.Is("_EnabledPlainticketArea")) {
        area.EnableArea();
    } else if (call.Is("DisabledPlainticketArea")) {
        area.DisableArea();
    } else {
        DoUnansweredCommand(call);
        return DispatchWindowCommand(call);
    }
    return 1;
}
