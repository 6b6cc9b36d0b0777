// Profit/loss orders: the server watches a position and closes it at a stop-loss or a take-profit level. See
// request_types.h for what all builders and readers have in common.
#pragma once

#include "bus/codes/trade_codes.h"
#include "requests/request_types.h"

// Stands for the opening order's number in a profit/loss order that was placed on a position.
inline constexpr std::string_view kNoOpeningOrder = "-1";

struct GuardedPosition {
    ItemText exchange;
    ItemText contract;  // only for its currency: the server knows the contract by the next two
    ItemText variety;
    ItemText deliveryMonth;
    ItemText seat;
    ItemText tradingCode;
    ItemText direction;  // the position's own BuySell, not that of the close
    ItemText hedge;
    ItemText quantity;
    ItemText spare;  // passed on unread
    ItemText openAverage;
};

// An opening order, filled or not.
struct GuardedOrder {
    ItemText number;
    ItemText exchange;
    ItemText orderingSeat;
    ItemText contract;
};

int QueryProfitLossOrders(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
// Refills the profit/loss order table, as RefillTable (reply.h) does.
bool ReceiveQueryProfitLossOrders(RequestRecord& record, std::string& error);

int PlaceProfitLossOrder(const ReplyTarget& target, const GuardedPosition& position, const ProfitLossLevels& levels,
                         std::string& error, RequestRoute route = kUrgentRequest);
// Stores the new profit/loss order and returns its row (ProfitLossCell) with Sent. A reply without a readable number
// is unknown: the order may rest on the server all the same.
SendResult<RowChain> ReceivePlaceProfitLossOrder(RequestRecord& record, std::string& error);

// Returns the new row (ProfitLossCell) with Sent, which the caller puts into the table on the host's thread.
SendResult<RowChain> PlaceProfitLossOrderSync(const GuardedOrder& order, const ProfitLossLevels& levels,
                                              std::string& error, RequestRoute route = kUrgentRequest);

int ModifyProfitLossOrder(const ReplyTarget& target, std::string_view number, const ProfitLossLevels& levels,
                          std::string& error, RequestRoute route = kUrgentRequest);
// Stores the changed profit/loss order and returns its row (ProfitLossCell) with Sent.
SendResult<RowChain> ReceiveModifyProfitLossOrder(RequestRecord& record, std::string& error);

int DeleteProfitLossOrder(const ReplyTarget& target, std::string_view number, std::string_view openOrderNumber,
                          std::string& error, RequestRoute route = kRoutineRequest);
// The number of the deleted order with Sent. No table changes. A reply that is lost or names no readable number is
// unknown: the order may be deleted all the same, and `error` ends with the words to check.
SendResult<std::string> ReceiveDeleteProfitLossOrder(RequestRecord& record, std::string& error);
