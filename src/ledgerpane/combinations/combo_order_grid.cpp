/*
 * Keeps a copy of each listed order in m_orders and ties rows to it by index: a row's data is the
 * position of its order. Rows can therefore be sorted, or deleted and added again, without
 * touching the records. Rebuilds start both over from the table set, while returns, reports and
 * deals change single rows, each with its own rule for an order that is already listed or is not.
 */
#include "ledgerpane/combinations/combo_order_grid.h"

#include "bus/codes/code_texts.h"
#include "bus/numbers.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "requests/combinations.h"

std::string LegsText(const CombineOrderRecord& order) {
    CombinationLegs legs;
    for (int leg = 0; leg < kMaxCombinationLegs; ++leg) legs[leg] = FieldText(order.legs[leg]);
    return FormatCombinationLegs(legs);
}

void CComboOrderGrid::RebuildRows() {
    BeginRefill();
    // Indexes start from 0 again, so a row that outlived this would point at another order.
    m_orders.clear();
    for (const CombineOrderRecord& order : GetCombineOrders()) {
        if (IsInView(m_view, FieldText(order.status))) Append(order);
    }
    EndRefill();
}

void CComboOrderGrid::SetView(OrderView view) {
    m_view = view;
    DeleteAllRows();  // a place in one view means nothing in another
    RebuildRows();
}

void CComboOrderGrid::OnOrderReturn(const CombineOrderRecord& order) {
    // A listed order stays as it is, since the push that listed it may be newer than this reply.
    // Without an ordering seat the order cannot be matched reliably, so it is added without a
    // search.
    if (!FieldText(order.orderingSeat).empty() && RowOf(order) >= 0) return;
    Append(order);
    SortKeepingSelection();
}

void CComboOrderGrid::OnOrderReport(const CombineOrderRecord& order) {
    // Adds an unlisted order. For a listed one, equal progress still writes: with 4 listed, a
    // report with 3 is dropped, while 4 or 5 replaces the row.
    if (const int row = RowOf(order); row < 0) {
        Append(order);
    } else if (OrderAt(row).progress <= order.progress) {  // the reply to a cancel can be older than a push
        FillRow(row, order);
    }
    SortKeepingSelection();
}

void CComboOrderGrid::OnDealPush(const CombineOrderRecord& order) {
    const int row = RowOf(order);
    if (row < 0) return;
    // Row data and cursor are read before the row is deleted. The new row takes over the old
    // index, so FillRow overwrites the same record and m_orders does not grow.
    const int data = GetRowData(row);
    const bool hadCursor = row == GetCursorRow();
    DeleteRow(row);
    const int last = AppendRow(data);
    FillRow(last, order);
    if (hadCursor) SetCursorRow(last);
    SortKeepingSelection();
}

// An order is the same only if number, exchange and ordering seat all agree. The comparison uses
// the stored records, not the cell texts.
int CComboOrderGrid::RowOf(const CombineOrderRecord& order) const {
    for (int row = 0; row < GetRowCount(); ++row) {
        const CombineOrderRecord& listed = m_orders.at(GetRowData(row));
        if (FieldText(listed.number) == FieldText(order.number) &&
            FieldText(listed.exchange) == FieldText(order.exchange) &&
            FieldText(listed.orderingSeat) == FieldText(order.orderingSeat)) {
            return row;
        }
    }
    return -1;
}

void CComboOrderGrid::Append(const CombineOrderRecord& order) {
    // The index is the size before the new slot is added: with 3 records the row gets 3, which
    // emplace_back then creates. FillRow must come last, as its at() throws for a missing slot.
    const int row = AppendRow(static_cast<int>(m_orders.size()));
    m_orders.emplace_back();
    FillRow(row, order);
}

void CComboOrderGrid::FillRow(int row, const CombineOrderRecord& order) {
    using Key = ComboOrderKey;
    // The record is replaced along with the cells, so that RowOf and OrderAt agree with what is
    // shown.
    m_orders.at(GetRowData(row)) = order;
    SetCellText(row, Key::Number, FieldText(order.number));
    SetCellText(row, Key::Kind, SpreadTypeText(FieldText(order.kind)));
    SetCellText(row, Key::Legs, LegsText(order));
    SetStatusCell(row, Key::Status, OrderStatusText(FieldText(order.status)), FieldText(order.status));
    SetCellText(row, Key::TimeCondition, ValidityText(FieldText(order.timeCondition)));
    SetCellText(row, Key::CombineType, CombineTypeText(FieldText(order.combineType)));
    SetCellText(row, Key::BuySell, BuySellText(FieldText(order.buySell)));
    SetCellText(row, Key::OpenClose, OpenCloseText(FieldText(order.openClose)));
    SetCellText(row, Key::Quantity, std::to_string(order.quantity));
    SetCellText(row, Key::Price, FormatTwoDecimals(order.price));
    SetCellText(row, Key::DealtQuantity, std::to_string(order.dealtQuantity));
    SetCellText(row, Key::DealPrice, FormatTwoDecimals(order.dealPrice));
    SetCellText(row, Key::TradingCode, FieldText(order.tradingCode));
    SetCellText(row, Key::ExchangeName, GetExchangeName(FieldText(order.exchange)));
    SetCellText(row, Key::Seat, FieldText(order.seat));
    SetCellText(row, Key::ExchangeNumber, std::to_string(order.exchangeNumber));
    SetCellText(row, Key::OrderTime, FieldText(order.orderTime));
    SetCellText(row, Key::ReportTime, FieldText(order.reportTime));
    SetCellText(row, Key::CancelTime, FieldText(order.cancelTime));
    SetCellText(row, Key::OrderingSeat, FieldText(order.orderingSeat));
    FillStrategy(row, order);
}

// Adds what the order itself lacks: the leg count and each leg's direction, first leg first. With
// no matching strategy these cells are left as they were.
void CComboOrderGrid::FillStrategy(int row, const CombineOrderRecord& order) {
    const CombineStrategyRecord* const strategy =
        FindCombineStrategy(FieldText(order.exchange), FieldText(order.kind), FieldText(order.combineType),
                            FieldText(order.buySell), FieldText(order.openClose));
    if (!strategy) return;
    const StrategyLeg &first = strategy->legs[0], &second = strategy->legs[1];
    SetCellText(row, ComboOrderKey::LegCount, std::to_string(strategy->legCount));
    SetCellText(row, ComboOrderKey::LegsBuySell,
                BuySellText(FieldText(first.buySell)) + BuySellText(FieldText(second.buySell)));
    SetCellText(row, ComboOrderKey::LegsOpenClose,
                OpenCloseText(FieldText(first.openClose)) + OpenCloseText(FieldText(second.openClose)));
}
