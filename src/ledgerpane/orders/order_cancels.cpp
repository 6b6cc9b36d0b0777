#include "ledgerpane/orders/order_cancels.h"

#include <numeric>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/page/page_kind.h"
#include "requests/cancels.h"
#include "winkit/app.h"

namespace {

constexpr CancelWording kOrderCancelWording{" 待撤委托单号: ", "待撤委托单号:  "};

std::vector<OrderRef> CancellableOrdersIn(const OrderList& list, std::span<const int> rows) {
    std::vector<OrderRef> orders;
    for (const int row : rows) {
        const RowChain order = list.OrderAt(row);
        if (order && LooksCancellable(*order)) orders.push_back(OrderRefOf(*order));
    }
    return orders;
}

// A long list is cut in the question only.
bool ConfirmCancels(const WindowRef& owner, std::string_view numbers, std::string_view question, UINT icon = 0) {
    return owner.MessageBox(Format("%s%s", CutText(numbers, kMaxCellText), question), "撤单确认", MB_OKCANCEL | icon) ==
           IDOK;
}

void SendCancels(std::span<const OrderRef> orders, std::string_view logText) {
    WriteErrorLog(LogType::Operation, logText);
    std::string error;
    if (!CancelAllOrders(ReplyTo(ReplyKind::CancelOrders), orders, error)) ShowVXMessageBox("信息", error);
}

void OnCancelReply(RequestRecord& record) {
    std::string error;
    if (ReceiveCancelOrder(record, error).IsSent() && error.empty()) {
        SetHintText(HintType::CancelResult, "撤单请求成功！");
    } else {
        ShowVXMessageBox("信息", error);
    }
    SendToLedgerpane(kAccountChangedCommand);
}

void OnCancelsReply(RequestRecord& record) {
    std::string error;
    if (const RowChain outcomes = ReceiveCancelAllOrders(record, error).value) {
        std::string text;
        for (int cell = 0; cell < outcomes->used; ++cell) text.append(cell ? "  \n" : "").append(outcomes->Text(cell));
        SetHintText(HintType::CancelResult, text);
    } else {
        ShowVXMessageBox("信息", error);
    }
    SendToLedgerpane(kQueryOrdersCommand);
    SendToLedgerpane(kAccountChangedCommand);
}

}  // namespace

bool LooksCancellable(const RowBlock& order) {
    return IsCancellable(ConditionOrderStatusCode(order[OrderCell::StatusText]));
}

bool ConfirmSingleCancel(const CancelWording& wording, const OrderRef& order, bool cancellable) {
    if (!cancellable) {
        ShowVXMessageBox("提示", "此委托单不可撤!");
        return false;
    }
    const std::string question = Format("%s%s\n\n\n 确定撤单吗?", wording.one, order.number);
    return !GetOrderConfigParam().confirmCancel || ShowVXMessageBox("单笔撤单确认", question, MB_OKCANCEL) == IDOK;
}

bool ConfirmSelectedCancels(const WindowRef& owner, const CancelWording& wording, std::span<const OrderRef> orders) {
    if (orders.empty()) {
        AppMessageBox(kNothingToCancel, MB_SYSTEMMODAL);
        return false;
    }
    std::string numbers(wording.several);
    for (const OrderRef& order : orders) numbers += order.number + ", ";
    return !GetOrderConfigParam().confirmCancel || ConfirmCancels(owner, numbers, "\n\n 确定撤单吗?", MB_ICONQUESTION);
}

void CancelOrderInRow(const OrderList& list, int row, std::string_view logText) {
    const RowChain order = list.OrderAt(row);
    if (!order) return;
    const OrderRef reference = OrderRefOf(*order);
    if (!ConfirmSingleCancel(kOrderCancelWording, reference, LooksCancellable(*order))) return;

    WriteErrorLog(LogType::Operation, logText);
    std::string error;
    if (!CancelOrder(ReplyTo(ReplyKind::CancelOrder), reference, error)) ShowVXMessageBox("信息", error);
}

void CancelSelectedOrders(const OrderList& list) {
    const std::vector<int> rows = list.GetSelectedRows();
    if (rows.empty()) return TellNoOrderToCancel();
    if (rows.size() == 1) return CancelOrderInRow(list, rows.front());

    const std::vector<OrderRef> orders = CancellableOrdersIn(list, rows);
    if (ConfirmSelectedCancels(list, kOrderCancelWording, orders)) SendCancels(orders, "撤单。");
}

void CancelListedOrders(const OrderList& list) {
    std::vector<int> rows(list.GetRowCount());
    std::iota(rows.begin(), rows.end(), 0);
    const std::vector<OrderRef> orders = CancellableOrdersIn(list, rows);
    if (orders.empty()) {
        ShowVXMessageBox("提示", kNothingToCancel);
        return;
    }
    std::string numbers = "撤单委托号：";
    for (const OrderRef& order : orders) numbers += "\n\t" + order.number;
    const OrderConfigParam settings = GetOrderConfigParam();
    const bool asks = settings.alternativeMode ? settings.confirmInAlternativeMode : settings.confirmCancel;
    if (asks && !ConfirmCancels(list, numbers, "\n\n 确定撤单吗？")) return;
    SendCancels(orders, "全部撤单。");
}

void TellNoOrderToCancel() {
    ShowVXMessageBox("提示", "无法确定需要撤单的记录！");
}

void AddCancelRoutes(PageRoutes& routes) {
    routes.OnReply(ReplyKind::CancelOrder, OnCancelReply);
    routes.OnReply(ReplyKind::CancelOrders, OnCancelsReply);
}
