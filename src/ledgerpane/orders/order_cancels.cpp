#include "ledgerpane/orders/order_cancels.h"

#include <numeric>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/page/page_kind.h"
#include "ledgerpane/page/table_watch.h"
#include "requests/cancels.h"
#include "winkit/app.h"

namespace {

constexpr CancelWording kOrderCancelWording{" 待撤委托单号: ", "待撤委托单号:  "};

std::vector<OrderRef> CancellableOrdersIn(const OrderList& list, std::span<const int> rows) {
    std::vector<OrderRef> orders;
    for (const int row : rows) {
        const RowChain order = list.OrderAt(row);
        if (order && IsCancellable((*order)[OrderCell::Status])) orders.push_back(OrderRefOf(*order));
    }
    return orders;
}

std::vector<OrderRef> CancellableOrdersOfTheDay() {
    std::vector<OrderRef> orders;
    ForEachTableRow(kOrderTable, [&](const RowBlock& order, int) {
        if (IsCancellable(order[OrderCell::Status])) orders.push_back(OrderRefOf(order));
    });
    return orders;
}

std::vector<OrderRef> CancellableOrdersListed(const OrderList& list) {
    std::vector<int> rows(list.GetRowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return CancellableOrdersIn(list, rows);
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
    const SendResult<RowChain> cancel = ReceiveCancelOrder(record, error);
    if (cancel.IsSent() && error.empty()) {
        SetHintText(HintType::CancelResult, "撤单请求成功！");
    } else {
        if (cancel.IsUnknown()) error += QueryListsToCheck();
        // A cancel taken for an order that the table lacks: the list is behind the books.
        if (cancel.IsSent()) SendToLedgerpane(kQueryOrdersCommand);
        ShowVXMessageBox("信息", error);
    }
    SendToLedgerpane(kAccountChangedCommand);
}

// A cancel that came too late leaves a deal, so the deals are asked as well as the orders.
void OnCancelsReply(RequestRecord& record) {
    std::string error;
    const SendResult<RowChain> cancels = ReceiveCancelAllOrders(record, error);
    std::string text = error;
    if (const RowChain& outcomes = cancels.value) {
        text.clear();
        for (int cell = 0; cell < outcomes->used; ++cell) text.append(cell ? "  \n" : "").append(outcomes->Text(cell));
    }
    if (cancels.IsUnknown()) {
        text.append(cancels.value ? "  \n" : "").append(QueryListsToCheck());
    } else {
        SendToLedgerpane(kQueryOrdersCommand);
        SendToLedgerpane(kQueryDealsCommand);
    }
    if (cancels.value) SetHintText(HintType::CancelResult, text);
    if (!cancels.value || cancels.IsUnknown()) ShowVXMessageBox("信息", text);
    SendToLedgerpane(kAccountChangedCommand);
}

}  // namespace

void TellNothingListedToCancel(std::size_t working) {
    if (!working) {
        ShowVXMessageBox("提示", kNothingToCancel);
        return;
    }
    ShowVXMessageBox("提示", Format("当前视图隐藏了%d笔可撤的委托单，未撤单。请选择“全部”或“可撤”视图后再全部撤单。",
                                    static_cast<int>(working)));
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
    if (!ConfirmSingleCancel(kOrderCancelWording, reference, IsCancellable((*order)[OrderCell::Status]))) return;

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

void CancelAll(const OrderList& list, CancelAllScope scope) {
    const std::vector<OrderRef> working = CancellableOrdersOfTheDay();
    const std::vector<OrderRef> orders = scope == CancelAllScope::WholeDay ? working : CancellableOrdersListed(list);
    if (orders.empty()) return TellNothingListedToCancel(working.size());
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
