/*
 * Shows combination positions one direction per row and turns a row into a closing order. Query
 * only sends the request; the reply comes back through OnQueryReply, and RebuildRows then reads
 * the shared position table, splits it into m_positions and fills the grid. Each grid row stores
 * its index in m_positions as row data, so the vector and the grid have to be rebuilt together.
 * Quick close and double click both get their order from ClosingOrderAt, the first to send it, the
 * second to prepare it.
 */
#include "ledgerpane/combinations/combo_position_page.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/numbers.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "ledgerpane/combinations/combination_trading.h"
#include "ledgerpane/page/order_window.h"
#include "requests/combinations.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "winkit/app.h"

namespace {

using Key = ComboPositionKey;

constexpr Shortcut kQueryKey{14001, "查询(%s)"};
constexpr Shortcut kQuickCloseKey{14002, "快捷平仓(%s)"};

struct SideColumns {
    Key lots;
    Key todayLots;
    Key price;
};

// A row without a direction falls to the sell columns. That does no harm to callers: FillRow
// returns before it writes any lots, and ClosingOrder refuses a quantity of zero.
SideColumns ColumnsOf(const ComboPosition& position) {
    if (position.buySell == BuySell::kBuy) return {Key::BuyLots, Key::TodayBuyLots, Key::BuyPrice};
    return {Key::SellLots, Key::TodaySellLots, Key::SellPrice};
}

// The position itself has no seat, so it is looked up among the trading codes of its exchange. The
// first match wins, and without a match the seat is empty.
std::string SeatOf(const ComboPosition& position) {
    for (const RowBlock& code : GetJYBMInfo(position.exchange)) {
        if (code[TradingCodeCell::Code] == position.tradingCode) return std::string(code[TradingCodeCell::Seat]);
    }
    return {};
}

}  // namespace

CQueryComboPositionDlg::CQueryComboPositionDlg(CQueryMainDlg& window)
    : CQueryPage(window, PageKind::CombinationPositions) {
    OnBusCommand(kQueryCombinationPositionsCommand, [this] { Query(); });
    Routes().OnReply(ReplyKind::CombinationPositions, [this](RequestRecord& record) { OnQueryReply(record); });
}

void CQueryComboPositionDlg::InitPage() {
    AddQueryButton(
        IDC_COMBO_POSITIONS_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_COMBO_POSITIONS_CLOSE, [this] { QuickClose(); }, kQuickCloseKey);
    SetButtonRow({IDC_COMBO_POSITIONS_QUERY, IDC_COMBO_POSITIONS_CLOSE});
    CreateGrid(m_grid, IDC_COMBO_POSITIONS_GRID, "QueryConbinePosition");
    m_grid.SetDoubleClickAction([this](int row) { FillCloseOrder(row, m_grid.GetCursorKey()); });
}

void CQueryComboPositionDlg::Query() {
    // The command from the bus can arrive while the page has no window, and so no grid to fill.
    if (!Handle()) return;
    m_grid.BeginRefill();
    std::string error;
    // After a successful send the refill stays open until the reply closes it; a failed send
    // brings no reply, so it is closed right below.
    if (QueryCombinationPositions(ReplyTo(ReplyKind::CombinationPositions), error)) return;
    m_grid.EndRefill();
    AppMessageBox(error);
}

void CQueryComboPositionDlg::OnQueryReply(RequestRecord& record) {
    std::string error;
    // The reply is received before the window is checked, so its data is taken in even when there
    // is no page to show it.
    const bool read = ReceiveQueryCombinationPositions(record, error).has_value();
    if (!Handle()) return;
    if (read) return RebuildRows();
    m_grid.EndRefill();
    AppMessageBox(error);
}

void CQueryComboPositionDlg::RebuildRows() {
    m_grid.BeginRefill();
    m_positions = SplitComboPositions(GetCombinePositions());
    // The index starts at 0 for each rebuild and becomes the row data by which ClosingOrderAt
    // finds the position again.
    for (int index = 0; const ComboPosition& position : m_positions) FillRow(m_grid.AppendRow(index++), position);
    m_grid.EndRefill();
}

void CQueryComboPositionDlg::FillRow(int row, const ComboPosition& position) {
    m_grid.SetCellText(row, Key::Kind, SpreadTypeText(position.kind));
    m_grid.SetCellText(row, Key::Code, position.code);
    m_grid.SetCellText(row, Key::BuySell, BuySellText(position.buySell));
    m_grid.SetCellText(row, Key::TradingCode, position.tradingCode);
    m_grid.SetCellText(row, Key::Seat, SeatOf(position));
    m_grid.SetCellText(row, Key::ExchangeName, GetExchangeName(position.exchange));
    // The lots, price and margin cells stay unset when nothing is held, instead of showing zeros.
    if (!position.HoldsLots()) return;

    const SideColumns side = ColumnsOf(position);
    m_grid.SetCellText(row, side.lots, std::to_string(position.lots));
    m_grid.SetCellText(row, side.todayLots, std::to_string(position.todayLots));
    m_grid.SetCellText(row, side.price, FormatTwoDecimals(position.price));
    m_grid.SetCellText(row, Key::Margin, FormatTwoDecimals(position.margin));
}

std::optional<OrderTerms> CQueryComboPositionDlg::ClosingOrderAt(int row, GridKey key) const {
    // Goes through the row data and not the row number. The at() throws if the grid and
    // m_positions have come apart.
    const ComboPosition& position = m_positions.at(m_grid.GetRowData(row));
    const SideColumns side = ColumnsOf(position);
    // Only the two lots columns of the row's own direction give an order: on a buy row, a click on
    // a sell column or on a price does nothing.
    if (key != side.lots && key != side.todayLots) return std::nullopt;
    // A row with 5 lots, 2 of them from today, closes 5 from the lots column and 2 from the other.
    std::optional<OrderTerms> order = position.ClosingOrder(key == side.lots ? position.lots : position.todayLots);
    if (order) order->seat = SeatOf(position);
    return order;
}

void CQueryComboPositionDlg::QuickClose() {
    const int row = m_grid.GetCursorRow();
    if (row < 0) return TellNoRowSelected();
    // Passing the row's own lots column makes this the whole holding, whatever column the cursor
    // is in. A subtotal gives no order and ends in the same message as no selection.
    const std::optional<OrderTerms> order = ClosingOrderAt(row, ColumnsOf(m_positions.at(m_grid.GetRowData(row))).lots);
    order ? SendQuickClose(*order) : TellNoRowSelected();
}

void CQueryComboPositionDlg::FillCloseOrder(int row, GridKey key) {
    if (const std::optional<OrderTerms> order = ClosingOrderAt(row, key)) PrepareClosingOrder(*order);
}
