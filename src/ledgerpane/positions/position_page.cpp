/*
 * Runs the position page: the list with its quick order buttons and menu, the strip of fund
 * figures below it, and the queries that keep both up to date. A full query empties the list and
 * the reply refills it; fills reported over the bus are collected and, when a refresh is asked
 * for, patched in one by one or replaced by a full query. m_queriesUnderWay, m_tableStale and
 * m_pendingChanges decide between these ways. Two timers fetch last prices and funds, the latter
 * through the shared fund refresh flag.
 */
#include "ledgerpane/positions/position_page.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/displacement.h"
#include "ledgerpane/contracts/fee_rate_dialog.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/page/order_window.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

// Timer ids: the prices timer gets 2, as the enum counts on from 1.
enum : UINT_PTR { kFundsTimer = 1, kPricesTimer };
constexpr UINT kFundsPeriodMs = 3000;
constexpr UINT kPricesPeriodMs = 1000;

// Beyond this, one query for everything is cheaper.
constexpr std::size_t kMostPatches = 2;

constexpr Shortcut kRatesKey{4002, "费率(%s)"};
constexpr Shortcut kQueryFundsKey{4009, "查询(%s)"};

struct QuickButton {
    int id;
    PositionAction action;
    Shortcut shortcut;
};
constexpr QuickButton kQuickButtons[] = {
    {IDC_POSITIONS_CLOSE, QuickClose, {4003, "平仓(%s)"}},
    {IDC_POSITIONS_MARKET_CLOSE, MarketClose, {4004, "市价平仓(%s)"}},
    {IDC_POSITIONS_LOCK, QuickLock, {4005, "锁仓(%s)"}},
    {IDC_POSITIONS_REVERSE, ReverseWithDialog, {4006, "反手(%s)"}},
    {IDC_POSITIONS_MARKET_REVERSE, MarketReverse, {4007, "市价反手(%s)"}},
};

constexpr UINT kForecastItem = 1;
constexpr std::pair<const char*, PositionAction> kQuickMenuItems[] = {
    {"快捷平仓", QuickClose}, {"快捷锁仓", QuickLock}, {"反手委托", ReverseWithDialog}, {"市价反手", MarketReverse}};

struct FundText {
    int id;
    const char* format;
    FundsCell cell;
};
// In two lines. The template hides the floating profit, which the subtotal rows show sooner.
constexpr FundText kFundTexts[] = {
    {IDC_STRIP_AVAILABLE, "可用资金：%.2f", FundsCell::Available},
    {IDC_STRIP_CLOSE_PROFIT, "平仓盈亏：%.2f", FundsCell::CloseProfit},
    {IDC_STRIP_MARGIN, "保证金：%.2f", FundsCell::Margin},
    {IDC_STRIP_EQUITY, "动态权益：%.2f", FundsCell::Equity},
    {IDC_STRIP_FLOATING_PROFIT, "浮动(盯市)盈亏：%.2f", FundsCell::FloatingProfit},
    {IDC_STRIP_FROZEN, "冻结资金：%.2f", FundsCell::Frozen},
};
constexpr int kFundTextsPerLine = 3;
constexpr int kListModeRadios[] = {IDC_POSITIONS_MODE_1, IDC_POSITIONS_MODE_2};

// In pixels.
constexpr int kFundTextHeight = 16;
constexpr int kWidestFundText = 180;
constexpr int kStripGap = 4;

namespace FillItem {
// Places of the items in an account change call. AddPendingChange reads all but the quantity.
enum { IsFill, Contract, TradingCode, BuySell, Quantity, OpenClose };
}

}  // namespace

CQueryAccountDlg::CQueryAccountDlg(CQueryMainDlg& window)
    : CQueryPage(window, PageKind::Positions), m_view([this] { Query(); }) {
    HandOnOtherShortcuts();
    OnBusCommand(kQueryPositionsCommand, [this] { OnQueryAccount(); });
    // After a connection the next refresh fetches everything, whatever changes are pending.
    OnBusCommand(kConnectedCommand, [this] { m_firstRefresh = true; });
    OnBusCommand("_OnChangeViewDeleteOrderInPosition", [this] { m_view.ApplyLayout(); });
    OnBusCommand("_IDF_LedgerpaneAccountRefreshBSColor", [this] { m_grid.RecolorBuySell(); });
    OnBusCommand("_IDF_LedgerpaneAccountRefreshProfitLossColor", [this] { m_grid.RecolorProfitLoss(); });
    Routes().OnCommand(kAccountChangedCommand, [this](const BusCall& call) { AddPendingChange(call); });
    Routes().OnReply(ReplyKind::Positions, [this](RequestRecord& record) { OnPositionsReply(record); });
    Routes().OnReply(ReplyKind::ForecastFunds, [this](RequestRecord& record) { OnForecastFund(record); });
    Watch(TableWatch::Positions, [this](const TableEvent& event) { OnPositionTableChange(event); });
    Watch(TableWatch::Orders, [this](const TableEvent& event) { OnOrderTableChange(event); });
    SetFundRefreshFlag(true);  // a new login's funds
}

