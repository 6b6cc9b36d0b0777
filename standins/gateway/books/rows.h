#pragma once

// The rows that are both answered and pushed.

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

std::string StatusWording(const std::string& status);

Fields OrderRow(const Order& order);
Fields CombinationOrderRow(const Order& order);
Fields DealRow(const Books& books, const Order& order, int number, int lots, double price);
Fields ConditionRow(const Condition& condition);
Fields ProfitLossRow(const ProfitLoss& profitLoss);

}  // namespace gateway
