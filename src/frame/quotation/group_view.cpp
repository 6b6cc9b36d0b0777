/*
 * Keeps a quotation grid and the tabs of its groups in step with the quotation library. User
 * actions arrive in OnNotify and become requests to the library; its answer comes back through
 * OnGroupEvent, which refills the tabs, the grid or both. Hidden groups have no tab, so requests
 * name the group by its tab's text and not by its index.
 */
#include "frame/quotation/group_view.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/quotation/contract_groups.h"
#include "bus/text.h"

namespace {

constexpr int kTabsHeight = 26;
constexpr int kRightMargin = 4;

// The panel is sized for this many rows, which stays below the number that get live quotes.
constexpr int kPanelRows = 7;
constexpr int kPanelHeightBesideGrid = 44;

}  // namespace

bool GroupView::OnInitDialog() {
    CFramePane::OnInitDialog();
    BindControl(m_tabsId, m_tabs);
    Grid().CreateGrid(this);
    if (const GroupSetRecord* const groups = GetContractGroupSet(Grid().Type())) FillGroupTabs(*groups);
    RecalcLayout();
    return false;
}

void GroupView::RecalcLayout() {
    const CRect client = GetClientRect();
    const int right = client.right - kRightMargin;
    // In a pane lower than the tabs the grid gets height 0 and not a negative one: 20 - 26 = -6
    // becomes 0.
    const int tabsTop = std::max<int>(client.bottom - kTabsHeight, 0);
    Grid().MoveWindow({0, 0, right, tabsTop});
    m_tabs.MoveWindow({0, tabsTop, right, client.bottom});
}

void GroupView::OnGroupEvent(GroupEvent event, const GroupSetRecord& groups) {
    switch (event) {
        case GroupEvent::GroupAdded:
        case GroupEvent::GroupDeleted:
        case GroupEvent::GroupHiddenOrShown:
        case GroupEvent::GroupsReordered: FillGroupTabs(groups); return Grid().FillGroupRows(groups);
        // The set of tabs is unchanged here, so moving the selection is enough; a rename, in turn,
        // leaves the grid's rows alone.
        case GroupEvent::Selected: SelectTabOf(groups); return Grid().FillGroupRows(groups);
        case GroupEvent::ContractsAdded:
        case GroupEvent::ContractsDeleted:
        case GroupEvent::ContractsReordered: return Grid().FillGroupRows(groups);
        case GroupEvent::GroupRenamed: return FillGroupTabs(groups);
    }
}

void GroupView::FillGroupTabs(const GroupSetRecord& groups) {
    m_tabs.DeleteAllItems();
    for (const GroupRecord* group : groups.Groups()) {
        if (!group->hidden) m_tabs.InsertItem(m_tabs.GetItemCount(), FieldText(group->name));
    }
    SelectTabOf(groups);
}

void GroupView::SelectTabOf(const GroupSetRecord& groups) {
    const GroupRecord* const selected = groups.Selected();
    // The tab index is the number of visible groups before the selected one. With three groups,
    // the second hidden and the third selected, one visible group precedes it, so tab 1 is set. If
    // the selected group is hidden, or there is none, the first tab is set.
    const auto before = groups.Groups().first(selected && !selected->hidden ? groups.selectedIndex : 0);
    m_tabs.SetCurSel(static_cast<int>(std::ranges::count(before, 0, &GroupRecord::hidden)));
}

bool GroupView::OnNotify(NMHDR& header, LRESULT& result) {
    GroupGrid& grid = Grid();
    if (header.hwndFrom == m_tabs.Handle() && header.code == TCN_SELCHANGE) {
        std::string error;
        // The grid is not refilled here; that waits for the Selected event.
        if (!SelectContractGroup(grid.Type(), SelectedTabName(), error)) SetHintText(HintType::Warning, error);
    } else if (const GridNotifyInfo* const drop = grid.AsEvent(header, kRowDropped)) {
        SwapRows(drop->row, drop->column.Value());
    } else if (grid.AsEvent(header, GridEvent::TopRowChanged)) {
        grid.FollowTopRow();
    } else if (grid.AsEvent(header, GridEvent::SettingsApplied)) {
        OnGridSettingsApplied();
    } else {
        return CFramePane::OnNotify(header, result);
    }
    return true;
}

void GroupView::SwapRows(int target, int source) {
    constexpr int kFirst = GroupGrid::kFirstGroupRow;
    // Grid rows become group positions: dropping row 1 on row 3 exchanges positions 0 and 2. The
    // cursor moves to the target only if the library accepts.
    if (ExchangeContractSequence(Grid().Type(), SelectedTabName(), target - kFirst, source - kFirst)) {
        Grid().SetCursorRow(target);
    }
}

// New settings may change the font and the row heights, and scroll the grid back to its top.
void GroupView::OnGridSettingsApplied() {
    GroupGrid& grid = Grid();
    // With text rows of 20 and a title row of 24 this gives 7 * 20 + 24 + 44 = 208.
    const int height = kPanelRows * grid.GetTextRowHeight() + grid.GetTitleRowHeight() + kPanelHeightBesideGrid;
    TopLevelWindow().SendMessage(kQuotationHeightMessage, height);
    grid.EmphasizeCurrentRow();
    // Comes after the height message has been handled, so that quotes are loaded for the rows
    // visible at the resulting size.
    grid.FollowTopRow();
}
