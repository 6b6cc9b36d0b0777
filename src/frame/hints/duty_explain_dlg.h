#pragma once

#include <string>
#include <vector>

#include "frame/hints/text_list_dlg.h"

struct DisclaimerText {
    std::vector<std::string> lines;  // those that are text
    std::string damage;              // which file and what is wrong with it; empty when it is sound
};

// The lines of the disclaimer file that can be shown. A missing, empty or damaged file says so in the list.
DisclaimerText ReadDisclaimer(const std::string& path);

// The broker's disclaimer for the special orders.
class CDutyExplainDlg : public CTextListDlg {
public:
    explicit CDutyExplainDlg(CWnd* parent);

protected:
    bool OnInitDialog() override;
};
