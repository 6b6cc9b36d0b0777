/*
 * Builds the account window and steers its queries. The constructor makes the pages and routes the
 * bus commands; LocalDoDataTransfer dispatches each call through those routes, and _CreateWindow
 * leads to OnInitDialog, which gives the granted pages their tabs. m_tabPages holds the pages by
 * tab index, m_waiting those whose window is made on first use, and m_marked the kinds that must
 * query when their tab is next chosen. Refused table rows take a separate path, through
 * m_refusalRequery and a timer.
 */
#include "ledgerpane/main_window.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "ledgerpane/page/order_results.h"
#include "ledgerpane/page/watched_rows.h"
#include "ledgerpane/page_list.h"
#include "resources/ledgerpane_ids.h"

namespace {

// One id serves both the query soon after a refusal and the wait for the next due one. Setting a
// timer under an id that is already running replaces it, so a burst of refused rows ends in a
// single tick.
constexpr UINT_PTR kRequeryTimer = 1;

}  // namespace

CQueryMainDlg::CQueryMainDlg() {
    // The pages come first, so that a page has taken note of a command before the window makes it query.
    m_pages = MakePages(*this);
    m_routes.PrepareWith({});
    // OnInitDialog adds tabs in the order of m_pages, so this sort is what puts them in the order
    // of PageKind, whatever order MakePages gave.
    std::ranges::sort(m_pages, {}, &CQueryPage::Kind);
    AddWindowRoutes();
    AddPageRoutes();
    AddOrderResultRoutes(*this);
}

void CQueryMainDlg::AddWindowRoutes() {
    // The window belongs to the normal order area, which names itself in the first item.
    const auto onOwnersCommand = [this](const char* command, PageRoutes::CommandHandler handler) {
        // Calls that name another area are dropped here without a word. Item 0 is used up by that
        // name, so the handlers below read their own values from item 1 on.
        m_routes.OnCommand(command, [handler = std::move(handler)](const BusCall& call) {
            if (call.Text(0) == kPlainticket) handler(call);
        });
    };
    onOwnersCommand("_CreateWindow", [this](const BusCall& call) { CreateIn(call.Pointer<CWnd>(1)); });
    onOwnersCommand("_ShowWindow", [this](const BusCall&) { Show(); });
    onOwnersCommand("_MoveWindow", [this](const BusCall& call) {
        MoveWindow(CRect(call.Int(1), call.Int(2), call.Int(3), call.Int(4)));
    });
    onOwnersCommand("_SelectMenuItem", [this](const BusCall& call) { SelectPageByKind(PageKind{call.Int(1)}); });
    // Hiding is not tied to the owner: the call is obeyed whatever its first item says.
    m_routes.OnCommand("_HideWindow", [this](const BusCall&) { ShowWindow(SW_HIDE); });

    // These are accepted, but no page has a use for them.
    for (const char* command : {"_SetWindowColor", "_BatchOrderSend", "_ReceiveQuotation"}) {
        m_routes.OnCommand(command, [](const BusCall&) {});
    }
}

void CQueryMainDlg::AddPageRoutes() {
    m_routes.OnCommand("_OnShortcutKeyChange", [this](const BusCall&) {
        for (CQueryPage* page : m_tabPages) page->UpdateShortcutCaptions();
    });
    m_routes.OnCommand(kConnectedCommand, [this](const BusCall&) { MarkAllPagesForQuery(); });
    m_routes.OnCommand(kAccountChangedCommand, [this](const BusCall&) { RequeryAccountPages(); });
    // A deleted order is passed on as the account-changed command, so it takes the same path as
    // any other account change and ends in RequeryAccountPages.
    m_routes.OnCommand("_ReceiveDeleteOrder", [](const BusCall&) { SendToLedgerpane(kAccountChangedCommand); });
    m_routes.OnRefusedRow(
        [this](TableWatch watch, const RowBlock& row, const std::string& fault) { OnRefusedRow(watch, row, fault); });
}

// The row stays in its table until the lists come again; no page shows it meanwhile.
void CQueryMainDlg::OnRefusedRow(TableWatch watch, const RowBlock& row, const std::string& fault) {
    const std::string hint = RefusedRowHint(watch, row, fault);
    WriteErrorLog(LogType::Error, hint);
    SetHintText(HintType::Error, hint);
    m_refusalRequery.Ask(PagesToQueryAfterRefusal(watch), hint);
    // The rest of the burst is still to come: the lists are asked for once it has been taken.
    if (Handle()) SetTimer(kRequeryTimer, 0);
}

void CQueryMainDlg::OnTimer(UINT_PTR id) {
    if (id != kRequeryTimer) return CxDialog::OnTimer(id);
    // A window timer repeats until it is killed. It has to go before the requery, which may set
    // the same id again for a later query; killing it afterwards would cancel that wait.
    KillTimer(kRequeryTimer);
    RequeryRefusedLists();
}

void CQueryMainDlg::RequeryRefusedLists() {
    // One reading of the clock serves both TakeDue and NextDue, so that what is due and what is
    // still to wait for are judged at the same moment.
    const auto now = RefusalRequery::Clock::now();
    for (const PageKind kind : m_refusalRequery.TakeDue(now)) {
        const auto page = std::ranges::find(m_pages, kind, &CQueryPage::Kind);
        if (page == m_pages.end()) continue;
        // A page that waits for its first use gets its window now. One that was not granted is not
        // in m_waiting, stays without a window and is not queried.
        MakePage(**page);
        if ((*page)->Handle()) (*page)->Query();
    }
    if (const std::optional<RefusalRequery::Clock::time_point> next = m_refusalRequery.NextDue(now)) {
        // Rounded up, because a timer that fires early would find nothing due: 1.2 ms becomes 2
        // ms. The lower bound of 1 in the next line keeps the interval positive.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now);
        SetTimer(kRequeryTimer, static_cast<UINT>(std::max<std::int64_t>(wait.count(), 1)));
    }
}

