#pragma once
// What comes back for the orders that the pages send, directly or through the frame's linked-order service.

#include "bus/calls/linked_orders.h"

class CQueryMainDlg;

// The senders whose results AddOrderResultRoutes shows. The first is also for quick closes and locks.
LinkedOrderSender ChangePriceSender();
LinkedOrderSender ReverseSender();

void AddOrderResultRoutes(CQueryMainDlg& window);

// The number that the server gave the order; empty after a failure.
std::string SentOrderNumber(const LinkedOrderResult& result);
