#pragma once
// Reading a row of the profit/loss order table (ProfitLossCell).

#include "bus/cell_block.h"
#include "bus/records/order_texts.h"
#include "bus/records/special_order_records.h"

// The numbers of the condition orders that it has placed; empty for none.
struct ClosingConditions {
    std::string stopLoss;
    std::string takeProfit;
};
ClosingConditions ClosingConditionsOf(const RowBlock& profitLoss);

// Neither level has been reached, and it was not deleted or refused: it can still be changed.
bool IsProfitLossWaiting(const RowBlock& profitLoss);

// Its levels are still spreads from a fill that is yet to come, and not prices.
bool HasSpreadLevels(const RowBlock& profitLoss);

// What closing at that level would gain or lose, in money; empty without the level, and for an order that is void.
std::string EstimateTakeProfit(const RowBlock& profitLoss, int multiplier);
std::string EstimateStopLoss(const RowBlock& profitLoss, int multiplier);

// The opening order, or the position, that it guards.
OrderTerms GuardedTermsOf(const RowBlock& profitLoss);
ProfitLossLevels LevelsOf(const RowBlock& profitLoss);
WinLossModifyRecord WinLossModifyRecordOf(const RowBlock& profitLoss);

// It has been neither deleted nor refused.
bool IsProfitLossInForce(const RowBlock& profitLoss);
