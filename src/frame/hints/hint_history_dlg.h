#pragma once

#include "controls/button.h"
#include "controls/combo_box.h"
#include "frame/hints/text_list_dlg.h"

// The day's hints, all or of one category. Each fill reads the history afresh.
class CHintHistoryDlg : public CTextListDlg {
public:
    explicit CHintHistoryDlg(CWnd* parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void FillList();

    CxButton m_refresh;
    CxComboBox m_category;
};
