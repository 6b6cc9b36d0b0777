// Settlement and delivery statements. All of these wait for their reply; see request_types.h.
#pragma once

#include "requests/reply.h"
#include "requests/request_types.h"

enum class StatementKind { Daily = 1, Monthly = 2 };

// `period` is YYYYMMDD or YYYYMM. Each line of the statement is a row of one cell.
std::optional<RowChain> QuerySettlementStatement(std::string_view period, StatementKind kind, std::string& error,
                                                 RequestRoute route = kUrgentRequest);

bool ConfirmSettlementStatement(std::string& error, RequestRoute route = kUrgentRequest);

// Hands back the record, which may hold a refusal.
OwnedRequest QueryDeliveryStatement(const DateRange& days, std::string& error, RequestRoute route = kUrgentRequest);
