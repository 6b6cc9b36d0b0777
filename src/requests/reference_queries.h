// Reference data: exchanges, contracts, rates and the server's clock. All of these wait for their reply; see
// request_types.h for what they have in common.
#pragma once

#include "requests/reply.h"
#include "requests/request_types.h"

// These hand back the record, which may hold a refusal. Each is a list of the cells named, to be read with
// ReadReplyRows(*record, ListLayout(k...CellCount), error), or posted to a global table with ReceiveTableQuery.
OwnedRequest QueryExchangeNames(std::string& error, RequestRoute route = kUrgentRequest);    // ExchangeNameCell
OwnedRequest QueryExchangeDetails(std::string& error, RequestRoute route = kUrgentRequest);  // ExchangeCell
OwnedRequest QueryCommodityIndex(std::string& error, RequestRoute route = kUrgentRequest);   // IndexContractCell
OwnedRequest QueryTradingCodes(std::string& error, RequestRoute route = kUrgentRequest);     // TradingCodeCell
OwnedRequest QueryContracts(std::string& error, RequestRoute route = kUrgentRequest);        // ContractCell
OwnedRequest QueryOrderTypes(std::string& error, RequestRoute route = kUrgentRequest);       // OrderTypeCell
// CombinationStrategyCell, and CombinationContractCell.
OwnedRequest QueryCombinationStrategies(std::string& error, RequestRoute route = kUrgentRequest);
OwnedRequest QueryCombinationContracts(std::string& error, RequestRoute route = kUrgentRequest);
// SeatCell; the empty seat asks for all.
OwnedRequest QuerySeatInfo(std::string_view seat, std::string& error, RequestRoute route = kUrgentRequest);
OwnedRequest QuerySeatTimeOffset(std::string_view seat, std::string& error, RequestRoute route = kUrgentRequest);

struct TradeParamQuery {
    ItemText kind;
    ItemText seat;  // empty for all
    ItemText name;
    ItemText option;
};
// Asks for the SessionState of every seat.
inline const TradeParamQuery kSessionStatesQuery{"2", "", "STATUS", "0"};
// Rows of TradeParamCell.
std::optional<RowChain> QueryTradeSettleParams(const TradeParamQuery& query, std::string& error,
                                               RequestRoute route = kUrgentRequest);

struct SystemDate {
    std::string tradingDate;  // YYYYMMDD, as is the next
    std::string calendarDate;
    std::string time;  // HH:MM:SS
};
std::optional<SystemDate> QuerySystemDate(std::string& error, RequestRoute route = kUrgentRequest);

// Rows of FeeRateExCell, one for each hedge code. An older server refuses it and knows only QueryFeeRates.
std::optional<RowChain> QueryFeeRatesEx(std::string_view exchange, std::string_view seat, std::string_view contract,
                                        std::string& error, RequestRoute route = kUrgentRequest);
// One row of FeeRateCell.
RowChain QueryFeeRates(std::string_view exchange, std::string_view seat, std::string_view contract, std::string& error,
                       RequestRoute route = kUrgentRequest);
