/*
 * Ties the six global tables to their watch numbers, and walks a table row by row.
 */
#include "ledgerpane/page/table_watch.h"

#include "bus/bus_names.h"
#include "bus/calls/table_calls.h"

void RegisterTableWatches() {
    constexpr std::pair<std::string_view, TableWatch> kWatches[] = {
        {kPositionTable, TableWatch::Positions},
        {kOrderTable, TableWatch::Orders},
        {kPreOrderTable, TableWatch::PreOrders},
        {kDealTable, TableWatch::Deals},
        {kConditionOrderTable, TableWatch::ConditionOrders},
        {kProfitLossOrderTable, TableWatch::ProfitLossOrders},
    };
    for (const auto& [table, watch] : kWatches) {
        // The watch number comes back as an item of each change, where PageRoutes reads it to
        // choose the handlers.
        RegisterTableWatch(table, kLedgerpane, kTableChangedCommand, static_cast<int>(watch));
    }
}

// Counts up from 0 and stops at the first index without a record. The chain is released after each
// visit, so the visitor must copy what it keeps.
void ForEachTableRow(std::string_view table, const std::function<void(const RowBlock&, int)>& visit) {
    for (int index = 0; const RowChain row = GetTableRecordWithNo(table, index); ++index) visit(*row, index);
}
