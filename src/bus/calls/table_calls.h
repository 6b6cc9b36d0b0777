// The tables of the global data. Any thread may read; only the host's thread writes. What is read is a copy that the
// caller owns, and an empty chain when nothing matches.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "bus/records/global_tables.h"
#include "bus/request_record.h"
#include "bus/row_chain.h"

struct CellValue {
    BusItem cell;
    std::string_view value;
};

// The rows that have all these values: GetTableRecord(kOrderTable, {{OrderCell::Number, number}}). The global data
// takes one, three or four of them.
RowChain GetTableRecord(std::string_view table, std::initializer_list<CellValue> key);
// Rows count from 0.
RowChain GetTableRecordWithNo(std::string_view table, int index);

// Order numbers are unique only within an exchange's seat.
RowChain GetOrderRecord(std::string_view number, std::string_view exchange, std::string_view orderingSeat);
RowChain GetPreOrderRecord(std::string_view number);

// An empty key matches every contract. `group` is an exchange code or a variety code.
RowChain GetContractInfo(std::string_view group = {}, std::string_view contract = {}, std::string_view exchange = {},
                         std::string* error = nullptr);
// The account's trading codes at one exchange, or at all.
RowChain GetJYBMInfo(std::string_view exchange = {});

// A copy of the row takes the place of the one that has the same values in the key cells, or is added.
bool ModifyTableRecord(std::string_view table, const RowBlock& row, std::initializer_list<BusItem> keyCells);
bool ModifyOrderRecord(const RowBlock& order);
bool ModifyPositionRecord(const RowBlock& position);

bool ClearTableRecord(std::string_view table);
// Copies of the rows, which may be none, become the table's content.
bool ReplaceTableRecords(std::string_view table, const RowChain& rows, std::string& error);
// The same with the rows of a query's reply. A refusal or a missing reply leaves the table as it was.
bool ReceiveTableQuery(std::string_view table, int firstField, int cellCount, RequestRecord& record,
                       std::string& error);

// From now on every change of the table is sent to the module's command, with the items: TableChange, watch id, the
// row's address (valid during the call) and the row's index.
bool RegisterTableWatch(std::string_view table, std::string_view module, std::string_view command, int watchId);
