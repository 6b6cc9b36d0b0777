#pragma once

#include "ledgerpane/page/query_page.h"
#include "ledgerpane/positions/fund_refresh.h"
#include "ledgerpane/positions/position_patch.h"
#include "ledgerpane/positions/position_view.h"
#include "ledgerpane/positions/quick_orders.h"
#include "requests/account_queries.h"

// The positions, with the quick orders above them and the main funds below. While it is the current page it keeps the
// position table up to date; fills that come meanwhile wait until it is again.
class CQueryAccountDlg : public CQueryPage {
public:
    explicit CQueryAccountDlg(CQueryMainDlg& window);

    // All positions, and the funds.
    void Query() override;
    void ShowFundStrip(const FundsBlock& funds);
    OrderList& CancellableOrders() { return m_view.CancellableOrders(); }
    bool OnPageActivate(int activate, int reserved) override;
    void UpdateShortcutCaptions() override;

protected:
    void InitPage() override;
    void LayOutContent(const CRect& area) override;
    void OnTimer(UINT_PTR id) override;

private:
    void InitButtons();
    void InitPositionActions();

    void OnPositionTableChange(const TableEvent& event) { m_grid.OnTableChange(event); }
    void OnOrderTableChange(const TableEvent& event) { CancellableOrders().OnTableChange(event); }

    std::string_view ListMode() const;
    void QueryPositions();
    void OnPositionsReply(RequestRecord& record);
    void QueryFunds();
    void AddPendingChange(const BusCall& call);
    void OnQueryAccount();
    void ApplyPendingChanges();

    std::optional<Position> PositionOrTell(int row);
    void RunAction(PositionAction action, int row);
    void OnPositionDoubleClick(int row);
    void ShowRates();
    void RequestForecast(int row);
    void OnForecastFund(RequestRecord& record);

    CPositionViewDlg m_view;
    CPositionGrid& m_grid = m_view.Positions();
    std::vector<PendingPositionChange> m_pendingChanges;
    bool m_firstRefresh = true;  // since the link came up
    bool m_tableStale = false;   // a query or a patch failed, so the next refresh fetches everything
    int m_queriesUnderWay = 0;
    std::optional<PositionId> m_forecastFor;
};
