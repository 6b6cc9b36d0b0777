#pragma once

#include <array>
#include <string_view>

#include "bus/layout.h"
#include "bus/quotation/contract_group_set.h"
#include "bus/tables/batch_order_relations.h"
#include "bus/tables/record_table.h"
#include "bus/tables/table_records.h"

using TextTriple = std::array<RecordTable<char>, 3>;

// The trading data that every module has at hand. The communication module owns the only one and lends its address;
// modules use it through exchanges.h, combinations.h, batch_order_relations.h and bus/quotation/. Except for the
// batch-order relations it belongs to the host's thread.
struct GlobalTableSet {
    RecordTable<IndexContractRecord> indexContracts;
    RecordTable<ExchangeRecord> exchanges;
    RecordTable<OrderTypeRule> orderTypeRules;
    RecordTable<CombineStrategyRecord> combineStrategies;
    RecordTable<CombineContractRecord> combineContracts;
    RecordTable<CombinePositionRecord> combinePositions;
    ContractGroupSet contractGroups;
    RecordTable<CombineOrderRecord> combineOrders;
    BatchOrderRelationStore batchOrderRelations;
    QueryOnceFlags queryOnceFlags;
    TextTriple textTriple;
};
static_assert(!kIs32Bit || (sizeof(GlobalTableSet) == 644 && sizeof(ContractGroupSet) == 296));
static_assert(!kIs32Bit || sizeof(BatchOrderRelationStore) == 304);

// Null while the communication module is not there; every accessor then finds and changes nothing.
GlobalTableSet* GetGlobalTableSet();

ContractGroupSet* GetTableSetGroups();
QueryOnceFlags* GetQueryOnceFlags();

bool TextTripleEquals(std::string_view first, std::string_view second, std::string_view third);
void SetTextTriple(std::string_view first, std::string_view second, std::string_view third);
void ClearTextTriple();
