/*
 * Gives the account pages their common course: routes are added in the constructor, controls are
 * made in OnInitDialog, and the layout is redone at each size or caption change. Commands and
 * replies make the window first if need be, while table changes are dropped without one. A derived
 * page supplies InitPage and may replace the content layout.
 */
#include "ledgerpane/page/query_page.h"

#include <algorithm>

#include "ledgerpane/main_window.h"

// The routes that the page adds in its constructor make its window first, if it waits for that.
CQueryPage::CQueryPage(CQueryMainDlg& window, PageKind kind)
    : ActionPane(InfoOf(kind).shortcuts), m_window(window), m_kind(kind) {
    // This must run before the derived constructor adds its routes, as only later ones are
    // wrapped. The lambda keeps `this`, so the page must live as long as calls are dispatched.
    Routes().PrepareWith([this] { m_window.MakePage(*this); });
}

bool CQueryPage::OnPageActivate(int activate, int) {
    if (activate != 1 || !m_list) return true;
    // During a refill the list may be empty for a moment though its rows are on their way; a
    // second query would be needless.
    if (QueriesWhenEmpty() && m_list->GetRowCount() == 0 && !m_list->IsRefilling()) Query();
    m_list->SetFocus();
    return true;
}

void CQueryPage::UpdateShortcutCaptions() {
    ActionPane::UpdateShortcutCaptions();
    LayOut();
}

bool CQueryPage::IsCurrent() const {
    return m_window.CurrentPage() == m_kind;
}

PageRoutes& CQueryPage::Routes() const {
    return m_window.Routes();
}

void CQueryPage::OnBusCommand(const char* command, Action action) {
    Routes().OnCommand(command, [action = std::move(action)](const BusCall&) { action(); });
}

void CQueryPage::Watch(TableWatch watch, PageRoutes::TableHandler handler) {
    // Turns WaitsForFirstUse off: a page still without a window would lose the changes that the
    // wrapper below drops.
    m_followsTables = true;
    Routes().OnTableChange(watch, [this, handler = std::move(handler)](const TableEvent& event) {
        if (Handle()) handler(event);
    });
}

void CQueryPage::CreateGrid(PageGrid& grid, UINT id, std::string layout, std::string_view hoverTip) {
    grid.Create({}, this, id, std::move(layout));
    if (!hoverTip.empty()) grid.CreateHoverTip(hoverTip);
    // With several grids, the one created last is the list that gets the focus and the default
    // layout.
    m_list = &grid;
}

void CQueryPage::LayOut() {
    if (!Handle()) return;
    CRect area = GetClientRect().Deflated(kPageMargin, kPageMargin);
    if (!m_buttonRow.empty()) area.top = LayOutButtonRow(*this, m_buttonRow, area) + kPageMargin;
    // In a window smaller than its margins and buttons the edges would cross; the area then
    // shrinks to nothing instead.
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    LayOutContent(area);
}

CRect CQueryPage::FixedContent(const CRect& area, const CRect& margins) const {
    constexpr int kGapBelowButtons = 2;
    const CRect client = GetClientRect();
    const int buttonsBottom = area.top - kPageMargin;
    // Undoes the margin that LayOut added below the buttons. If the row ends at 60, area.top is 64
    // and the content starts no higher than 62: a fixed top of 30 gives 62, one of 80 stays 80.
    CRect content(client.left + margins.left, std::max<int>(client.top + margins.top, buttonsBottom + kGapBelowButtons),
                  client.right - margins.right, client.bottom - margins.bottom);
    content.right = std::max(content.right, content.left);
    content.bottom = std::max(content.bottom, content.top);
    return content;
}

void CQueryPage::LayOutContent(const CRect& area) {
    if (m_list) m_list->MoveWindow(area);
}

bool CQueryPage::OnInitDialog() {
    ActionPane::OnInitDialog();
    // InitPage comes first, since the captions and the layout that follow need its controls and
    // list.
    InitPage();
    UpdateShortcutCaptions();
    return false;  // the focus stays where the trader has it
}

void CQueryPage::OnSize(UINT type, int width, int height) {
    ActionPane::OnSize(type, width, height);
    LayOut();
}
