#include "ledgerpane/pre_orders/pre_order_replies.h"

#include "bus/calls/frame_calls.h"
#include "ledgerpane/page/page_kind.h"
#include "requests/pre_orders.h"
#include "requests/reply.h"
#include "requests/request.h"
#include "winkit/app.h"

namespace {

void RequeryAfterSending() {
    SendToLedgerpane(kQueryPreOrdersCommand);
    SendToLedgerpane(kAccountChangedCommand);
}

void OnSendReply(RequestRecord& record) {
    std::string error;
    const SendResult<SentPreOrder> sent = ReceiveSendPreOrder(record, error);
    if (sent.IsSent()) {
        SetHintText(HintType::OrderResult, "发出预埋单成功!" + sent.value.preOrderNumber);
    } else if (sent.IsUnknown()) {
        const std::string text = Format("发出预埋单%s：%s%s", SentField(record, kFirstItemField), error,
                                        QueryListsToCheck());
        SetHintText(HintType::OrderResult, text);
        AppMessageBox(text, kSuccessBox);
    } else {
        AppMessageBox(error);
    }
    RequeryAfterSending();
}

void OnSendSeveralReply(RequestRecord& record) {
    std::string error, report;
    const SendResult<RowChain> sent = ReceiveSendAllPreOrders(record, error);
    const RowChain& outcomes = sent.value;
    for (int cell = 0; outcomes && cell < outcomes->used; ++cell) report.append(outcomes->Text(cell)).append("  \n");
    if (sent.IsUnknown()) (outcomes ? report : error).append(QueryListsToCheck());
    AppMessageBox(outcomes ? report : error);
    RequeryAfterSending();
}

void OnModifyReply(RequestRecord& record) {
    if (std::string error; ReceiveModifyPreOrder(record, error)) {
        SendToLedgerpane(kQueryPreOrdersCommand);
    } else {
        AppMessageBox(error);
    }
}

// The pre-order list shows whether a delete of unknown outcome was made; QueryListsToCheck has it queried.
void TellDeleteToCheck(std::string_view text) {
    const std::string told = std::string(text) + QueryListsToCheck(ListsToCheck::PreOrders);
    SetHintText(HintType::OrderResult, told);
    AppMessageBox(told, kSuccessBox);
}

void OnDeleteReply(RequestRecord& record) {
    std::string error;
    const SendResult<std::string> deleted = ReceiveDeletePreOrder(record, error);
    if (deleted.IsUnknown()) {
        return TellDeleteToCheck(Format("删除预埋单%s：%s", SentField(record, kFirstItemField), error));
    }
    if (deleted.IsSent()) {
        SetHintText(HintType::OrderResult, "删除预埋单成功!预埋单号：" + deleted.value);
    } else {
        AppMessageBox(error);
    }
    SendToLedgerpane(kQueryPreOrdersCommand);
}

void OnDeleteSeveralReply(RequestRecord& record) {
    std::string error;
    const SendResult<RowChain> deleted = ReceiveDeletePreOrders(record, error);
    const RowChain& outcomes = deleted.value;
    std::string report;
    for (int cell = 0; outcomes && cell < outcomes->used; ++cell) report.append(outcomes->Text(cell)).append("\n");
    if (deleted.IsUnknown()) return TellDeleteToCheck(outcomes ? report : error);
    if (!outcomes) AppMessageBox(error);
    for (int cell = 0; outcomes && cell < outcomes->used; ++cell) {
        SetHintText(HintType::OrderResult, outcomes->Text(cell));
    }
    SendToLedgerpane(kQueryPreOrdersCommand);
}

}  // namespace

void AddPreOrderReplyRoutes(PageRoutes& routes) {
    routes.OnReply(ReplyKind::SendPreOrder, OnSendReply);
    routes.OnReply(ReplyKind::SendPreOrders, OnSendSeveralReply);
    routes.OnReply(ReplyKind::ModifyPreOrder, OnModifyReply);
    routes.OnReply(ReplyKind::DeletePreOrder, OnDeleteReply);
    routes.OnReply(ReplyKind::DeletePreOrders, OnDeleteSeveralReply);
}
