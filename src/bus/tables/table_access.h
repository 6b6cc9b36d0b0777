// What the accessors of the table set's record tables share: each tolerates that there is no table set.
#pragma once

#include <optional>

#include "bus/tables/global_table_set.h"

// Points to one table within GlobalTableSet, such as &GlobalTableSet::exchanges, so that one
// helper serves every record type.
template <class Record>
using TableMember = RecordTable<Record> GlobalTableSet::*;

template <class Record>
std::span<Record> RecordsOf(TableMember<Record> table) {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables ? (tables->*table).Records() : std::span<Record>();
}

// False also when the table cannot grow. A success may move the block, so spans and record
// pointers taken earlier no longer hold.
template <class Record>
bool AddTo(TableMember<Record> table, const Record& record) {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables && (tables->*table).Add(record);
}

template <class Record>
void ClearTable(TableMember<Record> table) {
    if (GlobalTableSet* tables = GetGlobalTableSet()) (tables->*table).Clear();
}

template <class Record>
Record* FindIn(TableMember<Record> table, auto matches) {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables ? (tables->*table).Find(matches) : nullptr;
}

// Copies the record out of its table, so the result outlives a later Add, Remove or Clear.
template <class Record>
std::optional<Record> CopyIfFound(const Record* record) {
    return record ? std::optional(*record) : std::nullopt;
}
