#pragma once

#include "frame/hints/text_list_dlg.h"

// The broker's disclaimer for the special orders.
class CDutyExplainDlg : public CTextListDlg {
public:
    explicit CDutyExplainDlg(CWnd* parent);

protected:
    bool OnInitDialog() override;
};
