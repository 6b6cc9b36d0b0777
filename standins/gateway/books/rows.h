#pragma once

// The rows that are both answered and pushed.

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

std::string StatusWording(const std::string& status);

// The side, the opening or closing and the hedge of the terms, each with its wording: an order's, a deal's and a
// pre-order's rows hold them alike.
template <class Cell>
Fields WithTermsCells(Fields row, const Terms& terms) {
    At(row, Cell::BuySell) = terms.side;
    At(row, Cell::BuySellText) = SideWording(terms.side);
    At(row, Cell::OpenClose) = terms.openClose;
    At(row, Cell::OpenCloseText) = OpenCloseWording(terms.openClose);
    At(row, Cell::Hedge) = terms.hedge;
    At(row, Cell::HedgeText) = HedgeWording(terms.hedge);
    return row;
}

Fields OrderRow(const Order& order);
Fields CombinationOrderRow(const Order& order);
Fields DealRow(const Books& books, const Order& order, int number, int lots, double price);
Fields ConditionRow(const Condition& condition);
Fields ProfitLossRow(const ProfitLoss& profitLoss);

}  // namespace gateway
