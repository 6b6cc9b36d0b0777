/*
 * Shows the position table as a list and keeps a copy of each shown position under its table
 * index, which is also the row's item data. Table events drive it: a clear empties the list,
 * inserted rows fill it, and the end of the batch puts the cursor back on the position it was on.
 * Between refills, single changes add, update or remove rows. Last prices come separately from the
 * gateway and are written into the copies, from which figures and subtotals are then worked out
 * again.
 */
#include "ledgerpane/positions/position_grid.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "bus/calls/frame_calls.h"
#include "bus/cells/position_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/numbers.h"
#include "requests/quotes.h"

namespace {

// Item data that no table index reaches.
constexpr int kBuySubtotalData = INT_MAX - 1;
// These two values mark the subtotal rows. They have no entry in m_positions, which is how
// PositionAt tells that such a row is no position.
constexpr int kSellSubtotalData = INT_MAX;

// The exchange name column is fed from the Label cell, the same one in which IsTotalRow looks for
// the server's total labels.
constexpr std::pair<PositionKey, PositionCell> kTextColumns[] = {
    {PositionKey::Contract, PositionCell::Contract},
    {PositionKey::BuyLots, PositionCell::BuyQuantity},
    {PositionKey::TodayBuyLots, PositionCell::TodayBuyQuantity},
    {PositionKey::SellLots, PositionCell::SellQuantity},
    {PositionKey::TodaySellLots, PositionCell::TodaySellQuantity},
    {PositionKey::TradingCode, PositionCell::TradingCode},
    {PositionKey::Hedge, PositionCell::HedgeText},
    {PositionKey::Seat, PositionCell::Seat},
    {PositionKey::ExchangeName, PositionCell::Label},
};

// The cells that mean nothing without a last price and a multiplier; ShowFigures puts a dash in
// them.
constexpr PositionKey kPricedColumns[] = {PositionKey::LastPrice, PositionKey::HoldProfit, PositionKey::OpenProfit,
                                          PositionKey::HoldGain, PositionKey::OpenGain};

auto FindQuote(std::vector<QuoteRecord>& quotes, std::string_view contract) {
    return std::ranges::find(quotes, contract, [](const QuoteRecord& quote) { return FieldText(quote.contract); });
}

}  // namespace

// Clearing and the end of a batch are handled before the row is looked at, because they concern
// the whole list. The server's total rows are skipped, since this grid adds up its own.
void CPositionGrid::OnTableChange(const TableEvent& event) {
    if (event.change == TableChange::Cleared) return AwaitRefill();
    if (event.change == TableChange::BatchEnd) return FinishRefill();
    if (!event.row || IsTotalRow(*event.row)) return;

    // A list shows every position that it has, those closed today too; only a change that leaves no lots takes one
    // away.
    if (event.change == TableChange::Inserted || HasLots(*event.row)) {
        Show(*event.row, event.index);
    } else {
        Remove(event.index);
    }
    UpdateSubtotals();
}

void CPositionGrid::AwaitRefill() {
    // A refill can be announced twice, first by the page when it sends the query and then by the
    // table when it is cleared. The second time the list is already empty, so the selection noted
    // the first time must stay.
    if (!IsRefilling()) {
        const std::optional<Position> selected = PositionAt(GetCursorRow());
        m_selectedBeforeRefill = selected ? std::optional(selected->id) : std::nullopt;
    }
    BeginRefill();
    m_positions.clear();
}

// Plays the table's present rows back as insertions. Once the end of a batch has finished the
// refill this does nothing, so the page may call it after every reply.
void CPositionGrid::AbandonRefill() {
    if (!IsRefilling()) return;
    ForEachTableRow(kPositionTable, [this](const RowBlock& row, int index) {
        OnTableChange({TableChange::Inserted, &row, index});
    });
    FinishRefill();
}

// The cursor follows its position, and never passes to a neighbour: the next click on a close button would close that.
void CPositionGrid::FinishRefill() {
    // Noted before EndRefill ends that state. A batch that ends without a refill leaves the cursor
    // where it is.
    const bool refilled = IsRefilling();
    EndRefill();
    if (!refilled) return;
    SetCursorRow(-1);
    for (const auto& [index, position] : m_positions) {
        // The position is found by its identity, since its table index may have changed. If it is
        // gone, or no position was selected, the cursor stays on no row.
        if (position.id == m_selectedBeforeRefill) SetCursorRow(FindRowByData(index));
    }
}

void CPositionGrid::Remove(int index) {
    RemoveRow(FindRowByData(index));
    m_positions.erase(index);
}

// Adds the row or updates the one already shown for that index, so a repeated insertion does not
// list a position twice.
void CPositionGrid::Show(const RowBlock& tableRow, int index) {
    const Position& position = m_positions[index] = Position::Of(tableRow);
    int row = FindRowByData(index);
    if (row < 0) row = InsertRow(index, false);

    m_colors = GetSystemConfigParam();
    for (const auto& [key, cell] : kTextColumns) SetCellText(row, key, tableRow[cell]);
    SetCellText(row, PositionKey::OpenAverage, FormatOrderPrice(position.openAverage, position.tick));
    SetCellText(row, PositionKey::HoldAverage, FormatOrderPrice(position.holdAverage, position.tick));
    SetCellText(row, PositionKey::Currency, GetContractCurrencyName(position.exchange, position.id.contract));
    ShowDirection(row, position);
    ShowFigures(row, position);
}

