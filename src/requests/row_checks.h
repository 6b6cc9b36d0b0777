// Whether a row from the gateway can be believed before it enters a table. A damaged reply or push still splits into
// cells; these say what it lacks, so that no order is listed twice and no fill is counted that cannot have happened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/row_chain.h"

// A whole number above zero, as the gateway writes one: digits only, and small enough to add up.
bool IsPositiveWholeNumber(std::string_view text);
// A price or amount above zero: digits with at most one point.
bool IsPositiveNumber(std::string_view text);

// None when the order row, in the order table's layout, has its identity (number, exchange, seats) and the cells that
// the pages read; otherwise what is wrong, for the log.
std::optional<std::string> FaultOfOrderRow(const RowBlock& order);
// The same for a deal: its identity, its order, and a quantity and price above zero.
std::optional<std::string> FaultOfDealRow(const RowBlock& deal);
// The same for the orders that rest on the server: a profit/loss order and a condition order.
std::optional<std::string> FaultOfProfitLossRow(const RowBlock& order);
std::optional<std::string> FaultOfConditionRow(const RowBlock& order);
