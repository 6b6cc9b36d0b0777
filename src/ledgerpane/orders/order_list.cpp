#include "ledgerpane/orders/order_list.h"

#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/page/reply_kind.h"
#include "requests/account_queries.h"

bool IsInView(OrderView view, std::string_view status) {
    return view == OrderView::All || IsCancellable(status) == (view == OrderView::Cancellable);
}

void OrderList::SetView(OrderView view) {
    m_view = view;
    Rebuild();
}

void OrderList::Query() {
    BeginRefill();
    std::string error;
    if (QueryOrders(ReplyTo(ReplyKind::Orders), error)) return;
    AbandonRefill();
    ShowVXMessageBox("错误", error);
}

RowChain OrderList::OrderAt(int row) const {
    RowChain order = RecordAt(row);
    if (!order) return {};
    const std::string_view contract = TrimText((*order)[OrderCell::Contract]);
    if (contract.empty() || contract == "合计") return {};
    return order;
}

bool OrderList::Admits(const RowBlock& order) const {
    return IsInView(m_view, order[OrderCell::Status]);
}

void OrderList::OnUpdated(const RowBlock& order, int index) {
    const int row = FindRowByData(index);
    if (!Admits(order)) {
        RemoveRow(row);
    } else if (row >= 0) {
        FillRow(row, order);
    } else {
        TableList::OnInserted(order, index);
    }
}
