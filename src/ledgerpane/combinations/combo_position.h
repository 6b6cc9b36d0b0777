#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bus/records/order_texts.h"
#include "bus/tables/table_records.h"

// One side of a combination position, or of a subtotal: one row of the page.
struct ComboPosition {
    ItemText exchange;
    ItemText kind;
    ItemText code;  // "SP a&b"
    ItemText tradingCode;
    bool isSubtotal = false;

    ItemText buySell;  // empty when nothing is held, except in a subtotal
    int lots = 0;
    int todayLots = 0;
    double price = 0;
    double margin = 0;

    bool HoldsLots() const { return lots > 0 || todayLots > 0; }
    // Without a seat and a price. Nothing for a subtotal, or for no lots.
    std::optional<OrderTerms> ClosingOrder(int quantity) const;
};

// A record that holds both sides gives two, the buy first.
std::vector<ComboPosition> SplitComboPositions(std::span<const CombinePositionRecord> records);
