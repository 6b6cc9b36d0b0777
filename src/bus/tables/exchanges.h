// The table set's exchanges, the order types that they take, and their index contracts. Spans and addresses are valid
// until the table is next added to.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bus/tables/table_records.h"

bool AddIndexContract(const IndexContractRecord& record);
std::span<const IndexContractRecord> GetIndexContracts();

bool AddExchange(const ExchangeRecord& record);
std::span<const ExchangeRecord> GetExchanges();

// Empty for an unknown exchange.
std::string GetExchangeName(std::string_view exchange);
std::string GetExchangeShortName(std::string_view exchange);

// The mark says that the exchange has combinations.
std::span<const ExchangeRecord> ClearExchangeMarks();
void MarkExchange(std::string_view exchange);
bool GetExchangeMark(std::string_view exchange);

// Both are false for an unknown seat.
bool IsMarketOrderSupported(std::string_view exchange, std::string_view seat);
// Whether the exchange tells closing today's lots from closing older ones.
bool GetExchangeFlagC(std::string_view exchange, std::string_view seat);

// Whether the seat is linked to its exchange; with the empty seat, whether all are. An unknown seat counts as linked.
bool GetExchangeFlagE(std::string_view seat);

bool AddOrderTypeRule(const OrderTypeRule& rule);

// The distinct codes in rule order, one character each.
std::string ListOrderPriceTypes(std::string_view exchange, std::string_view productKind);
std::string ListTimeConditions(std::string_view exchange, std::string_view productKind, char priceType);

// Fill-and-kill for a market order where the exchange takes that, else good for the day.
std::string_view GetDefaultTimeCondition(std::string_view exchange, std::string_view productKind, char priceType);
