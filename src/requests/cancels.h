// Cancelling orders, and following them until they are gone. See request_types.h for what all builders have in common.
#pragma once

#include <span>

#include "bus/outcome.h"
#include "requests/order_terms.h"

// Of a row of the order table.
OrderRef OrderRefOf(const RowBlock& order);

int CancelOrder(const ReplyTarget& target, const OrderRef& order, std::string& error,
                RequestRoute route = kUrgentRequest);
// Updates the order in the order table and returns its row (OrderCell) with Sent. A cancel that the gateway took for
// an order that the table lacks is Sent without a row, and `error` says so.
SendResult<RowChain> ReceiveCancelOrder(RequestRecord& record, std::string& error);

// One command for each order; a refusal does not stop the others. An empty list has no request number, so gives 0.
int CancelAllOrders(const ReplyTarget& target, std::span<const OrderRef> orders, std::string& error,
                    RequestRoute route = kUrgentRequest);
// One row with a cell for each order (`used` of them): its success, its refusal or that it is to be checked, in words.
// No table changes. Unknown when no reply came at all.
SendResult<RowChain> ReceiveCancelAllOrders(RequestRecord& record, std::string& error);

// Returns the reply's row (CancelCell) with Sent. No table changes: see CancelledOrderRow.
SendResult<RowChain> CancelOrderSync(const OrderRef& order, std::string& error, RequestRoute route = kUrgentRequest);
// A copy of the order's row in the order table, with the status, lots and time of a cancel reply; none when the table
// lacks the order. It is not stored.
RowChain CancelledOrderRow(const RowBlock& cancelReply);

struct OrderState {
    std::string status;  // an OrderStatus
    std::string statusText;
    int dealtQuantity = 0;
    int remainingQuantity = 0;
};
std::optional<OrderState> QueryOrderState(std::string_view number, std::string_view exchange,
                                          std::string_view orderingSeat, std::string& error,
                                          RequestRoute route = kRoutineRequest);

// Copies of the order table's rows for one side of a contract, in any status: the opening orders for
// OpenClose::kOpen, and all closing orders for any other code. Sends no request.
RowChain FindOrderRows(std::string_view exchange, std::string_view contract, std::string_view buySell,
                       std::string_view openClose);
