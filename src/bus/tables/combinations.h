// The table set's combination strategies, contracts, positions and orders. Spans and addresses are valid until the
// table is next added to or cleared.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "bus/tables/table_records.h"

bool AddCombineStrategy(const CombineStrategyRecord& record);
const CombineStrategyRecord* FindCombineStrategy(std::string_view exchange, std::string_view kind,
                                                 std::string_view combineType, std::string_view buySell,
                                                 std::string_view openClose);

void ClearCombineContracts();
bool AddCombineContract(const CombineContractRecord& record);
// An empty exchange or kind matches any.
std::optional<CombineContractRecord> FindCombineContract(std::string_view exchange, std::string_view kind,
                                                         std::string_view code);
std::span<const CombineContractRecord> GetCombineContracts();
// The listed combination of that code. Where the broker lists no combinations at all, the code itself gives the kind
// and the two legs, and there is no price tick; a code that does not have both legs is none.
std::optional<CombineContractRecord> LookUpCombination(std::string_view exchange, std::string_view code);

void ClearCombinePositions();
bool AddCombinePosition(const CombinePositionRecord& record);
std::optional<CombinePositionRecord> FindCombinePosition(std::string_view exchange, std::string_view kind,
                                                         std::string_view name, std::string_view tradingCode);
std::span<const CombinePositionRecord> GetCombinePositions();

void ClearCombineOrders();
bool AddCombineOrder(const CombineOrderRecord& record);
// Overwrites the stored order; false when it is not there. An empty table takes it as its first.
bool UpdateCombineOrder(const CombineOrderRecord& record);
std::optional<CombineOrderRecord> FindCombineOrder(std::string_view exchange, std::string_view orderingSeat,
                                                   std::string_view number);
std::span<const CombineOrderRecord> GetCombineOrders();
