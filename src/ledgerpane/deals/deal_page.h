#pragma once

#include "ledgerpane/deals/deal_grid.h"
#include "ledgerpane/page/query_page.h"

// Today's deals, one by one or summed by kind, above their totals.
class CQueryDealDlg : public CQueryPage {
public:
    explicit CQueryDealDlg(CQueryMainDlg& window);

    void Query() override;

protected:
    void InitPage() override;
    void LayOutContent(const CRect& area) override;
    void OnTimer(UINT_PTR id) override;

private:
    void QueryOnce();
    void QueryAgainLater();
    void OnQueryReply(RequestRecord& record);
    void OnTableChange(const TableEvent& event);
    void OnDealChanged(const TableEvent& event);
    void SetView(bool grouped);
    void Refill();
    void BuildDetailView();
    void BuildTotalView();
    void UpdateTotals();

    CDealGrid m_grid;
    Deals m_deals;  // a copy of the table, so that a fill does not have all of that read again
    bool m_grouped = false;
    bool m_groupsStale = false;
    bool m_queried = false;  // since the link came up; later deals are pushed
};
