#pragma once

#include "bus/calls/linked_orders.h"
#include "ledgerpane/open_trigger/open_trigger_grid.h"
#include "ledgerpane/page/query_page.h"

// The orders that the terminal itself sends when their seat's market opens. The server knows nothing of them until
// then, so every change goes to their file at once.
class CQueryOpenTriggerDlg : public CQueryPage {
public:
    explicit CQueryOpenTriggerDlg(CQueryMainDlg& window);

    void Query() override { RefreshView(); }

protected:
    void InitPage() override;
    void LayOutContent(const CRect& area) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AddOrder(const BusCall& call);
    void OnMarketOpen(const BusCall& call);
    void OnTradingDayInit(const BusCall& call);
    void OnSendResult(const BusCall& call);
    void TellOfPassedOpenings();
    void TellOfDamage(const std::string& text);
    void Modify();
    void Delete();

    bool ShowsSummary() const;
    void RefreshView();
    void SaveFile();
    void SaveAndRefresh();

    OpenTriggerGrid m_grid;
    OpenTriggerList m_orders;
    std::string m_damageText;  // until the box shows it

    static constexpr UINT kTellDamageMessage = WM_APP + 0x120;
};
