#include "ledgerpane/orders/order_list.h"

#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/page/reply_kind.h"
#include "requests/account_queries.h"

bool IsInView(OrderView view, std::string_view status) {
    return view == OrderView::All || IsCancellable(status) == (view == OrderView::Cancellable);
}

void OrderList::SetView(OrderView view) {
    m_view = view;
    DeleteAllRows();  // a place in one view means nothing in another
    Reload();
}

void OrderList::OnTableChange(const TableEvent& event) {
    switch (event.change) {
        case TableChange::Cleared: return BeginRefill();
        case TableChange::Inserted:
        case TableChange::Updated: return Show(*event.row, event.index);
        case TableChange::BatchEnd: return EndRefill();
    }
}

void OrderList::Query() {
    BeginRefill();
    std::string error;
    if (QueryOrders(ReplyTo(ReplyKind::Orders), error)) return;
    AbandonRefill();
    ShowVXMessageBox("错误", error);
}

void OrderList::AbandonRefill() {
    if (IsRefilling()) Reload();
}

RowChain OrderList::OrderAt(int row) const {
    if (!HasRow(row)) return {};
    RowChain order = GetTableRecordWithNo(kOrderTable, GetRowData(row));
    if (!order) return {};
    const std::string_view contract = TrimText((*order)[OrderCell::Contract]);
    if (contract.empty() || contract == "合计") return {};
    return order;
}

void OrderList::Show(const RowBlock& order, int index) {
    const int row = FindRowByData(index);
    if (!IsInView(m_view, order[OrderCell::Status])) {
        DeleteRow(row);
    } else if (row >= 0) {
        FillRow(row, order);
    } else {
        FillRow(AppendRow(index), order);
        SortKeepingSelection();
    }
}

void OrderList::Reload() {
    BeginRefill();
    ForEachTableRow(kOrderTable, [this](const RowBlock& order, int index) { Show(order, index); });
    EndRefill();
}