// The timers start last, when the view and the labels that they lead to exist.
void CQueryAccountDlg::InitPage() {
    m_view.Create(IDD_POSITION_VIEW, this);
    m_view.ShowWindow();
    InitButtons();
    InitPositionActions();
    for (const FundText& text : kFundTexts) AddLabel(text.id);
    SetTimer(kFundsTimer, kFundsPeriodMs);
    SetTimer(kPricesTimer, kPricesPeriodMs);
}

void CQueryAccountDlg::InitButtons() {
    std::vector<int> row;
    for (const auto& [id, action, shortcut] : kQuickButtons) {
        // The position is looked up at the click, from the row under the cursor at that moment.
        AddButton(
            id, [this, action = action] { RunAction(action, m_grid.GetCursorRow()); }, shortcut);
        row.push_back(id);
    }
    AddButton(
        IDC_POSITIONS_RATES, [this] { ShowRates(); }, kRatesKey);
    row.push_back(IDC_POSITIONS_RATES);
    SetButtonRow(std::move(row));

    // The first mode is checked at the start. The choice shows only where combination orders are
    // available, but ListMode reads it in either case. Switching fetches the positions again, not
    // the funds.
    for (const int id : kListModeRadios) {
        AddRadio(
            id, [this] { QueryPositions(); }, id == IDC_POSITIONS_MODE_1)
            .SetVisible(QueryAvailableMenuItem(MenuItem::CombinationOrders));
    }
    AddButton(
        IDC_POSITIONS_FUNDS, [this] { QueryFunds(); }, kQueryFundsKey);
    // For when the focus is outside the view, which has the buttons of these two.
    AddShortcut(kQueryPositionsKey.number, [this] { Query(); });
    AddShortcut(kQueryCancellableKey.number, [this] { m_view.QueryCancellableOrders(); });
}

void CQueryAccountDlg::InitPositionActions() {
    m_grid.SetDoubleClickAction([this](int row) { OnPositionDoubleClick(row); });
    // The forecast takes item 1 and the quick actions count on from there, 2 to 5. Menu actions
    // get the row they were opened on, not the cursor's row as the buttons do.
    UINT item = kForecastItem;
    m_grid.AddMenuAction(
        "穿仓预测", item, [this](int row) { RequestForecast(row); }, TellNoRowSelected);
    for (const auto& [text, action] : kQuickMenuItems) {
        m_grid.AddMenuAction(
            text, ++item, [this, action = action](int row) { RunAction(action, row); }, TellNoRowSelected);
    }
}

void CQueryAccountDlg::LayOutContent(const CRect& area) {
    // The strip takes two text lines at the bottom. With a bottom edge of 400 it starts at 368,
    // and the view ends at 364.
    const int stripTop = area.bottom - 2 * kFundTextHeight;
    m_view.MoveWindow({area.left, area.top, area.right, stripTop - kStripGap});

    constexpr int kFundsButton[] = {IDC_POSITIONS_FUNDS};
    // The button must be placed first, because the texts start from its right edge.
    LayOutButtonRow(*this, kFundsButton, {area.left, stripTop + kStripGap, area.right, area.bottom});
    const int left = GetDlgItem(IDC_POSITIONS_FUNDS).GetRectInParent().right + 2 * kStripGap;
    const CSize size(std::min<int>((area.right - left) / kFundTextsPerLine, kWidestFundText), kFundTextHeight);
    CPoint hiddenCorner;
    for (int place = 0; const FundText& text : kFundTexts) {
        // Three texts to a line: place 4, the floating profit, falls in the second column of the
        // second line.
        const CPoint corner(left + place % kFundTextsPerLine * size.cx, stripTop + place / kFundTextsPerLine * size.cy);
        GetDlgItem(text.id).MoveWindow({corner, size});
        if (text.id == IDC_STRIP_FLOATING_PROFIT) hiddenCorner = corner;
        ++place;
    }
    // In the place of the hidden text.
    LayOutButtonRow(*this, kListModeRadios, {hiddenCorner.x, hiddenCorner.y - kStripGap, INT_MAX, area.bottom});
}

