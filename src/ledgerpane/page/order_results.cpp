#include "ledgerpane/page/order_results.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "ledgerpane/main_window.h"
#include "requests/orders.h"

namespace {

// Of a quick order, a reverse, a change of price or a one-key reverse. The windows that sent them are gone.
void ShowResult(const WindowRef& window, const BusCall& call, bool inBox) {
    const LinkedOrderResult result = ReadLinkedOrderResult(call);
    if (result.replyKind != kLinkedOrderReply) return;
    SetHintText(HintType::OrderResult, result.HintText());
    if (inBox) window.MessageBox(result.Text(), "信息提示", MB_SYSTEMMODAL);
}

bool ReadSentOrder(RequestRecord& record) {
    std::string error;  // the reader tells the trader
    const SendResult<RowChain> sent = ReceiveSendOrder(record, error);
    if (sent.IsUnknown()) SetHintText(HintType::OrderResult, error + QueryListsToCheck());
    return sent.IsSent();
}

}  // namespace

LinkedOrderSender ChangePriceSender() {
    return {kLedgerpane, kRelatedOrderChangePrice};
}

LinkedOrderSender ReverseSender() {
    return {kLedgerpane, kRelatedOrderReverse};
}

void AddOrderResultRoutes(CQueryMainDlg& window) {
    PageRoutes& routes = window.Routes();
    routes.OnCommand(kRelatedOrderChangePrice,
                     [&window](const BusCall& call) { ShowResult(window, call, GetOrderConfigParam().showResultBox); });
    routes.OnCommand(kRelatedOrderReverse, [&window](const BusCall& call) {
        const OrderConfigParam settings = GetOrderConfigParam();
        ShowResult(window, call, settings.alternativeMode ? settings.confirmInAlternativeMode : settings.showResultBox);
    });
    routes.OnCheckedReply(ReplyKind::SendOrderOnly, ReadSentOrder);
    routes.OnCheckedReply(ReplyKind::SendOrder, [&window](RequestRecord& record) {
        const bool sent = ReadSentOrder(record);
        if (sent) window.MarkForQuery(PageKind::Deals);
        SendToLedgerpane(kAccountChangedCommand);
        return sent;
    });
}

std::string SentOrderNumber(const LinkedOrderResult& result) {
    if (!result.Succeeded()) return {};
    for (const std::string& line : result.lines) {
        const std::size_t equals = line.find('=', line.find("委托单发送成功("));
        if (equals != std::string::npos) return line.substr(equals + 1, line.find('\n', equals) - equals - 1);
    }
    return {};
}
