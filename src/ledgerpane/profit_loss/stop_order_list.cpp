/*
 * Keeps a grid of profit/loss orders in step with their table. Create builds the columns and lists
 * the rows present at that moment; from then on OnTableChange must be fed each event, because rows
 * are tied to the table only by the index in their item data. Insert applies the filter for
 * contract, side and state, while updates refill or remove rows that are already listed. The
 * column table drives both the headings and the cell texts.
 */
#include "ledgerpane/profit_loss/stop_order_list.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/profit_loss_texts.h"
#include "ledgerpane/page/plain_grid.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"

namespace {

using Key = StopOrderKey;
using Cell = ProfitLossCell;

std::string AsItIs(std::string_view text) {
    return std::string(text);
}

// A code without a text shows as an error word, so that the cell does not look merely empty.
std::string CloseMethodName(std::string_view code) {
    const std::string text = PriceModeText(code);
    return text.empty() ? "错误" : text;
}

struct Column {
    Key key;
    const char* title;
    int width;
    GridAlign align;
    Cell cell;
    // Turns the cell's code into the shown text; columns that give none show the cell unchanged.
    std::string (*text)(std::string_view) = AsItIs;
};

constexpr int kCellBytes = 64;
constexpr Column kColumns[] = {
    {Key::Number, "止盈止损单号", 82, GridAlign::Left, Cell::Number},
    {Key::Quantity, "数量", 40, GridAlign::Right, Cell::Quantity},
    {Key::StopLoss, "止损价", 58, GridAlign::Right, Cell::StopLoss},
    {Key::TrailingStop, "浮动止损", 58, GridAlign::Right, Cell::TrailingStop},
    {Key::TakeProfit, "止盈价", 58, GridAlign::Right, Cell::TakeProfit},
    {Key::TriggerPriceType, "触发价格类型", 82, GridAlign::Left, Cell::TriggerPriceType, StopTriggerPriceText},
    {Key::TriggerCount, "触发价格次数", 82, GridAlign::Right, Cell::TriggerCount},
    {Key::CloseMethod, "平仓方式", 74, GridAlign::Left, Cell::CloseMethod, CloseMethodName},
    {Key::CloseOffset, "平仓反向价差", 82, GridAlign::Right, Cell::CloseOffset},
    {Key::State, "状态", 74, GridAlign::Left, Cell::State, ProfitLossStateText},
};

}  // namespace

void StopOrderList::Create(CWnd* parent, UINT id) {
    CreatePlainGrid(*this, std::ssize(kColumns), 0, parent, id);
    // Columns come before rows, since FillRow addresses cells by the keys given here.
    for (const Column& column : kColumns) {
        AddColumn(column.title, kCellBytes, column.align, column.width, 'C', 0, column.key);
    }
    ForEachTableRow(kProfitLossOrderTable, [this](const RowBlock& row, int index) { Insert(row, index); });
}

void StopOrderList::OnTableChange(const TableEvent& event) {
    // The row data are indexes into the table, which mean nothing once it has been emptied.
    if (event.change == TableChange::Cleared) return DeleteAllRows();
    if (event.change == TableChange::Inserted) return Insert(*event.row, event.index);

    // Other kinds of change give -1 and end here, as does an update to an order that is not
    // listed: an update never adds a row.
    const int row = event.change == TableChange::Updated ? FindRowByData(event.index) : -1;
    if (row < 0) return;
    if (IsProfitLossInForce(*event.row)) return FillRow(row, *event.row);
    // The order has been updated to a state that is no longer in force, so it leaves the list.
    DeleteRow(row);
}

// Reads the full record through the row's table index, not the shown texts. Gives nothing for a
// row that does not exist or a record that is not found.
std::optional<StopOrder> StopOrderList::OrderAt(int row) const {
    const RowChain record = HasRow(row) ? GetTableRecordWithNo(kProfitLossOrderTable, GetRowData(row)) : RowChain();
    return record ? std::optional(StopOrder::Of(*record)) : std::nullopt;
}

bool StopOrderList::Lists(std::string_view number) const {
    for (int row = 0; row < GetRowCount(); ++row) {
        if (PeekCellText(row, Key::Number) == number) return true;
    }
    return false;
}

int StopOrderList::LotsInState(std::string_view state) const {
    int lots = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        // The grid holds the state's text, so it is turned back into a code to compare. The State
        // column must therefore keep showing texts that ProfitLossStateCode can read.
        if (ProfitLossStateCode(PeekCellText(row, Key::State)) == state)
            lots += ToInt(PeekCellText(row, Key::Quantity));
    }
    return lots;
}

void StopOrderList::Insert(const RowBlock& profitLoss, int index) {
    // Hedge, seat and trading code are not compared, so this list can hold orders of several
    // positions, and ones that guard opening orders too.
    const bool ofPosition = profitLoss[Cell::Contract] == m_contract && profitLoss[Cell::BuySell] == m_direction;
    if (ofPosition && IsProfitLossInForce(profitLoss)) FillRow(InsertRow(index), profitLoss);
}

void StopOrderList::FillRow(int row, const RowBlock& profitLoss) {
    for (const Column& column : kColumns) SetCellText(row, column.key, column.text(profitLoss[column.cell]));
}
