#pragma once
// A fill, and the sums that the deal page makes of fills.

#include <map>
#include <vector>

#include "bus/cell_block.h"
#include "bus/records/order_texts.h"

// What like deals have in common. All but the currency are the words shown.
struct DealKind {
    ItemText contract;
    ItemText buySell;
    ItemText openClose;
    ItemText hedge;
    ItemText tradingDate;
    ItemText exchangeName;
    ItemText currency;

    bool operator==(const DealKind&) const = default;
};

struct Deal {
    DealKind kind;
    ItemText number;
    ItemText orderNumber;
    ItemText tradingCode;
    ItemText seat;
    ItemText time;
    int quantity = 0;
    double price = 0;
    int multiplier = 0;

    // Of a row of the deal table.
    static Deal Of(const RowBlock& row);
};

// By their index in the deal table.
using Deals = std::map<int, Deal>;

struct DealTotalRow {
    DealKind kind;
    int quantity = 0;
    double amount = 0;  // of quantity times price

    double AveragePrice() const { return quantity ? amount / quantity : 0; }
};

// In the order of each group's first deal.
std::vector<DealTotalRow> GroupDeals(const Deals& deals);

// Deals in any other currency count only in the quantity.
struct DealTotals {
    int quantity = 0;
    double renminbi = 0;
    double usDollars = 0;
};
DealTotals SumDeals(const Deals& deals);
