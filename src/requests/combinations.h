// Exchange combination orders: a spread of up to four legs, traded as one order. See request_types.h for what all
// builders and readers have in common, and reference_queries.h for the strategies and contracts.
#pragma once

#include "bus/tables/table_records.h"
#include "requests/order_terms.h"

using CombinationLegs = std::array<ItemText, kMaxCombinationLegs>;

struct CombinationTerms {
    ItemText exchange;
    ItemText seat;
    ItemText tradingCode;
    ItemText kind;         // "SP", "SPD" or "SPC"
    CombinationLegs legs;  // contracts; empty beyond the last leg
    ItemText buySell;
    ItemText openClose;
    ItemText quantity;
    ItemText price;  // a spread: zero is a price like any other
    ItemText timeCondition = Validity::kGoodForDay;
    ItemText combineType = CombineType::kCombination;  // what the order input's hedge box holds for a combination
    ItemText hedge = Hedge::kSpeculation;
};

// "a&b", for the confirmation; empty when it is too long to be a combination.
std::string FormatCombinationLegs(const CombinationLegs& legs);

// For a window's thread: asks for confirmation itself when the trader has orders confirmed. A Cancel is a failure; it
// and every other are reported to the host, and the others are also shown in a box.
int SendCombinationOrder(const ReplyTarget& target, const CombinationTerms& order, std::string& error,
                         RequestRoute route = kUrgentRequest);
// Stores the order in the table set and returns its row (CombinationOrderCell) with Sent. Tells the trader and the
// host the outcome, a failure too.
SendResult<RowChain> ReceiveSendCombinationOrder(RequestRecord& record, std::string& error);

int CancelCombinationOrder(const ReplyTarget& target, const OrderRef& order, std::string& error,
                           RequestRoute route = kUrgentRequest);
// Updates the order in the table set and returns its row (CombinationOrderCell) with Sent; a cancel that was taken but
// cannot be stored is Sent without a row.
SendResult<RowChain> ReceiveCancelCombinationOrder(RequestRecord& record, std::string& error);

// The readers refill the table set's combination orders and positions, and return the reply's rows
// (CombinationOrderCell, CombinationPositionCell).
int QueryCombinationOrders(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
std::optional<RowChain> ReceiveQueryCombinationOrders(RequestRecord& record, std::string& error);
int QueryCombinationPositions(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
std::optional<RowChain> ReceiveQueryCombinationPositions(RequestRecord& record, std::string& error);

// As the server wrote them; `available` is the account's available funds.
struct CombinationLots {
    std::string available;
    std::string openable;
    std::string closable;
};
// Does not use the order's openClose, quantity, price and timeCondition.
std::optional<CombinationLots> QueryCombinationLots(const CombinationTerms& order, std::string& error,
                                                    RequestRoute route = kRoutineRequest);
