#pragma once

#include "ledgerpane/orders/order_list.h"

// The columns of the layout "QueryPositDeleteOrder".
enum class CancellableKey {
    Number,
    Contract,
    Status,
    BuySell,
    OpenClose,
    Quantity,
    Price,
    DealtQuantity,
    DealPrice,
    TradingCode,
    ExchangeName,
    Seat,
    Hedge,
    OrderingSeat,
    Currency,
};

// The cancellable orders, below the positions.
class CPositionCancelGrid : public OrderList {
public:
    CPositionCancelGrid() : OrderList(OrderView::Cancellable) {}

protected:
    void FillRow(int row, const RowBlock& order) override;
};
