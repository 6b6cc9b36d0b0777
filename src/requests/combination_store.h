// Combination orders and positions live as records in the table set (bus/tables/combinations.h), not in the global
// data. These bring rows of replies and pushes there, on the host's thread.
#pragma once

#include <string>

#include "bus/row_chain.h"
#include "bus/tables/table_records.h"

// From a row of CombinationOrderCell.
CombineOrderRecord ParseCombinationOrderRow(const RowBlock& row);

// What happens to an order that is already stored. Any other is added.
enum class KnownOrder { Keep, Replace };
// Both stop at the first row that cannot be stored.
bool StoreCombinationOrders(const RowChain& rows, KnownOrder known, std::string& error);
// Adds rows of CombinationPositionCell: the subtotals too, but not the total.
bool StoreCombinationPositions(const RowChain& rows, std::string& error);
