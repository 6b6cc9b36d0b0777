/*
 * Fills the grid with the orders, either one row each or one row for each group from
 * OpenTriggerList::Summary. AppendOrder writes the columns that both views share, ShowDetails adds
 * the others, and HideDetailColumns shows or hides those others to suit the view. The row data
 * ties a row to its order by number.
 */
#include "ledgerpane/open_trigger/open_trigger_grid.h"

#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"

namespace {

using Key = TriggerKey;

// What differs between the orders of one group, or is not summed, has no place in a summary row.
// ShowDetails fills exactly these columns itself, so a new detail column has to be added in both
// places.
constexpr Key kDetailColumns[] = {Key::Number,      Key::OrderNumber,  Key::Status, Key::Price,
                                  Key::TradingCode, Key::ExchangeName, Key::Seat};

}  // namespace

void OpenTriggerGrid::ShowDetails(const OpenTriggerList& list, bool unsentOnly) {
    // Taken before the refill, as the order may end up in another row or in none. The number finds
    // it again at the end.
    const int cursorNumber = GetRowData(GetCursorRow());
    BeginRefill();
    HideDetailColumns(false);
    for (const OpenTriggerRecord& order : list.records) {
        // Stricter than the summary: failed orders are dropped here as well.
        if (unsentOnly && !order.IsUnsent()) continue;
        const int row = AppendOrder(order);
        SetCellText(row, Key::Number, FieldText(order.number));
        SetCellText(row, Key::OrderNumber, FieldText(order.orderNumber));
        SetCellText(row, Key::Status, FieldText(order.status));
        SetCellText(row, Key::Price, FormatPriceByTick(FieldText(order.contract), FieldText(order.price)));
        SetCellText(row, Key::TradingCode, FieldText(order.tradingCode));
        SetCellText(row, Key::ExchangeName, FieldText(order.exchangeName));
        SetCellText(row, Key::Seat, FieldText(order.seat));
    }
    EndRefill();
    SelectRow(FindRowByData(cursorNumber));
}

void OpenTriggerGrid::ShowSummary(const OpenTriggerList& list, bool unsentOnly) {
    DeleteAllRows();
    HideDetailColumns(true);
    // A summary row carries the number of the first order in its group, because Summary starts a
    // group as a copy of it.
    for (const OpenTriggerRecord& group : list.Summary(unsentOnly)) AppendOrder(group);
    SortKeepingSelection();
}

void OpenTriggerGrid::HideDetailColumns(bool hidden) {
    for (const Key key : kDetailColumns) {
        // The trader's layout may lack the column, so HasColumn is asked before the index is used
        // on the settings.
        const int column = GetColumnIndex(key);
        // Only a real change, since each resets the trader's sorting and scrolling.
        if (HasColumn(column) && (m_settings.columns[column].hidden != 0) != hidden) SetColumnHidden(column, hidden);
    }
}

// With the columns that both views have. The item data is the order's number.
int OpenTriggerGrid::AppendOrder(const OpenTriggerRecord& order) {
    const OrderTerms terms = order.Terms();
    const int row = AppendRow(ToInt(FieldText(order.number)));
    SetCellText(row, Key::Contract, terms.contract);
    SetCellText(row, Key::Quantity, terms.quantity);
    // The record holds codes; the trader sees their texts.
    SetCellText(row, Key::BuySell, BuySellText(terms.buySell));
    SetCellText(row, Key::OpenClose, OpenCloseText(terms.openClose));
    SetCellText(row, Key::Hedge, HedgeText(terms.hedge));
    SetCellText(row, Key::Currency, GetContractCurrencyName(terms.exchange, terms.contract));
    return row;
}
