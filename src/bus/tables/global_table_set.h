#pragma once

#include <array>
#include <string_view>

#include "bus/layout.h"
#include "bus/quotation/contract_group_set.h"
#include "bus/tables/batch_order_relations.h"
#include "bus/tables/record_table.h"
#include "bus/tables/table_records.h"

using IndexContractTable = RecordTable<IndexContractRecord>;
using ExchangeTable = RecordTable<ExchangeRecord>;
using OrderTypeRuleTable = RecordTable<OrderTypeRule>;
using CombineStrategyTable = RecordTable<CombineStrategyRecord>;
using CombineContractTable = RecordTable<CombineContractRecord>;
using CombinePositionTable = RecordTable<CombinePositionRecord>;
using CombineOrderTable = RecordTable<CombineOrderRecord>;
using TextTriple = std::array<RecordTable<char>, 3>;

// The trading data that every module has at hand. The communication module owns the only one and lends its address;
// modules use it through exchanges.h, combinations.h, batch_order_relations.h and bus/quotation/. Except for the
// batch-order relations it belongs to the host's thread.
struct GlobalTableSet {
    IndexContractTable indexContracts;
    ExchangeTable exchanges;
    OrderTypeRuleTable orderTypeRules;
    CombineStrategyTable combineStrategies;
    CombineContractTable combineContracts;
    CombinePositionTable combinePositions;
    ContractGroupSet contractGroups;
    CombineOrderTable combineOrders;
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
