/*
 * Declares the dialog that shows the day's deals, with the hooks through which CTallyDlg drives
 * it.
 */
#pragma once

#include "services/filltally/deal_summary.h"
#include "services/tally/tally_dialog.h"

// The day's deals, one by one or merged.
class CFilltallyDlg : public CTallyDlg {
public:
    CFilltallyDlg();

protected:
    bool OnInitDialog() override;
    void SendQuery(const ReplyTarget& target) override;
    void KeepRecords(const RowChain& rows) override;
    void ShowRecords(const TallyFilter& filter) override;

private:
    void FillRow(const DayDealRecord& deal, DealView view);

    // Kept unmerged, so that ShowRecords can build each view from them afresh.
    std::vector<DayDealRecord> m_deals;
};
