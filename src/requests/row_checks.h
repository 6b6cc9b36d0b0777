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
// A sum of money or a fraction of either sign: digits with at most one point, and few enough to keep their value.
bool IsAmount(std::string_view text);

// None when the order row, in the order table's layout, has its identity (number, exchange, seats) and the cells that
// the pages read, each number as a whole; otherwise what is wrong, for the log.
std::optional<std::string> FaultOfOrderRow(const RowBlock& order);
// The same for a deal: its identity, its order, and a quantity and price above zero.
std::optional<std::string> FaultOfDealRow(const RowBlock& deal);
// The same for the orders that rest on the server: a profit/loss order and a condition order.
std::optional<std::string> FaultOfProfitLossRow(const RowBlock& order);
std::optional<std::string> FaultOfConditionRow(const RowBlock& order);
// What a delete brings back: the number of the order that it deleted.
std::optional<std::string> FaultOfDeletedNumber(const RowBlock& reply);
// A combination order as a send, a list or a push brings it: its number, and its counts and prices as numbers.
std::optional<std::string> FaultOfCombinationOrderRow(const RowBlock& order);
// A combination position, or a subtotal: its counts, prices and margins as numbers.
std::optional<std::string> FaultOfCombinationPositionRow(const RowBlock& position);
// The result of a transfer: the account that it is for, the one logged in, and its serial number.
std::optional<std::string> FaultOfTransferResult(const RowBlock& result);
// The order that a cancel's yes names must be the one that was to be cancelled: a yes for another says nothing of it.
std::optional<std::string> FaultOfCancelledNumber(std::string_view replied, std::string_view cancelled);
// A cancel's yes: that number, the order's exchange and seat, and its new status.
std::optional<std::string> FaultOfCancelReply(const RowBlock& reply, std::string_view cancelledNumber);

// The rows of the lists that the queries bring, each in its table's layout. A total row is no deal and passes. A
// contract that the contract list lacks is no damage: see UnknownContractOfDeal.
std::optional<std::string> FaultOfListedDeal(const RowBlock& deal);
// A position has a contract, a side and counts of lots; a subtotal row only its counts.
std::optional<std::string> FaultOfPositionRow(const RowBlock& position);
// A listed condition or profit/loss order also has its side, its state, its lots and a contract.
std::optional<std::string> FaultOfListedConditionOrder(const RowBlock& order);
std::optional<std::string> FaultOfListedProfitLossOrder(const RowBlock& order);
// What makes a row the only one of its kind in its list, worded for the trader: a list that holds one twice is damaged.
// None for a row that names nothing, such as a subtotal.
std::optional<std::string> KeyOfOrderRow(const RowBlock& order);
std::optional<std::string> KeyOfDealRow(const RowBlock& deal);
std::optional<std::string> KeyOfPositionRow(const RowBlock& position);
std::optional<std::string> KeyOfConditionRow(const RowBlock& order);
std::optional<std::string> KeyOfProfitLossRow(const RowBlock& order);
std::optional<std::string> KeyOfPreOrderRow(const RowBlock& order);
std::optional<std::string> KeyOfContractRow(const RowBlock& contract);

// A contract of a list's row that the contract list lacks: no damage, the row is shown, but the trader is told.
std::optional<std::string> UnknownContractOfDeal(const RowBlock& deal);
std::optional<std::string> UnknownContractOfPosition(const RowBlock& position);
std::optional<std::string> UnknownContractOfConditionOrder(const RowBlock& order);
std::optional<std::string> UnknownContractOfProfitLossOrder(const RowBlock& order);

// A contract as the contract list gives it: its code.
std::optional<std::string> FaultOfContractRow(const RowBlock& contract);

// A transfer record and a booked withdrawal: a serial number and an amount above zero.
std::optional<std::string> FaultOfTransferRecord(const RowBlock& record);
std::optional<std::string> FaultOfBookedWithdrawal(const RowBlock& booking);