void CQueryMainDlg::CreateIn(CWnd* parent) {
    // A repeated create call leaves an existing window as it is.
    if (Handle()) return;
    Create(IDD_ACCOUNT_WINDOW, parent);
    RegisterTableWatches();
}

bool CQueryMainDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_ACCOUNT_TABS, m_tabs);
    m_tabs.MoveWindow(GetClientRect());
    m_waiting.clear();
    for (const auto& page : m_pages) {
        const PageInfo& info = InfoOf(page->Kind());
        // A page that is not granted gets neither tab nor window, but stays in m_pages, where
        // GetPage still finds it.
        if (!IsPageGranted(info.kind)) continue;
        if (page->WaitsForFirstUse()) {
            // A waiting page gets its tab at once and its window in MakePage. For the others the
            // window comes first, and a page whose window cannot be made gets no tab.
            m_waiting.insert(page.get());
        } else if (!page->Create(info.templateId, &m_tabs)) {
            continue;
        }
        // The size before the push is the new tab's index: with two tabs present the third goes in
        // at 2 and its page lands in m_tabPages[2]. CurrentPage and SelectTab rely on this match.
        m_tabs.InsertPage(static_cast<int>(m_tabPages.size()), info.tabText, page.get());
        m_tabPages.push_back(page.get());
    }
    const int chosen = GetOrderConfigParam().accountPage;
    // The stored index may lie beyond the tabs now granted; then the first tab is shown. SelectTab
    // does not write the setting, so the trader's choice is kept.
    if (!SelectTab(chosen)) SelectTab(0);
    return false;
}

void CQueryMainDlg::MakePage(CQueryPage& page) {
    // The window is tested first, so that a call before it exists leaves the page waiting. Erasing
    // the entry is what makes this happen once.
    if (!Handle() || !m_waiting.erase(&page)) return;
    page.Create(InfoOf(page.Kind()).templateId, &m_tabs);
}

bool CQueryMainDlg::SelectTab(int index) {
    if (index >= 0 && index < std::ssize(m_tabPages)) MakePage(*m_tabPages[index]);
    return m_tabs.SelectPage(index);
}

void CQueryMainDlg::Show() {
    if (!Handle()) return;
    ShowWindow(SW_SHOWNORMAL);
    const PageKind first = CurrentPage();
    // The exchange notes the first showing even if the page then turns out to have nothing to
    // query here, so later showings do not query.
    if (std::exchange(m_shownBefore, true) || first == PageKind::None || first > PageKind::Contracts) return;
    SendToLedgerpane(InfoOf(first).queryCommand);
    if (first == PageKind::Positions) SendToLedgerpane(kQueryOrdersCommand);
}

void CQueryMainDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    m_tabs.MoveWindow(GetClientRect());
}

bool CQueryMainDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_ACCOUNT_TABS || header.code != TCN_SELCHANGE) return CxDialog::OnNotify(header, result);
    ChooseTab(m_tabs.GetCurSel());
    result = 0;
    return true;
}

PageKind CQueryMainDlg::CurrentPage() const {
    const int index = m_tabs.GetCurrentPage();
    return index >= 0 && index < std::ssize(m_tabPages) ? m_tabPages[index]->Kind() : PageKind::None;
}

void CQueryMainDlg::SelectPageByKind(PageKind kind) {
    const auto found = std::ranges::find(m_tabPages, kind, &CQueryPage::Kind);
    if (found == m_tabPages.end()) return;
    // ChooseTab runs first, so that a waiting page has its window before it is told of its
    // activation.
    ChooseTab(static_cast<int>(found - m_tabPages.begin()));
    (*found)->OnPageActivate(1, 0);
}

void CQueryMainDlg::ChooseTab(int index) {
    if (!SelectTab(index)) return;
    ChangeOrderConfigParam([index](OrderConfigParam& settings) { settings.accountPage = index; });

    const PageInfo& page = InfoOf(CurrentPage());
    // Erasing tells whether the page was marked and clears the mark in one step, so going back and
    // forth between tabs does not query again.
    if (!m_marked.erase(page.kind) || !page.queryCommand) return;
    if (page.kind == PageKind::Positions) m_marked.erase(PageKind::Funds);  // that page fetches the funds too
    SendToLedgerpane(page.queryCommand);
}

// Only marks: even the visible page sends no query from here.
void CQueryMainDlg::MarkAllPagesForQuery() {
    for (const auto& page : m_pages) MarkForQuery(page->Kind());
}

void CQueryMainDlg::RequeryAccountPages() {
    const PageKind current = CurrentPage();
    MarkForQuery(PageKind::Positions);
    // The positions page has the funds fetched too, by its timer.
    if (current != PageKind::Positions) MarkForQuery(PageKind::Funds);
    // Any other visible page leaves the marks to ChooseTab, which sends the query once the trader
    // goes to one of these tabs.
    if (current == PageKind::Positions || current == PageKind::Funds) SendToLedgerpane(InfoOf(current).queryCommand);
}
