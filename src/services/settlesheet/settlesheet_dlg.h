#pragma once

#include "controls/combo_box.h"
#include "controls/headed_dialog.h"
#include "controls/query_button.h"
#include "services/settlesheet/preview_frame.h"
#include "services/settlesheet/statement_periods.h"
#include "winkit/common_controls.h"

// Fetches the statement of a day or a month, and shows, saves and prints it.
class CSettlesheetDlg : public CxHeadedDialog {
public:
    void Print();
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void SetUpPeriods();
    void SelectMonthly(bool monthly);
    void Query();
    void DrawLine(CDC& dc, int line);
    void EnableOutput(bool enable);
    // Tells the trader when there is none.
    bool HasStatement();
    std::string JoinLines(std::string_view lineEnd) const;
    Statement PrintableStatement() const;
    void SaveAsText();
    void Preview();
    void OnMonitorCenter();

    std::vector<StatementMonth> m_months;  // parallel to the month list
    std::vector<std::string> m_lines;
    std::unique_ptr<CPreviewFrame> m_previewFrame;  // the last one, whose window may be gone

    CxRadioBox m_daily;
    CxRadioBox m_monthly;
    CDateTimeCtrl m_day;
    CxComboBox m_month;
    CQueryButton m_query;
    CxComboBox m_fontSize;
    CxButton m_preview;
    CxButton m_print;
    CxButton m_save;
    CxButton m_monitorCenter;
    CListCtrl m_list;
    CFont m_lineFont;  // of the statement's lines
};
