#include "ledgerpane/pre_orders/pre_order_grid.h"

#include <algorithm>

#include "bus/cells/pre_order_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/numbers.h"

namespace {

using Key = PreOrderKey;
using Cell = PreOrderCell;
using Column = std::pair<Key, Cell>;

// With price and currency, these make a group.
constexpr Column kGroupColumns[] = {
    {Key::Contract, Cell::Contract},
    {Key::BuySell, Cell::BuySellText},
    {Key::OpenClose, Cell::OpenCloseText},
    {Key::Hedge, Cell::HedgeText},
};

constexpr Column kTextColumns[] = {
    {Key::Quantity, Cell::Quantity},
    {Key::TradingCode, Cell::TradingCode},
    {Key::Seat, Cell::Seat},
    {Key::Exchange, Cell::Exchange},
};

std::string WithLeadingZero(std::string_view month) {
    constexpr std::size_t kDigits = 4;
    return month.size() == kDigits - 1 ? PadLeft(month, kDigits, '0') : std::string(month);
}

}  // namespace

void CPreOrderGrid::SetShowsFees(bool shown) {
    m_showsFees = shown;
    // Hiding resets the view, which would cost the trader's sort order at every start.
    const int column = GetColumnIndex(Key::Fee);
    if (!shown && GetColumnWidth(column) > 0) SetColumnHidden(column, true);
}

void CPreOrderGrid::SetGrouped(bool grouped) {
    m_grouped = grouped;
    Rebuild();
}

void CPreOrderGrid::CheckAll(bool checked) {
    for (int row = 0; row < GetRowCount(); ++row) SetCellValue(row, Key::Check, checked);
}

void CPreOrderGrid::ToggleCheck(int row) {
    if (!m_grouped) SetCellValue(row, Key::Check, !GetCellValue(row, Key::Check));
}

std::vector<int> CPreOrderGrid::ChosenRows() const {
    std::vector<int> rows;
    for (int row = 0; row < GetRowCount(); ++row) {
        if (m_grouped || GetCellValue(row, Key::Check)) rows.push_back(row);
    }
    return rows;
}

PreOrderItem CPreOrderGrid::ItemAt(int row) const {
    const auto text = [&](Key key) { return GetCellText(row, key); };
    return {.number = text(Key::Number),
            .order = {.exchange = text(Key::Exchange),
                      .seat = text(Key::Seat),
                      .tradingCode = text(Key::TradingCode),
                      .contract = text(Key::Contract),
                      .buySell = text(Key::BuySell),
                      .openClose = text(Key::OpenClose),
                      .price = text(Key::Price),
                      .quantity = text(Key::Quantity),
                      .hedge = text(Key::Hedge)},
            .sentText = text(Key::Sent)};
}

void CPreOrderGrid::MoveCursorRow(int step) {
    const int from = GetCursorRow(), to = from + step;
    if (!HasRow(from) || !HasRow(to)) return;
    for (const GridColumn& column : GetSettings().Columns()) {
        if (GridKey(column.key) == Key::Check) continue;
        const std::string text = GetCellText(from, column.key);
        SetCellText(from, column.key, GetCellText(to, column.key));
        SetCellText(to, column.key, text);
    }
    const int checked = GetCellValue(from, Key::Check), data = GetRowData(from);
    SetCellValue(from, Key::Check, GetCellValue(to, Key::Check));
    SetCellValue(to, Key::Check, checked);
    SetRowData(from, GetRowData(to));
    SetRowData(to, data);
    SetCursorRow(to);
    ScrollRowIntoView(to);
}

bool CPreOrderGrid::Admits(const RowBlock& preOrder) const {
    return preOrder[Cell::Sent] != Flag::kYes;
}

void CPreOrderGrid::FillRow(int row, const RowBlock& preOrder) {
    const std::string_view contract = preOrder[Cell::Contract];
    for (const auto& [key, cell] : kGroupColumns) SetCellText(row, key, preOrder[cell]);
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, preOrder[cell]);
    SetCellText(row, Key::Price, FormatPriceByTick(contract, preOrder[Cell::Price]));
    SetCellText(row, Key::ExchangeName, GetContractExchangeName(contract));
    SetCellText(row, Key::Sent, SentFlagText(preOrder[Cell::Sent]));
    SetCellText(row, Key::Margin, FormatTwoDecimals(preOrder.Double(Cell::FrozenMargin)));
    if (m_showsFees) SetCellText(row, Key::Fee, FormatTwoDecimals(preOrder.Double(Cell::FrozenFee)));

    if (m_grouped) {
        SetCellText(row, Key::DeliveryMonth, preOrder[Cell::DeliveryMonth]);
        SetCellText(row, Key::Currency, GetCurrencyName(preOrder[Cell::Currency]));
    } else {
        SetCellText(row, Key::Check, "", GridCellType::CheckBox);
        SetCellText(row, Key::Number, preOrder[Cell::Number]);
        SetCellText(row, Key::DeliveryMonth, WithLeadingZero(preOrder[Cell::DeliveryMonth]));
        SetCellText(row, Key::Currency, GetContractCurrencyName(preOrder[Cell::Exchange], contract));
    }
}

void CPreOrderGrid::OnInserted(const RowBlock& preOrder, int index) {
    const int group = m_grouped && Admits(preOrder) ? FindGroup(preOrder) : -1;
    group < 0 ? TableList::OnInserted(preOrder, index) : AddToGroup(group, preOrder);
}

void CPreOrderGrid::OnUpdated(const RowBlock& preOrder, int index) {
    m_grouped ? Reload() : TableList::OnUpdated(preOrder, index);
}

int CPreOrderGrid::FindGroup(const RowBlock& preOrder) const {
    const double price = RoundPrice(preOrder.Double(Cell::Price));
    const std::string currency = GetCurrencyName(preOrder[Cell::Currency]);
    for (int row = 0; row < GetRowCount(); ++row) {
        const auto agrees = [&](Column column) { return PeekCellText(row, column.first) == preOrder[column.second]; };
        if (std::ranges::all_of(kGroupColumns, agrees) && PeekCellText(row, Key::Currency) == currency &&
            IsZeroPrice(RoundPrice(ToDouble(PeekCellText(row, Key::Price))) - price)) {
            return row;
        }
    }
    return -1;
}

void CPreOrderGrid::AddToGroup(int row, const RowBlock& preOrder) {
    const auto add = [&](Key key, Cell cell, int decimals) {
        SetCellText(row, key, FormatFixed(ToDouble(PeekCellText(row, key)) + preOrder.Double(cell), decimals));
    };
    add(Key::Quantity, Cell::Quantity, 0);
    add(Key::Margin, Cell::FrozenMargin, 2);
    if (m_showsFees) add(Key::Fee, Cell::FrozenFee, 2);
    SortKeepingSelection();
}
