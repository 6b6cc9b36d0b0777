#pragma once

// Condition orders, and the profit/loss orders that are carried out through them. Every change is pushed.

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

inline const std::string kPaused = "0", kActive = "1", kDeleted = "d";

// The LessOrEqual price of a condition that waits for a rise.
inline const std::string kNoUpperBound = "99999";

bool IsMet(const Condition& condition);
bool IsWaiting(const Condition& condition);
Condition& AddCondition(Books& books, Condition condition);
void SetConditionState(Books& books, Condition& condition, const std::string& state);

// Sends the orders of the conditions that the instrument's new quote triggers.
void WatchConditions(Books& books, const Instrument& instrument);

// Brings the conditions and profit/loss orders that hang on a changed order up to date.
void FollowOrder(Books& books, const Order& order);

// Replaces the order's conditions according to its levels, or leaves it waiting for its opening order.
void ArmProfitLoss(Books& books, ProfitLoss& profitLoss);
void EndProfitLoss(Books& books, ProfitLoss& profitLoss, const std::string& state);

}  // namespace gateway
