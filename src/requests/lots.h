// How many lots can be opened and closed. See request_types.h for what all builders and readers have in common.
//
// "Buy" and "sell" are the order's side: a buy closes a sell position. The lots closable today are part of the closable
// lots. `available` is the account's available funds.
#pragma once

#include "requests/order_terms.h"

struct LotsQuery {
    ItemText exchange;
    ItemText seat;
    ItemText tradingCode;
    ItemText contract;
    ItemText buySell;  // not sent by the queries for both sides
    ItemText hedge;
    ItemText price;  // at which the openable lots are worked out
};
LotsQuery LotsQueryOf(const OrderTerms& order);

struct CloseLots {
    std::string available;
    int closable = 0;
    int closableToday = 0;
};
std::optional<CloseLots> QueryCloseLots(const LotsQuery& query, std::string& error,
                                        RequestRoute route = kRoutineRequest);

// Everything for both sides, as the server wrote it. The first six repeat the query, so that a late reply can be told
// from a current one.
struct BuySellTradeLots {
    std::string exchange;
    std::string seat;
    std::string tradingCode;
    std::string contract;
    std::string hedge;
    std::string price;

    std::string available;
    std::string openable;
    std::string buyOpenable;
    std::string sellOpenable;
    std::string buyClosable;
    std::string buyClosableToday;
    std::string sellClosable;
    std::string sellClosableToday;
};
int QueryBuySellTradeLots(const ReplyTarget& target, const LotsQuery& query, std::string& error,
                          RequestRoute route = kRoutineRequest);
std::optional<BuySellTradeLots> ReceiveQueryBuySellTradeLots(RequestRecord& record, std::string& error);

// Everything for one side, as the server wrote it.
struct OpenCloseLots {
    std::string exchange;
    std::string seat;
    std::string tradingCode;

    std::string available;
    std::string closable;
    std::string closableToday;
    std::string openable;
};
int QueryOpenCloseLots(const ReplyTarget& target, const LotsQuery& query, std::string& error,
                       RequestRoute route = kRoutineRequest);
std::optional<OpenCloseLots> ReceiveQueryOpenCloseLots(RequestRecord& record, std::string& error);

// The two halves of QueryBuySellTradeLots. Their readers return one row: of OpenLotsCell, and of BuySellCloseLotsCell.
int QueryBuySellOpenLots(const ReplyTarget& target, const LotsQuery& query, std::string& error,
                         RequestRoute route = kRoutineRequest);
RowChain ReceiveQueryBuySellOpenLots(RequestRecord& record, std::string& error);
int QueryBuySellCloseLots(const ReplyTarget& target, const LotsQuery& query, std::string& error,
                          RequestRoute route = kRoutineRequest);
RowChain ReceiveQueryBuySellCloseLots(RequestRecord& record, std::string& error);
