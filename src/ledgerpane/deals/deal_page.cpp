/*
 * Keeps a copy of the deal table in m_deals, fed by table events, and shows it deal by deal or
 * grouped, with totals below. A query puts the grid into a refill; while that lasts, changes go
 * into m_deals alone, and Refill then writes the grid and ends it, at the end of the batch or on
 * the reply. Outside a refill a pushed deal is shown at once in the detail view and after a short
 * delay in the grouped one.
 */
#include "ledgerpane/deals/deal_page.h"

#include "bus/cells/deal_cells.h"
#include "bus/displacement.h"
#include "bus/numbers.h"
#include "controls/edit.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/page/order_window.h"
#include "requests/account_queries.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{3001, "查询(%s)"};
constexpr UINT kFishingItem = 1;

// A burst of fills regroups the deals once.
constexpr UINT_PTR kRegroupTimer = 1;
constexpr UINT kRegroupDelayMs = 20;

constexpr int kTotalsStrip[] = {IDC_DEALS_QUANTITY_LABEL, IDC_DEALS_QUANTITY, kRowGap,
                                IDC_DEALS_RENMINBI_LABEL, IDC_DEALS_RENMINBI, kRowGap,
                                IDC_DEALS_DOLLARS_LABEL,  IDC_DEALS_DOLLARS};
constexpr int kStripHeight = 24;
constexpr int kStripGap = 4;

}  // namespace

CQueryDealDlg::CQueryDealDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::Deals) {
    QueryToCheck();
    HandOnOtherShortcuts();
    // The command queries only if no query has been made since the link came up, whereas the
    // button always does.
    OnBusCommand(kQueryDealsCommand, [this] { QueryOnce(); });
    OnBusCommand(kConnectedCommand, [this] { m_queried = false; });
    Watch(TableWatch::Deals, [this](const TableEvent& event) { OnTableChange(event); });
    Routes().OnReply(ReplyKind::Deals, [this](RequestRecord& record) { OnQueryReply(record); });
}

void CQueryDealDlg::InitPage() {
    AddQueryButton(
        IDC_DEALS_QUERY, [this] { Query(); }, kQueryKey);
    AddRadio(
        IDC_DEALS_DETAIL, [this] { SetView(false); }, true);
    AddRadio(IDC_DEALS_GROUPED, [this] { SetView(true); });
    SetButtonRow({IDC_DEALS_QUERY, kRowGap, IDC_DEALS_DETAIL, IDC_DEALS_GROUPED});
    for (const int id : {IDC_DEALS_QUANTITY_LABEL, IDC_DEALS_RENMINBI_LABEL, IDC_DEALS_DOLLARS_LABEL}) AddLabel(id);
    for (const int id : {IDC_DEALS_QUANTITY, IDC_DEALS_RENMINBI, IDC_DEALS_DOLLARS}) AddControl<CxEdit>(id);

    CreateGrid(m_grid, IDC_DEALS_GRID, "QueryDeal", "右键：设置列表、钓鱼下单。");
    const auto fish = [this](int row) { FillOrderWindow(m_grid.OrderAt(row)); };
    m_grid.AddMenuAction("钓鱼下单", kFishingItem, fish, TellNoRowSelected);
}

void CQueryDealDlg::LayOutContent(const CRect& area) {
    m_grid.MoveWindow(area.Deflated(0, 0, 0, kStripHeight + kStripGap));
    LayOutButtonRow(*this, kTotalsStrip, {area.left, area.bottom - kStripHeight, INT_MAX, area.bottom});
}

void CQueryDealDlg::Query() {
    // Begun before the request is sent, so that changes arriving from then on are collected and
    // not drawn one by one.
    m_grid.BeginRefill();
    std::string error;
    if (QueryDeals(ReplyTo(ReplyKind::Deals), error)) return;
    QueryAgainLater();
    // No reply will come to end the refill, so it ends here, with the deals already held.
    // Otherwise the grid would stay in it and OnDealChanged would show no further deals.
    Refill();
    MessageBox(error, "");
}

void CQueryDealDlg::QueryOnce() {
    // The flag is set before the call, because a query that fails at once resets it through
    // QueryAgainLater. Set afterwards, it would hide the failure and block the next attempt.
    if (!std::exchange(m_queried, true)) Query();
}