void CQueryAccountDlg::UpdateShortcutCaptions() {
    m_view.UpdateShortcutCaptions();
    CQueryPage::UpdateShortcutCaptions();
}

bool CQueryAccountDlg::OnPageActivate(int activate, int) {
    if (activate != 1) return true;
    // Coming back to a filled list sends nothing, and neither does a visit while a reply is
    // awaited. An empty list is asked for again at each visit.
    if (m_grid.GetRowCount() == 0 && m_queriesUnderWay == 0) Query();
    m_grid.SetFocus();
    return true;
}

void CQueryAccountDlg::OnTimer(UINT_PTR id) {
    // The price query blocks, so it runs only while this page is shown.
    if (id == kPricesTimer && IsCurrent()) m_grid.RefreshLastPrices();
    // The fund page has no timer of its own.
    if (id != kFundsTimer) return;
    const bool fundsPage = MainWindow().CurrentPage() == PageKind::Funds;
    // The order of the test matters: while this page is hidden the flag is not taken, so a wish
    // for new funds waits until the page is shown again. While the fund page is shown, the funds
    // are fetched at every tick, flag or not.
    if ((IsCurrent() && TakeFundRefreshFlag()) || fundsPage) {
        // Cleared before the query is sent, so that a flag set during it counts for the next tick.
        SetFundRefreshFlag(false);
        QueryFunds();
    }
}

void CQueryAccountDlg::Query() {
    QueryPositions();
    QueryFunds();
}

std::string_view CQueryAccountDlg::ListMode() const {
    return IsDlgButtonChecked(IDC_POSITIONS_MODE_2) ? "2" : "1";
}

// The full list will include the fills noted so far, so they are dropped here; those that arrive
// from now on are kept for the reply.
void CQueryAccountDlg::QueryPositions() {
    m_pendingChanges.clear();
    m_grid.AwaitRefill();
    std::string error;
    // A query that could not be sent leaves the table as it was, perhaps out of date. The mark
    // makes the next refresh ask for the full list instead of patching.
    m_tableStale = !::QueryPositions(ReplyTo(ReplyKind::Positions), {.listMode = ListMode()}, error);
    if (!m_tableStale) {
        ++m_queriesUnderWay;
        return;
    }
    // The list was emptied for a reply that will not come, so the table's old rows are shown
    // again.
    m_grid.AbandonRefill();
    MessageBox(error, "");
}

void CQueryAccountDlg::OnPositionsReply(RequestRecord& record) {
    // Held at zero, so that a reply without a counted query cannot upset the tests of this number.
    m_queriesUnderWay = std::max(m_queriesUnderWay - 1, 0);
    std::string error;
    const bool read = ReceiveQueryPositions(record, error);
    // The list stays empty meanwhile, because the repeated query waits for its refill in the same
    // way.
    if (!read && IsDisplacement(record.errorText)) return QueryPositions();  // it only gave way to an order

    // After a refill that ran to its end this does nothing; otherwise it shows what the table has
    // now.
    m_grid.AbandonRefill();
    if (!read) {
        m_tableStale = true;
        MainWindow().MarkForQuery(Kind());
        AppMessageBox(error);
    } else if (IsCurrent() && !m_pendingChanges.empty()) {
        ApplyPendingChanges();
    }
}

void CQueryAccountDlg::QueryFunds() {
    std::string error;
    if (!::QueryFunds(ReplyTo(ReplyKind::Funds), error)) SetHintText(HintType::Error, error);
}

void CQueryAccountDlg::ShowFundStrip(const FundsBlock& funds) {
    for (const FundText& text : kFundTexts)
        SetDlgItemText(text.id, Format(text.format, funds.renminbi.Double(text.cell)));
}

