#pragma once
// Reading a row of the condition order table (ConditionCell).

#include "bus/cell_block.h"
#include "bus/records/special_order_records.h"

std::string ConditionStateText(const RowBlock& condition);
// ">=3500" or "<=3500", with the tick's decimals.
std::string ConditionTriggerText(const RowBlock& condition, double tick);
std::string WatchedPriceText(std::string_view code);

// Active or paused: it can still be changed.
bool IsConditionWaiting(const RowBlock& condition);
// Deleted, or its order was sent without a fault.
bool IsConditionFinished(const RowBlock& condition);

ConditionModifyRecord ConditionModifyRecordOf(const RowBlock& condition);
