// Pre-orders: orders that the server keeps until the trader sends or deletes them. See request_types.h for what all
// builders and readers have in common.
#pragma once

#include <span>

#include "requests/order_terms.h"

int QueryPreOrders(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
// Refills the pre-order table, as RefillTable (reply.h) does.
bool ReceiveQueryPreOrders(RequestRecord& record, std::string& error);

int PlacePreOrder(const ReplyTarget& target, const OrderTerms& order, std::string& error,
                  RequestRoute route = kUrgentRequest);
// Stores the new pre-order and returns its row (PreOrderCell). The outcome, a failure too, goes to the hint bar.
RowChain ReceivePlacePreOrder(RequestRecord& record, std::string& error);

int ModifyPreOrder(const ReplyTarget& target, std::string_view number, const OrderTerms& order, std::string& error,
                   RequestRoute route = kUrgentRequest);
// Shows a success in a box. This and the readers after it leave the pre-order table alone: query it again.
bool ReceiveModifyPreOrder(RequestRecord& record, std::string& error);

int DeletePreOrder(const ReplyTarget& target, std::string_view number, std::string& error,
                   RequestRoute route = kUrgentRequest);
// The number of the deleted pre-order with Sent. A reply that is lost or cannot be read is unknown: the pre-order may
// be deleted all the same, and `error` ends with the words to check.
SendResult<std::string> ReceiveDeletePreOrder(RequestRecord& record, std::string& error);

// One command for each number; a refusal does not stop the others. An empty list has no request number, so gives 0.
int DeletePreOrders(const ReplyTarget& target, std::span<const std::string> numbers, std::string& error,
                    RequestRoute route = kUrgentRequest);
// One row with a cell for each pre-order (`used` of them): its success, its refusal or the words to check it, with
// Unknown when any is to be checked. A reply that is lost altogether is unknown for them all, with no row.
SendResult<RowChain> ReceiveDeletePreOrders(RequestRecord& record, std::string& error);

struct PreOrderToSend {
    ItemText number;
    ItemText price;  // zero for "at market", which may ask the trader: see PriceForMarketOrder
    ItemText quantity;
};
struct SentPreOrder {
    std::string preOrderNumber;
    std::string orderNumber;
};
int SendPreOrder(const ReplyTarget& target, const PreOrderToSend& preOrder, std::string& error,
                 RequestRoute route = kUrgentRequest);
// Puts the new order into the order table and has the funds refreshed. Unknown when the reply is lost or unreadable.
SendResult<SentPreOrder> ReceiveSendPreOrder(RequestRecord& record, std::string& error);

// One command for each pre-order. A market pre-order that gets no price is left out; one that the pre-order table
// lacks fails the whole request. After a refusal `continuation` decides, on the connection's thread, whether the rest
// is sent; without one it is.
int SendAllPreOrders(const ReplyTarget& target, std::span<const PreOrderToSend> preOrders,
                     ContinuationCallback continuation, std::string& error, RequestRoute route = kUrgentRequest);
// One row with a cell for each pre-order and a last one with the totals (`used` in all). No table changes. Unknown,
// with the row, when a piece got no readable answer: its cell says to check it.
SendResult<RowChain> ReceiveSendAllPreOrders(RequestRecord& record, std::string& error);
