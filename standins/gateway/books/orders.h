#pragma once

// The life of an order. Every change is pushed.

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

// Checks the order, numbers it and fills what the quote allows.
Order& EnterOrder(Books& books, const Terms& terms, const OrderOptions& options);
void MatchRestingOrders(Books& books, const Instrument& instrument);

// These refuse an order that no longer rests.
void FillOrder(Books& books, Order& order, int lots, double price);
void CancelOrder(Books& books, Order& order);
void RejectOrder(Books& books, Order& order, const std::string& message);

}  // namespace gateway