void CPositionGrid::ShowDirection(int row, const Position& position) {
    SetCellText(row, PositionKey::Direction, BuySellText(position.id.direction));
    SetCellColors(row, PositionKey::Direction, position.IsLong() ? m_colors.buyColor : m_colors.sellColor);
}

void CPositionGrid::ShowFigures(int row, const Position& position) {
    if (!HasFigures(position)) {
        // The colours are reset too, or a dash would keep the win or loss colour of the figure it
        // replaces.
        for (const PositionKey key : kPricedColumns) {
            SetCellText(row, key, "-");
            SetCellColors(row, key, kGridColor);
        }
        return;
    }
    SetCellText(row, PositionKey::LastPrice, FormatPrice(position.lastPrice, position.tick));
    SetCellText(row, PositionKey::HoldGain, FormatOrderPrice(PriceGain(position, position.holdAverage), position.tick));
    SetCellText(row, PositionKey::OpenGain, FormatOrderPrice(PriceGain(position, position.openAverage), position.tick));
    ShowProfit(row, PositionKey::HoldProfit, ProfitLoss(position, position.holdAverage));
    ShowProfit(row, PositionKey::OpenProfit, ProfitLoss(position, position.openAverage));
}

void CPositionGrid::ShowProfit(int row, PositionKey key, double profit) {
    SetCellText(row, key, FormatTwoDecimals(profit));
    SetCellColors(row, key, IsZeroPrice(profit) ? kGridColor : profit > 0 ? m_colors.winColor : m_colors.lossColor);
}

void CPositionGrid::UpdateSubtotals() {
    UpdateSubtotal(true);
    UpdateSubtotal(false);
}

// Adds everything up afresh from the stored positions, so nothing has to be subtracted when a row
// changes or goes. The row is created on first use and stays at zero when its side has no
// positions.
void CPositionGrid::UpdateSubtotal(bool longSide) {
    int lots = 0, todayLots = 0;
    double holdProfit = 0, openProfit = 0;
    for (const Position& position : m_positions | std::views::values) {
        if (position.IsLong() != longSide) continue;
        lots += position.lots;
        todayLots += position.todayLots;
        // Lots count even when the profit is unknown. With long positions of 2 and 3 lots, the
        // second without a last price, the row shows 5 lots and the profit of the first 2.
        if (!HasFigures(position)) continue;
        holdProfit += ProfitLoss(position, position.holdAverage);
        openProfit += ProfitLoss(position, position.openAverage);
    }

    const int data = longSide ? kBuySubtotalData : kSellSubtotalData;
    int row = FindRowByData(data);
    if (row < 0) row = AppendRow(data);
    SetCellText(row, PositionKey::Contract, longSide ? kBuySubtotalLabel : kSellSubtotalLabel);
    SetCellText(row, longSide ? PositionKey::BuyLots : PositionKey::SellLots, std::to_string(lots));
    SetCellText(row, longSide ? PositionKey::TodayBuyLots : PositionKey::TodaySellLots, std::to_string(todayLots));
    ShowProfit(row, PositionKey::HoldProfit, holdProfit);
    ShowProfit(row, PositionKey::OpenProfit, openProfit);
}

void CPositionGrid::RefreshLastPrices() {
    std::vector<QuoteRecord> quotes;
    for (const Position& position : m_positions | std::views::values) {
        // A contract held on both sides or under several trading codes is asked for once.
        if (FindQuote(quotes, position.id.contract) != quotes.end()) continue;
        QuoteRecord& quote = quotes.emplace_back();
        CopyText(quote.exchange, position.exchange);
        CopyText(quote.contract, position.id.contract);
    }
    if (quotes.empty()) return;
    std::string error;
    if (!QueryGatewayLastPrices(quotes, error)) {
        // The figures stay until the next attempt, a second later. A spell of failures is told once.
        if (!std::exchange(m_pricesFailed, true)) SetHintText(HintType::Error, "持仓最新价刷新失败：" + error);
        return;
    }
    // Success ends the spell, so the next failure is told again.
    m_pricesFailed = false;

    for (Position& position : m_positions | std::views::values) {
        const auto quote = FindQuote(quotes, position.id.contract);
        // A position whose contract is not found among the quotes keeps the price it had.
        if (quote != quotes.end()) position.lastPrice = quote->lastPrice;
    }
    // This rewrites the figures as well as their colours, and then the subtotals.
    RecolorProfitLoss();
}

void CPositionGrid::RecolorBuySell() {
    m_colors = GetSystemConfigParam();
    for (const auto& [index, position] : m_positions) ShowDirection(FindRowByData(index), position);
}

// Without positions it returns at once, so an empty list gets no subtotal rows from here.
void CPositionGrid::RecolorProfitLoss() {
    if (m_positions.empty()) return;
    m_colors = GetSystemConfigParam();
    for (const auto& [index, position] : m_positions) ShowFigures(FindRowByData(index), position);
    UpdateSubtotals();
}

std::optional<Position> CPositionGrid::PositionAt(int row) const {
    const auto found = m_positions.find(GetRowData(row));
    if (found == m_positions.end() || found->second.id.contract.empty()) return std::nullopt;
    return found->second;
}

// For callers that waited for a reply: a row number or table index noted earlier may by then stand
// for another position.
std::optional<Position> CPositionGrid::Find(const PositionId& id) const {
    for (const Position& position : m_positions | std::views::values) {
        if (position.id == id) return position;
    }
    return std::nullopt;
}
