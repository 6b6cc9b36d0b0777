#pragma once

#include "ledgerpane/orders/order_list.h"

// The columns of the layout "QueryOrder".
enum class OrderKey {
    Number,
    Contract,
    PriceType,
    TimeCondition,
    Status,
    BuySell,
    OpenClose,
    Quantity,
    Price,
    StopPrice,
    DealtQuantity,
    DealPrice,
    Source,
    TradingCode,
    ExchangeName,
    Seat,
    OrderTime,
    ExchangeNumber,
    Remark,
    ReportTime,
    CancelTime,
    Hedge,
    Message,
    OrderingSeat,
    Currency,
    MinQuantity,
};

enum class OrderRowAction { Cancel = 1, ChangePrice };

// The order page's list.
class COrderGrid : public OrderList {
public:
    COrderGrid() : OrderList(OrderView::All) {}

    // On the order in the row; nothing for a row that is no order.
    void OrderAction(OrderRowAction action, int row);

protected:
    void FillRow(int row, const RowBlock& order) override;
};
