#include "requests/sent_order_row.h"

#include "bus/bus_call.h"
#include "bus/cells/order_cells.h"

namespace {

constexpr int Index(auto cell) {
    return static_cast<int>(cell);
}

// How much later the cells around the ordering seat lie in the order table.
constexpr int kTailShift = Index(OrderCell::OrderingSeat) - Index(SentOrderCell::OrderingSeat);

// Moves `count` cells towards the end of the row, over what was there, and leaves their old places empty.
void ShiftCells(RowBlock& row, int first, int count, int distance) {
    for (int cell = first + count - 1; cell >= first; --cell) {
        row.SetText(cell + distance, row.Text(cell));
        row.SetText(cell, "");
    }
}

void PutNumberAfterExchange(RowBlock& row) {
    const std::string number(row[SentOrderCell::Number]);
    row.Set(OrderCell::Exchange, row[SentOrderCell::Exchange]);
    row.Set(OrderCell::ExchangeName, row[SentOrderCell::ExchangeName]);
    row.Set(OrderCell::Number, number);
}

}  // namespace

void ArrangeAsyncOrderRow(RowBlock& row) {
    constexpr int kFirst = Index(SentOrderCell::OrderingSeat) - 1;
    PutNumberAfterExchange(row);
    ShiftCells(row, kFirst, Index(SentOrderCell::StopPrice) - kFirst + 1, kTailShift);
}

void ArrangeSyncOrderRow(RowBlock& row) {
    constexpr int kTailCells = 9, kLastCells = 3;
    PutNumberAfterExchange(row);
    ShiftCells(row, Index(SentOrderCell::MinQuantity) - kLastCells + 1, kLastCells,
               Index(OrderCell::MinQuantity) - Index(SentOrderCell::MinQuantity));
    ShiftCells(row, Index(SentOrderCell::OrderingSeat), kTailCells, kTailShift);
}

void ArrangeSentPreOrderRow(RowBlock& row) {
    constexpr int kFirst = Index(SentOrderCell::OrderingSeat);
    PutNumberAfterExchange(row);
    ShiftCells(row, kFirst, Index(SentOrderCell::Remark) - kFirst + 1, kTailShift);
}

void RequestFundsRefresh() {
    SendBus(kLedgerpane, "_IDF_LedgerpaneAccountRefreshFund", {"1"});  // also from the threads that send orders
}
