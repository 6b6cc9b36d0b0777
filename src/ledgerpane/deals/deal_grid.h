#pragma once

#include "ledgerpane/deals/deal.h"
#include "ledgerpane/page/page_grid.h"

// The columns of the layout "QueryDeal".
enum class DealKey {
    OrderNumber,
    Contract,
    BuySell,
    OpenClose,
    Quantity,
    Price,
    TradingDate,
    TradingCode,
    Seat,
    Time,
    Number,
    Hedge,
    ExchangeName,
    Currency,
};

// Lists either deals or groups of them.
class CDealGrid : public PageGrid {
public:
    // Both fill the row that has this item data, and add it if need be.
    void ShowDeal(int itemData, const Deal& deal);
    void ShowGroup(int itemData, const DealTotalRow& group);

    // The order that would make the row's deal again. A group has no trading code and no seat.
    OrderTerms OrderAt(int row) const;

private:
    int ShowRow(int itemData, const DealKind& kind, int quantity, double price);
};
