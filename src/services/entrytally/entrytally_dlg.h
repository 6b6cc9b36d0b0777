#pragma once

#include "services/entrytally/order_summary.h"
#include "services/tally/tally_dialog.h"

// The day's orders, one by one or merged.
class CEntrytallyDlg : public CTallyDlg {
public:
    CEntrytallyDlg();
    ~CEntrytallyDlg() override;

protected:
    bool OnInitDialog() override;
    void SendQuery(const ReplyTarget& target) override;
    void KeepRecords(const RowChain& rows) override;
    void ShowRecords(const TallyFilter& filter) override;

private:
    void FillRow(const DayOrderRecord& order);
    void HideDetailColumns(bool hide);

    CxComboBox m_cancellability;
    bool m_detailsHidden = false;
    std::vector<DayOrderRecord> m_orders;
};
