#pragma once

#include "ledgerpane/page/query_page.h"
#include "ledgerpane/profit_loss/profit_loss_list.h"
#include "ledgerpane/profit_loss/stop_order_requests.h"

class CStopSettingDlg;

// The stop-loss and take-profit orders, with what each level would gain or lose.
class CQueryProfitLossDlg : public CQueryPage {
public:
    explicit CQueryProfitLossDlg(CQueryMainDlg& window);

    void Query() override;
    // One that guards an opening order goes to its order window; one on a position opens the stop settings.
    void Modify(std::string_view number);

protected:
    void InitPage() override;
    bool QueriesWhenEmpty() const override { return false; }

private:
    void OnModify();
    void OnDelete();
    void OnDeleteReply(RequestRecord& record);
    void OpenStopSettings(const RowBlock& profitLoss);

    ProfitLossList m_grid;
    StopOrderRequests m_stopOrders;
    CStopSettingDlg* m_stopSettings = nullptr;  // while that dialog is open
};
