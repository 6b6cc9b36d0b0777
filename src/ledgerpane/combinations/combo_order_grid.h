#pragma once

#include <vector>

#include "bus/tables/table_records.h"
#include "ledgerpane/orders/order_list.h"

// The columns of the layout "QueryConbineOrder".
enum class ComboOrderKey {
    Number,
    Kind,
    Legs,
    Status,
    TimeCondition,
    CombineType,
    BuySell,
    OpenClose,
    Quantity,
    Price,
    DealtQuantity,
    DealPrice,
    TradingCode,
    ExchangeName,
    Seat,
    ExchangeNumber,
    OrderTime,
    ReportTime,
    CancelTime,
    Remark,
    OrderingSeat,
    LegCount,
    LegsBuySell,
    LegsOpenClose,
};

// "a&b".
std::string LegsText(const CombineOrderRecord& order);

// The combination orders. The view applies only to a rebuild: an order that is pushed stays in sight until the next.
class CComboOrderGrid : public PageGrid {
public:
    // From the table set; this ends a refill.
    void RebuildRows();
    void SetView(OrderView view);

    // The reply to a sent order, which a push may have overtaken.
    void OnOrderReturn(const CombineOrderRecord& order);
    void OnOrderReport(const CombineOrderRecord& order);
    // A listed order moves to the end.
    void OnDealPush(const CombineOrderRecord& order);

    // -1 when it is not listed.
    int RowOf(const CombineOrderRecord& order) const;
    // The row must exist.
    CombineOrderRecord OrderAt(int row) const { return m_orders.at(GetRowData(row)); }

private:
    void Append(const CombineOrderRecord& order);
    void FillRow(int row, const CombineOrderRecord& order);
    void FillStrategy(int row, const CombineOrderRecord& order);

    OrderView m_view = OrderView::All;
    std::vector<CombineOrderRecord> m_orders;  // by item data; some may have lost their rows
};