void CQueryAccountDlg::AddPendingChange(const BusCall& call) {
    // Only calls that report a fill change a position; the others are ignored.
    if (call.Int(FillItem::IsFill) != 1) return;
    const auto text = [&call](int item) { return std::string(call.Text(item)); };
    PendingPositionChange change{text(FillItem::Contract), text(FillItem::TradingCode), text(FillItem::BuySell),
                                 text(FillItem::OpenClose)};
    // Fills alike in contract, trading code, side and open or close are noted once, so three part
    // fills of one order leave one entry and count once towards kMostPatches.
    if (std::ranges::count(m_pendingChanges, change) == 0) m_pendingChanges.push_back(std::move(change));
}

// A hidden page sends nothing: its changes stay pending, and the flag waits for the first funds
// tick after the page is shown.
void CQueryAccountDlg::OnQueryAccount() {
    if (IsCurrent()) ApplyPendingChanges();
    SetFundRefreshFlag(true);
}

// Picks the cheapest way to bring the list up to date: everything after a connection, nothing
// while a reply is awaited, a full query for a stale table or many changes, and otherwise a patch
// for each change.
void CQueryAccountDlg::ApplyPendingChanges() {
    if (std::exchange(m_firstRefresh, false)) {
        Query();
        return m_view.QueryCancellableOrders();
    }
    // The list that is on its way may be older than a patch made now, and would overwrite it.
    if (m_queriesUnderWay > 0) return;
    // Two pending changes are patched, three already lead to a full query.
    if (m_tableStale || m_pendingChanges.size() > kMostPatches) return Query();
    if (m_pendingChanges.empty()) return;

    // The changes are taken out of the member first, so the loop does not run over a list that may
    // be added to or cleared meanwhile.
    for (const PendingPositionChange& change : std::exchange(m_pendingChanges, {})) {
        const PatchResult result = PatchPosition(change, ListMode());
        // The full query covers the changes not yet patched too, so the loop can be left.
        if (result == PatchResult::NeedsFullQuery) return Query();
        // The remaining patches are still tried, and the next refresh then asks for the full list.
        if (result == PatchResult::Failed) m_tableStale = true;
    }
    QueryFunds();
}

std::optional<Position> CQueryAccountDlg::PositionOrTell(int row) {
    std::optional<Position> position = m_grid.PositionAt(row);
    if (!position) TellNoRowSelected();
    return position;
}

// The action works on a copy of the position, so a push that changes or removes the row meanwhile
// does not touch it.
void CQueryAccountDlg::RunAction(PositionAction action, int row) {
    if (const std::optional<Position> position = PositionOrTell(row)) action(*position, *this);
}

void CQueryAccountDlg::OnPositionDoubleClick(int row) {
    const std::optional<Position> position = m_grid.PositionAt(row);
    // Unlike the buttons, a double click on a row without a position says nothing.
    if (!position) return;
    const GridKey key = m_grid.GetCursorKey();
    const bool onTodayLots = key == PositionKey::TodayBuyLots || key == PositionKey::TodaySellLots;
    // A double click on a cell of today's lots passes on the number shown there, such as 3; on any
    // other column no quantity is given.
    FillClosingOrder(*position, onTodayLots ? std::optional(ToInt(m_grid.PeekCellText(row, key))) : std::nullopt);
}

void CQueryAccountDlg::ShowRates() {
    CFeeRateDlg(m_grid.GetCellText(m_grid.GetCursorRow(), PositionKey::Contract), this).DoModal();
}

void CQueryAccountDlg::RequestForecast(int row) {
    const std::optional<Position> position = PositionOrTell(row);
    if (!position) return;
    // The identity is kept rather than the row, because the list may change before the funds
    // arrive. A second request replaces it.
    m_forecastFor = position->id;
    std::string error;
    // Sent under its own reply kind, so that the answer is not mixed up with the funds that the
    // timer fetches.
    if (!::QueryFunds(ReplyTo(ReplyKind::ForecastFunds), error)) AppMessageBox(error);
}

// If the position has left the list by now, no forecast is shown and nothing is said.
void CQueryAccountDlg::OnForecastFund(RequestRecord& record) {
    std::string error;
    const std::optional<FundsBlock> funds = ReceiveQueryFunds(record, error);
    if (!funds) {
        AppMessageBox(error);
    } else if (const std::optional<Position> position = m_forecastFor ? m_grid.Find(*m_forecastFor) : std::nullopt) {
        ShowLiquidationForecast(*position, funds->renminbi.Double(FundsCell::Available));
    }
}
