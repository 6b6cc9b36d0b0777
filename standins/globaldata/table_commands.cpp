#include <stdexcept>

#include "bus/cells/bank_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/row_chain.h"
#include "standins/globaldata/commands.h"
#include "standins/globaldata/global_table.h"

namespace {

// An unknown name throws, which fails the call with that text.
GlobalTable& TableNamed(std::string_view name) {
    static struct {
        std::string_view name;
        GlobalTable table;
    } tables[] = {
        {kOrderTable, GlobalTable(kOrderCellCount)},
        {kDealTable, GlobalTable(kDealCellCount)},
        {kPositionTable, GlobalTable(kPositionCellCount)},
        {kPreOrderTable, GlobalTable(kPreOrderCellCount)},
        {kConditionOrderTable, GlobalTable(kConditionCellCount)},
        {kProfitLossOrderTable, GlobalTable(kProfitLossCellCount)},
        {kHistoryDealTable, GlobalTable(kHistoryDealCellCount)},
        {kMoneyHistoryTable, GlobalTable(kHistoryMoneyCellCount)},
        {kContractTable, GlobalTable(kContractCellCount)},
        {kBankAccountTable, GlobalTable(kBankAccountCellCount)},
        {kTradingCodeTable, GlobalTable(kTradingCodeCellCount)},
    };
    for (auto& entry : tables) {
        if (entry.name == name) return entry.table;
    }
    throw std::invalid_argument(Format("数据表不存在：%s！", name));
}

StoredRow CellsOf(const RowBlock& row) {
    StoredRow cells;
    cells.reserve(row.capacity);
    for (int index = 0; index < row.capacity; ++index) cells.emplace_back(row.Text(index));
    return cells;
}

// Gives the caller a fresh chain, which is then the caller's to free.
int HandOut(const BusCall& call, const std::vector<StoredRow>& rows) {
    RowBlock** result = call.ResultAs<RowBlock*>();
    if (!result) return call.Fail(kNoBuffer);
    *result = nullptr;
    if (rows.empty()) return call.Fail("没有符合条件的记录！");

    RowChain chain;
    for (const StoredRow& cells : rows) {
        RowChain row = RowChain::FromCells(cells);
        if (!row) return call.Fail("申请内存失败！");
        chain.Append(std::move(row));
    }
    *result = chain.Detach();
    return 1;
}

// An empty value matches every row.
void Narrow(RowKey& key, auto cell, std::string_view value) {
    if (!value.empty()) key[static_cast<int>(cell)] = value;
}

int AnswerGetRecord(const BusCall& call) {
    if (call.Count() % 2 == 0) return call.Fail("查询条件必须成对给出！");
    RowKey key;
    for (int item = 1; item < call.Count(); item += 2) key[call.Int(item)] = call.Text(item + 1);
    return HandOut(call, TableNamed(call.Text(0)).Find(key));
}

int AnswerGetRecordWithNo(const BusCall& call) {
    return HandOut(call, TableNamed(call.Text(0)).At(call.Int(1)));
}

int AnswerGetContractInfo(const BusCall& call) {
    RowKey key;
    Narrow(key, ContractCell::Code, call.Text(1));
    Narrow(key, ContractCell::Exchange, call.Text(2));
    std::vector<StoredRow> rows = TableNamed(kContractTable).Find(key);
    if (const std::string_view group = call.Text(0); !group.empty()) {
        std::erase_if(rows, [group](const StoredRow& row) {
            return row[static_cast<int>(ContractCell::Exchange)] != group &&
                   row[static_cast<int>(ContractCell::VarietyCode)] != group;
        });
    }
    return HandOut(call, rows);
}

int AnswerGetTradingCodes(const BusCall& call) {
    RowKey key;
    Narrow(key, TradingCodeCell::Exchange, call.Text(0));
    return HandOut(call, TableNamed(kTradingCodeTable).Find(key));
}

int AnswerRefill(const BusCall& call) {
    std::vector<StoredRow> rows;
    for (const RowBlock* row = call.Pointer<RowBlock>(1); row; row = row->next) rows.push_back(CellsOf(*row));
    TableNamed(call.Text(0)).Refill(std::move(rows));
    return 1;
}

// A query without rows ends here, and the window that asked waits for the end of the batch as after any other.
int AnswerClear(const BusCall& call) {
    TableNamed(call.Text(0)).Refill({});
    return 1;
}

int AnswerModify(const BusCall& call) {
    constexpr int kFirstKeyItem = 2;
    const RowBlock* row = call.Pointer<RowBlock>(1);
    if (!row) return call.Fail("记录不能为空！");

    // A deleted condition order comes with its number behind the one key column. That is a value, not a column.
    const int end = call.Text(0) == kConditionOrderTable ? kFirstKeyItem + 1 : call.Count();
    std::vector<int> keyColumns;
    for (int item = kFirstKeyItem; item < end; ++item) {
        // A column that no row has would make any row match.
        if (call.Int(item) < 0 || call.Int(item) >= row->capacity) return call.Fail("关键列不在记录之内！");
        keyColumns.push_back(call.Int(item));
    }
    TableNamed(call.Text(0)).Modify(CellsOf(*row), keyColumns);
    return 1;
}

int AnswerWatch(const BusCall& call) {
    TableNamed(call.Text(0)).Watch({std::string(call.Text(1)), std::string(call.Text(2)), call.Int(3)});
    return 1;
}

}  // namespace

std::span<const Command> TableCommands() {
    static constexpr Command kCommands[] = {
        {"_GetTableRecord", 3, AnswerGetRecord},        {"_GetTableRecordWithNo", 2, AnswerGetRecordWithNo},
        {"_GetContractInfo", 3, AnswerGetContractInfo}, {"_GetJYBMInfo", 1, AnswerGetTradingCodes},
        {"_ReveiveTableQuery", 2, AnswerRefill},        {"_ClearTableRecord", 1, AnswerClear},
        {"_ModifyTableRecord", 3, AnswerModify},        {"_WatchTabRegiste", 4, AnswerWatch},
    };
    return kCommands;
}
