#pragma once

#include "ledgerpane/page/page_routes.h"

// Tells the trader what became of sending, changing and deleting pre-orders, and has them queried again: the server
// pushes no pre-orders.
void AddPreOrderReplyRoutes(PageRoutes& routes);
