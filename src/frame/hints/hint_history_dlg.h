#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/combo_box.h"
#include "frame/hints/hint_file.h"
#include "frame/hints/hint_history.h"
#include "frame/hints/text_list_dlg.h"

// The day's hints, all or of one category. Each fill reads the history afresh. A busy day has tens of thousands of
// hints: the list is filled a piece at each timer tick, and holds only the count while the rows stay here.
class CHintHistoryDlg : public CTextListDlg {
public:
    explicit CHintHistoryDlg(CWnd* parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnTimer(UINT_PTR id) override;

private:
    void FillList();
    // Reads on for one tick's share of time.
    void FillStep();

    CxButton m_refresh;
    CxComboBox m_category;
    std::vector<std::string> m_rows;
    std::optional<HintFileReader> m_reader;  // while the list is filling
    std::optional<HintFilter> m_filter;
};
