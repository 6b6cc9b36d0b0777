#pragma once
// Cancelling the orders of a list, with the questions that the trader's settings ask for.

#include "ledgerpane/orders/order_list.h"
#include "ledgerpane/page/page_routes.h"

// By the words that the trader sees. Unknown words count as cancellable: the server decides.
bool LooksCancellable(const RowBlock& order);

// `logText` tells the log where the trader did it.
void CancelOrderInRow(const OrderList& list, int row, std::string_view logText = "撤单。");
void CancelSelectedOrders(const OrderList& list);
void CancelListedOrders(const OrderList& list);
void TellNoOrderToCancel();

// The replies to ReplyKind::CancelOrder and ReplyKind::CancelOrders, whichever page sent the request.
void AddCancelRoutes(PageRoutes& routes);
