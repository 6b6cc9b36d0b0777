/*
 * Turns one record of the profit/loss order table into the texts of one grid row. Columns fall
 * into three groups: cells copied as they are, prices formatted by the contract's tick, and texts
 * worked out one by one from codes, estimates or the contract. The first two groups are driven by
 * key/cell tables that FillRow loops over, so a plain column is added by a table entry alone.
 */
#include "ledgerpane/profit_loss/profit_loss_list.h"

#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/profit_loss_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"

namespace {

using Key = ProfitLossKey;
using Cell = ProfitLossCell;

// Cells shown exactly as the record holds them. Codes that need words are left out and translated
// in FillRow.
constexpr std::pair<Key, Cell> kTextColumns[] = {
    {Key::Number, Cell::Number},
    {Key::OpenOrderNumber, Cell::OpenOrderNumber},
    {Key::ConditionNumbers, Cell::ConditionNumbers},
    {Key::Contract, Cell::Contract},
    {Key::Quantity, Cell::Quantity},
    {Key::PriceBase, Cell::PriceBase},
    {Key::TradingCode, Cell::TradingCode},
    {Key::Exchange, Cell::Exchange},
    {Key::Seat, Cell::Seat},
    {Key::TriggerCount, Cell::TriggerCount},
};

// Levels and offsets alike go through the contract's tick format, so they line up with its quoted
// prices.
constexpr std::pair<Key, Cell> kPriceColumns[] = {
    {Key::Price, Cell::Price},
    {Key::TakeProfit, Cell::TakeProfit},
    {Key::StopLoss, Cell::StopLoss},
    {Key::CloseOffset, Cell::CloseOffset},
    {Key::TrailingStop, Cell::TrailingStop},
};

}  // namespace

void ProfitLossList::FillRow(int row, const RowBlock& profitLoss) {
    const std::string_view contract = profitLoss[Cell::Contract];
    // Looked up once, since both estimates need it. When it is not positive the estimates come
    // back empty and the rest of the row is still filled.
    const int multiplier = GetContractMultiplier(contract);
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, profitLoss[cell]);
    for (const auto& [key, cell] : kPriceColumns) SetCellText(row, key, FormatPriceByTick(contract, profitLoss[cell]));
    SetCellText(row, Key::State, ProfitLossStateText(profitLoss[Cell::State]));
    SetCellText(row, Key::BuySell, BuySellText(profitLoss[Cell::BuySell]));
    SetCellText(row, Key::TakeProfitEstimate, EstimateTakeProfit(profitLoss, multiplier));
    SetCellText(row, Key::StopLossEstimate, EstimateStopLoss(profitLoss, multiplier));
    SetCellText(row, Key::TriggerPriceType, StopTriggerPriceText(profitLoss[Cell::TriggerPriceType]));
    SetCellText(row, Key::CloseMethod, PriceModeText(profitLoss[Cell::CloseMethod]));
    SetCellText(row, Key::Hedge, HedgeText(profitLoss[Cell::Hedge]));
    SetCellText(row, Key::Currency, GetContractCurrencyName("", contract));
}
