#pragma once

#include "controls/button.h"
#include "frame/quotation/combine_quot_dlg.h"
#include "frame/quotation/quot_dlg.h"

// The main window's quotation pane: the futures view or, where the broker grants combination orders, the combination
// view, with a tab for each at its left edge. It hands the quotation library's group events to the two.
class CQuotationPanel : public CFramePane, public QuotationListener {
public:
    ~CQuotationPanel() override { RemoveQuotationEventListener(this); }

    // Does nothing in the combination view.
    bool OneKeyOrder(char key, bool reverse);

    int OnQuotationEvent(GroupEvent event, GroupType type, const GroupSetRecord* groups) override;

protected:
    bool OnInitDialog() override;
    void RecalcLayout() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void ChooseView(GroupType view);
    void ShowView(GroupType view);

    CxButton m_futuresTab;
    CxButton m_combinationTab;
    CQuotDlg m_futuresView;
    CCombineQuotDlg m_combinationView;
    bool m_hasCombinations = false;
    GroupType m_currentView = GroupType::Futures;
};
