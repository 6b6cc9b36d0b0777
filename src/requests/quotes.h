// Quotes from the gateway. See request_types.h for what all builders and readers have in common.
#pragma once

#include <span>

#include "bus/records/quote_record.h"
#include "requests/request_types.h"

// Goes over the quotation connection while a quotation service runs. Hands back the record, which may hold a refusal:
// for a caller that treats "not sent" and "refused" differently. The two after it read such a record.
OwnedRequest QueryQuote(std::string_view exchange, std::string_view contract, std::string& error,
                        int priority = kUrgentRequest.priority);
// One row of QuoteCell.
RowChain ReadQuoteRow(RequestRecord& record, std::string& error);
std::optional<QuoteRecord> ReadQuote(RequestRecord& record, std::string& error);

// QueryQuote and ReadQuoteRow in one.
RowChain QueryQuoteRow(std::string_view exchange, std::string_view contract, std::string& error);
// QueryQuote and ReadQuote in one; a refusal reads "查询合约<contract> 价格失败！".
std::optional<QuoteRecord> QueryContractQuote(std::string_view exchange, std::string_view contract, std::string& error);

// The contract's quote from the quotation cache, else from the gateway; a failure also goes to the hint bar. Only when
// a trading code and a direction are given does it write the last price into that row of the position table.
std::optional<QuoteRecord> UpdatePositionPrice(std::string_view exchange, std::string_view contract, std::string& error,
                                               std::string_view tradingCode = {}, std::string_view direction = {});

// Fills in the last price of each record, whose exchange and contract the caller has set, whatever the length of the
// list. An empty list sends nothing and gives false; after a failure the records are unchanged.
bool QueryGatewayLastPrices(std::span<QuoteRecord> quotes, std::string& error,
                            RequestRoute route = {kRoutineRequest.priority, kQuoteConnection});

// What the quotation library asks to have pushed. The list of contracts is passed on unread.
struct QuoteSubscription {
    ItemText contracts;
    int count = 0;
    bool withDepth = false;
};
int SubscribeQuotes(const ReplyTarget& target, const QuoteSubscription& subscription, std::string& error,
                    RequestRoute route);
bool ReceiveSubscribeQuotes(RequestRecord& record, std::string& error);
bool SubscribeQuotesSync(const QuoteSubscription& subscription, std::string& error, RequestRoute route);
