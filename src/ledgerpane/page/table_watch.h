#pragma once
// The global tables that the pages follow.

#include <functional>
#include <string_view>

#include "bus/cell_block.h"
#include "bus/records/global_tables.h"

enum class TableWatch : std::uint16_t {
    Orders = 0x1001,
    ConditionOrders = 0x1004,
    ProfitLossOrders = 0x1005,
    Deals = 0x2001,
    PreOrders = 0x3001,
    Positions = 0x6003,
};

struct TableEvent {
    TableChange change;
    const RowBlock* row = nullptr;  // never null for Inserted and Updated, always for the others; valid during the call
    int index = -1;                 // of the row in its table
};

inline constexpr char kTableChangedCommand[] = "_WatchTabCallbake";

// Asks the global data to report the changes of all six tables, for as long as the module lives.
void RegisterTableWatches();

void ForEachTableRow(std::string_view table, const std::function<void(const RowBlock& row, int index)>& visit);
