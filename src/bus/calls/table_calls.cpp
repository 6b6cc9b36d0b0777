#include "bus/calls/table_calls.h"

#include <algorithm>

#include "bus/bus_call.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/reply_reader.h"

namespace {

RowChain FetchRows(const char* command, const ParamTable& items, std::string* error = nullptr) {
    RowBlock* first = nullptr;
    return RowChain(SendBus(kGlobalData, command, items, Into(first), error) ? first : nullptr);
}

// The order windows offer an exchange's first trading code, so the default ones go to the front, in their order.
void MoveDefaultCodesToFront(const RowChain& rows) {
    RowBlock* front = rows.First();
    for (RowBlock& row : rows) {
        if (row[TradingCodeCell::IsDefault] != Flag::kYes) continue;
        if (&row != front) std::swap_ranges(row.Cells(), row.Cells() + row.capacity, front->Cells());
        front = front->next;
    }
}

}  // namespace

RowChain GetTableRecord(std::string_view table, std::initializer_list<CellValue> key) {
    ParamTable items{table};
    for (const auto& [cell, value] : key) {
        if (!items.Add(cell) || !items.AddString(value)) return {};
    }
    return FetchRows("_GetTableRecord", items);
}

RowChain GetTableRecordWithNo(std::string_view table, int index) {
    return FetchRows("_GetTableRecordWithNo", {table, index});
}

RowChain GetOrderRecord(std::string_view number, std::string_view exchange, std::string_view orderingSeat) {
    return GetTableRecord(
        kOrderTable,
        {{OrderCell::Number, number}, {OrderCell::Exchange, exchange}, {OrderCell::OrderingSeat, orderingSeat}});
}

RowChain GetPreOrderRecord(std::string_view number) {
    return GetTableRecord(kPreOrderTable, {{PreOrderCell::Number, number}});
}

RowChain GetContractInfo(std::string_view group, std::string_view contract, std::string_view exchange,
                         std::string* error) {
    return FetchRows("_GetContractInfo", {group, contract, exchange}, error);
}

RowChain GetJYBMInfo(std::string_view exchange) {
    return FetchRows("_GetJYBMInfo", {exchange});
}

bool ModifyTableRecord(std::string_view table, const RowBlock& row, std::initializer_list<BusItem> keyCells) {
    ParamTable items{table, &row};
    for (const BusItem& cell : keyCells) {
        if (!items.Add(cell)) return false;
    }
    return SendBus(kGlobalData, "_ModifyTableRecord", items);
}

bool ModifyOrderRecord(const RowBlock& order) {
    return ModifyTableRecord(kOrderTable, order, {OrderCell::Number, OrderCell::Exchange, OrderCell::OrderingSeat});
}

bool ModifyPositionRecord(const RowBlock& position) {
    return ModifyTableRecord(kPositionTable, position,
                             {PositionCell::Contract, PositionCell::TradingCode, PositionCell::Direction});
}

bool ClearTableRecord(std::string_view table) {
    return SendBus(kGlobalData, "_ClearTableRecord", {table});
}

bool ReplaceTableRecords(std::string_view table, const RowChain& rows, std::string& error) {
    if (SendBus(kGlobalData, "_ReveiveTableQuery", {table, rows.First()}, {}, &error)) return true;
    if (error.empty()) error = "保存查询结果失败！";
    return false;
}

bool ReceiveTableQuery(std::string_view table, int firstField, int cellCount, RequestRecord& record,
                       std::string& error) {
    const ReplyReader reader(record);
    if (reader.HasNoReply(error) || reader.HasFailed(error)) return false;
    RowChain rows;
    if (!reader.GetRows(firstField, cellCount, rows)) {
        error = "保存查询结果失败！";
        return false;
    }
    if (table == kTradingCodeTable) MoveDefaultCodesToFront(rows);
    return ReplaceTableRecords(table, rows, error);
}

bool RegisterTableWatch(std::string_view table, std::string_view module, std::string_view command, int watchId) {
    return SendBus(kGlobalData, "_WatchTabRegiste", {table, module, command, watchId});
}
