/*
 * Lists sent batch orders by joining two sources. The batch order relations give each row its
 * batch number and place, and events of the order table fill the other columns. Query empties the
 * grid, adds the bare rows again and requests the orders. An event is matched to its relation,
 * then to its row, and is written only if it is newer than what the row shows.
 */
#include "ledgerpane/batch/batch_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "requests/account_queries.h"
#include "resources/ledgerpane_batch_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{9001, "查询(%s)"};

// Cells that are copied as they are. Progress must stay among them, because OnOrderTableChange
// reads it back from the grid to tell old events from new ones.
constexpr std::pair<BatchKey, OrderCell> kTextColumns[] = {
    {BatchKey::Number, OrderCell::Number},
    {BatchKey::Contract, OrderCell::Contract},
    {BatchKey::BuySell, OrderCell::BuySellText},
    {BatchKey::OpenClose, OrderCell::OpenCloseText},
    {BatchKey::Hedge, OrderCell::HedgeText},
    {BatchKey::Quantity, OrderCell::Quantity},
    {BatchKey::TradingCode, OrderCell::TradingCode},
    {BatchKey::ExchangeName, OrderCell::ExchangeName},
    {BatchKey::Seat, OrderCell::Seat},
    {BatchKey::OrderingSeat, OrderCell::OrderingSeat},
    {BatchKey::Progress, OrderCell::Progress},
};

}  // namespace

CQueryBatchDlg::CQueryBatchDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::BatchOrders) {
    Watch(TableWatch::Orders, [this](const TableEvent& event) { OnOrderTableChange(event); });
    OnBusCommand("_ReturnStatusToFront", [] {});  // accepted, but the order table tells all that the page shows
}

void CQueryBatchDlg::InitPage() {
    AddQueryButton(
        IDC_BATCH_LIST_QUERY, [this] { Query(); }, kQueryKey);
    SetButtonRow({IDC_BATCH_LIST_QUERY});
    CreateGrid(m_grid, IDC_BATCH_LIST_GRID, "QueryBATCH", "右键：设置列表。");
    m_grid.SetColumnSort(false);
    m_grid.UseStatusImages();
}

void CQueryBatchDlg::Query() {
    m_grid.DeleteAllRows();
    AddNewRelations();
    std::string error;
    // If the request cannot be sent, the rows stay with just their batch number and place.
    if (!QueryOrders(ReplyTo(ReplyKind::Orders), error)) AppMessageBox(error);
}

void CQueryBatchDlg::OnOrderTableChange(const TableEvent& event) {
    if (!event.row) return;
    const RowBlock& order = *event.row;
    WriteErrorLog(LogType::Operation,
                  Format("推送委托单到查询批量委托：%s/%s", order[OrderCell::Number], order[OrderCell::StatusText]));

    // The sender only ever adds relations, so the one that is found here gets its row in the next step.
    const std::optional<BatchOrderRelation> relation =
        FindBatchOrderRelation(order[OrderCell::Exchange], order[OrderCell::OrderingSeat], order[OrderCell::Number]);
    AddNewRelations();
    if (!relation) return;

    const int row = RowOf(*relation);
    const std::string_view shown = m_grid.PeekCellText(row, BatchKey::Progress);
    // An empty progress cell marks a row that no order has filled yet. With 5 shown, an event with
    // 4 or 5 is dropped and one with 6 is written, so a late event cannot undo a newer state.
    if (shown.empty() || ToInt(shown) < order.Int(OrderCell::Progress)) FillRow(row, order);
}

void CQueryBatchDlg::AddNewRelations() {
    const std::vector<BatchOrderRelation> relations = GetBatchOrderRelations();
    // The row count doubles as the index of the first relation not yet listed: with 3 rows and 5
    // relations, 3 and 4 are added. This holds only while relations keep their order and no row is
    // deleted alone.
    for (int index = m_grid.GetRowCount(); index < std::ssize(relations); ++index) {
        const int row = m_grid.InsertRow(index, false);
        m_grid.SetCellText(row, BatchKey::Batch, std::to_string(relations[index].batchNumber));
        m_grid.SetCellText(row, BatchKey::Place, std::to_string(relations[index].place));
    }
}

int CQueryBatchDlg::RowOf(const BatchOrderRelation& relation) const {
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        if (ToInt(m_grid.PeekCellText(row, BatchKey::Batch)) == relation.batchNumber &&
            ToInt(m_grid.PeekCellText(row, BatchKey::Place)) == relation.place) {
            return row;
        }
    }
    return -1;
}

// Leaves the batch number and place alone, since RowOf finds the row by them. Status, price and
// currency are set apart from the table because they take a second cell or a lookup by contract.
void CQueryBatchDlg::FillRow(int row, const RowBlock& order) {
    const std::string_view contract = order[OrderCell::Contract];
    for (const auto& [key, cell] : kTextColumns) m_grid.SetCellText(row, key, order[cell]);
    m_grid.SetStatusCell(row, BatchKey::Status, order[OrderCell::StatusText], order[OrderCell::Status]);
    m_grid.SetCellText(row, BatchKey::Price, FormatPriceByTick(contract, order[OrderCell::Price]));
    m_grid.SetCellText(row, BatchKey::Currency, GetContractCurrencyName({}, contract));
}
