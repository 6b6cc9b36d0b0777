/*
 * Fills and filters the grid of condition orders from the shared condition table. The base class
 * passes in table rows: Admits decides whether a row is shown, and FillRow writes its cells. To
 * hide orders placed by profit/loss orders, the list keeps a set of their numbers, built on first
 * use and dropped by OnProfitLossChange.
 */
#include "ledgerpane/conditions/condition_list.h"

#include "bus/cells/condition_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/conditions/condition_row.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"

namespace {

using Key = ConditionKey;
using Cell = ConditionCell;

// Columns whose cells are shown as they are; those that need a code text or a price format are
// written one by one in FillRow.
constexpr std::pair<Key, Cell> kTextColumns[] = {
    {Key::Number, Cell::Number},           {Key::OrderNumber, Cell::OrderNumber},
    {Key::Contract, Cell::Contract},       {Key::Quantity, Cell::Quantity},
    {Key::PlacedTime, Cell::PlacedTime},   {Key::TriggerTime, Cell::TriggerTime},
    {Key::Exchange, Cell::Exchange},       {Key::Seat, Cell::Seat},
    {Key::TradingCode, Cell::TradingCode}, {Key::TriggerCount, Cell::TriggerCount},
};

}  // namespace

void ConditionList::SetFilter(ConditionFilter filter) {
    m_filter = filter;
    // Admits reads m_filter, so the new filter must be stored before the rows are rebuilt.
    Rebuild();
}

bool ConditionList::Admits(const RowBlock& condition) const {
    if (!m_filter.showFinished && IsConditionFinished(condition)) return false;
    // The number is looked up only when the filter asks for it, so without that filter the
    // profit/loss table is not walked.
    return !m_filter.hideProfitLoss || !BelongsToProfitLoss(condition[Cell::Number]);
}

bool ConditionList::BelongsToProfitLoss(std::string_view number) const {
    // An empty optional means not read yet, which differs from a set that was read and came out
    // empty.
    if (!m_profitLossConditions) {
        auto& numbers = m_profitLossConditions.emplace();
        ForEachTableRow(kProfitLossOrderTable, [&numbers](const RowBlock& profitLoss, int) {
            const ClosingConditions closing = ClosingConditionsOf(profitLoss);
            numbers.insert({closing.stopLoss, closing.takeProfit});
        });
    }
    // The set can hold an empty number from a profit/loss order that lacks one of its two
    // conditions, so an empty number must not count as a match.
    return !number.empty() && m_profitLossConditions->contains(number);
}

void ConditionList::FillRow(int row, const RowBlock& condition) {
    const double tick = GetPriceTick(condition[Cell::Contract]);
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, condition[cell]);
    SetCellText(row, Key::State, ConditionStateText(condition));
    SetCellText(row, Key::OrderStatus, OrderStatusText(condition[Cell::OrderStatus]));
    SetCellText(row, Key::BuySell, BuySellText(condition[Cell::BuySell]));
    SetCellText(row, Key::OpenClose, OpenCloseText(condition[Cell::OpenClose]));
    SetCellText(row, Key::Hedge, HedgeText(condition[Cell::Hedge]));
    SetCellText(row, Key::Price, FormatPrice(condition.Double(Cell::Price), tick));
    SetCellText(row, Key::Trigger, ConditionTriggerText(condition, tick));
    SetCellText(row, Key::WatchedPrice, WatchedPriceText(condition[Cell::WatchedPrice]));
    SetCellText(row, Key::Currency, GetContractCurrencyName(condition[Cell::Exchange], condition[Cell::Contract]));
}

void ConditionList::OnInserted(const RowBlock& condition, int index) {
    TableList::OnInserted(condition, index);
    // No scrolling during a refill, which would move the list for each row. The lookup finds
    // nothing when the filter kept the new row out, and the view then stays where it is.
    if (!IsRefilling() && FindRowByData(index) >= 0) ScrollRowIntoView(GetRowCount() - 1);
}

void ConditionList::OnUpdated(const RowBlock& condition, int index) {
    TableList::OnUpdated(condition, index);
    ScrollRowIntoView(FindRowByData(index));
}