void CQueryDealDlg::QueryAgainLater() {
    m_queried = false;
    MainWindow().MarkForQuery(Kind());
}

void CQueryDealDlg::OnQueryReply(RequestRecord& record) {
    std::string error;
    const bool read = ReceiveQueryDeals(record, error);
    // It only gave way to an urgent request.
    if (!read && IsDisplacement(record.errorText)) return Query();
    if (m_grid.IsRefilling()) Refill();  // the table stayed as it was
    if (read) return;
    QueryAgainLater();
    AppMessageBox(error);
}

void CQueryDealDlg::OnTableChange(const TableEvent& event) {
    switch (event.change) {
        case TableChange::Cleared:
            m_deals.clear();
            // The rows that follow are held back until BatchEnd.
            m_grid.BeginRefill();
            for (const int id : {IDC_DEALS_QUANTITY, IDC_DEALS_RENMINBI, IDC_DEALS_DOLLARS}) SetDlgItemText(id, "");
            return;
        case TableChange::Inserted:
        case TableChange::Updated: return OnDealChanged(event);
        case TableChange::BatchEnd: return Refill();
    }
}

void CQueryDealDlg::OnDealChanged(const TableEvent& event) {
    // A row of totals is no deal; kept, it would be counted on top of the deals that it sums up.
    if ((*event.row)[DealCell::ExchangeName] == "合计") return;
    // Adds a new index and replaces a known one, so inserts and updates take the same path.
    const Deal& deal = m_deals[event.index] = Deal::Of(*event.row);
    if (m_grid.IsRefilling()) return;

    if (!m_grouped) {
        m_grid.ShowDeal(event.index, deal);
        m_grid.SortKeepingSelection();
    } else if (event.change == TableChange::Updated) {
        Refill();  // the deal may have left its group
    } else if (!std::exchange(m_groupsStale, true)) {
        // Started by the first new deal only. Those that follow find the flag set and do not
        // restart the timer, so a steady stream of fills cannot put the regrouping off.
        SetTimer(kRegroupTimer, kRegroupDelayMs);
    }
    UpdateTotals();
}

void CQueryDealDlg::OnTimer(UINT_PTR id) {
    if (id != kRegroupTimer) return CQueryPage::OnTimer(id);
    KillTimer(kRegroupTimer);
    // The flag is cleared first, even if nothing is rebuilt; left set, it would keep the next deal
    // from starting the timer. Skipping is harmless, as the detail view has no groups and a refill
    // reads all of m_deals anyway.
    if (std::exchange(m_groupsStale, false) && m_grouped && !m_grid.IsRefilling()) BuildTotalView();
}

void CQueryDealDlg::SetView(bool grouped) {
    m_grouped = grouped;
    m_grid.DeleteAllRows();  // a place in one view means nothing in the other
    Refill();
}

void CQueryDealDlg::Refill() {
    m_grid.BeginRefill();
    m_grouped ? BuildTotalView() : BuildDetailView();
    m_grid.EndRefill();
    UpdateTotals();
}

void CQueryDealDlg::BuildDetailView() {
    for (const auto& [index, deal] : m_deals) m_grid.ShowDeal(index, deal);
}

void CQueryDealDlg::BuildTotalView() {
    int number = 0;
    // The running number is the row's item data. When the timer calls this outside a refill, rows
    // are only rewritten or added, which is enough because a new deal cannot make a group
    // disappear.
    for (const DealTotalRow& group : GroupDeals(m_deals)) m_grid.ShowGroup(number++, group);
    m_grid.SortKeepingSelection();
}

// Summed afresh from m_deals each time, so an updated deal needs no correction of its old share.
void CQueryDealDlg::UpdateTotals() {
    const DealTotals totals = SumDeals(m_deals);
    SetDlgItemText(IDC_DEALS_QUANTITY, std::to_string(totals.quantity));
    SetDlgItemText(IDC_DEALS_RENMINBI, FormatTwoDecimals(totals.renminbi));
    SetDlgItemText(IDC_DEALS_DOLLARS, FormatTwoDecimals(totals.usDollars));
}
