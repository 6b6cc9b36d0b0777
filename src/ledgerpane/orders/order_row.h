#pragma once
// Reading a row of the order table (OrderCell) as an order that can be sent again.

#include "bus/calls/linked_orders.h"
#include "bus/cell_block.h"

// As it was sent, with its whole quantity.
OrderTerms TermsOfOrderRow(const RowBlock& order);
bool IsLimitOrder(const RowBlock& order);

// An order whose price is to be changed.
struct OrderRowRecord {
    OrderRef reference;
    LinkedOrder rest;  // the lots that are not filled yet

    static OrderRowRecord Of(const RowBlock& order);
};
