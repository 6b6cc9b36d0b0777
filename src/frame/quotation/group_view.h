#pragma once

#include "controls/tab_ctrl.h"
#include "frame/panes/frame_pane.h"
#include "frame/quotation/group_grid.h"

// A quotation grid above the tabs of its contract groups. What the trader does here goes to the quotation library, and
// shows once the library has answered with its event.
class GroupView : public CFramePane {
public:
    void OnGroupEvent(GroupEvent event, const GroupSetRecord& groups);

protected:
    explicit GroupView(int tabsId) : m_tabsId(tabsId) {}
    virtual GroupGrid& Grid() = 0;

    bool OnInitDialog() override;
    void RecalcLayout() override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void FillGroupTabs(const GroupSetRecord& groups);
    void SelectTabOf(const GroupSetRecord& groups);
    std::string SelectedTabName() const { return m_tabs.GetItem(m_tabs.GetCurSel()).text; }
    void SwapRows(int target, int source);
    void OnGridSettingsApplied();

    const int m_tabsId;
    CxTabCtrl m_tabs;
};
