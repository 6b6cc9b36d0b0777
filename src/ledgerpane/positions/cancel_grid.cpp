/*
 * Fills one row of the cancellable order list from an order's cells. Texts that need no work are
 * copied through a table of column and cell pairs, while the status, the two prices and the
 * currency get their own lines in FillRow.
 */
#include "ledgerpane/positions/cancel_grid.h"

#include "bus/cells/order_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"

namespace {

using Key = CancellableKey;

// A new CancellableKey needs a pair here or a line of its own in FillRow, or this class leaves its
// cell without text.
constexpr std::pair<Key, OrderCell> kTextColumns[] = {
    {Key::Number, OrderCell::Number},
    {Key::Contract, OrderCell::Contract},
    {Key::BuySell, OrderCell::BuySellText},
    {Key::OpenClose, OrderCell::OpenCloseText},
    {Key::Quantity, OrderCell::Quantity},
    {Key::DealtQuantity, OrderCell::DealtQuantity},
    {Key::TradingCode, OrderCell::TradingCode},
    {Key::ExchangeName, OrderCell::ExchangeName},
    {Key::Seat, OrderCell::Seat},
    {Key::Hedge, OrderCell::HedgeText},
    {Key::OrderingSeat, OrderCell::OrderingSeat},
};

}  // namespace

void CPositionCancelGrid::FillRow(int row, const RowBlock& order) {
    const std::string_view contract = order[OrderCell::Contract];
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, order[cell]);
    SetStatusCell(row, Key::Status, order[OrderCell::StatusText], order[OrderCell::Status]);
    SetCellText(row, Key::Price, FormatPriceByTick(contract, order[OrderCell::Price]));
    SetCellText(row, Key::DealPrice, FormatPriceByTick(contract, order[OrderCell::DealPrice]));
    SetCellText(row, Key::Currency, GetContractCurrencyName(order[OrderCell::Exchange], contract));
}
