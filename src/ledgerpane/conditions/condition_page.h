#pragma once

#include "ledgerpane/conditions/condition_list.h"
#include "ledgerpane/page/query_page.h"
#include "requests/condition_orders.h"

// The condition orders, to be paused, activated, deleted, or handed to their order window for a change.
class CQueryConditionDlg : public CQueryPage {
public:
    explicit CQueryConditionDlg(CQueryMainDlg& window);

    // Queries the profit/loss orders too, which own some of the condition orders.
    void Query() override;

protected:
    void InitPage() override;
    bool QueriesWhenEmpty() const override { return false; }

private:
    void AddRowAction(std::string_view menuText, UINT item, int buttonId, Shortcut shortcut,
                      PageGrid::RowAction action);
    void RebuildView();
    void Delete(int row);
    void Switch(int row, ConditionSwitch change);
    void Modify(int row);

    ConditionList m_grid;
};
