#pragma once

#include "stopguard/batch/batch_order_panel.h"
#include "stopguard/combination/combine_order_panel.h"
#include "stopguard/condition/term_order_panel.h"
#include "stopguard/profit_loss/win_loss_order_panel.h"
#include "stopguard/single_leg/single_order_panel.h"
#include "stopguard/window/order_window_dlg.h"

template <class Panel>
struct PanelWindow {
    COrderWindowDlg frame;
    Panel panel{frame};
};

// The special-order windows of one main window. Normally at most one of them is open.
class SpecialOrderWindows {
public:
    // A window that cannot be created never opens.
    explicit SpecialOrderWindows(CWnd& mainWindow);

    OpenOrderWindow GetOpenWindowType();
    // Null when none is open.
    COrderWindowDlg* OpenWindow();
    // Closes the open window, opens the one that the item names, and disables the normal order area.
    void Select(std::string_view item);
    // Fills the open window, or else opens the profit/loss window for the order.
    void SetOrderInput(const OrderInputRecord& order);

    PanelWindow<CTermOrderPanel> condition;
    PanelWindow<CWinLossOrderPanel> profitLoss;
    PanelWindow<CBatchOrderPanel> batch;
    PanelWindow<CSingleOrderPanel> singleLeg;
    PanelWindow<CCombineOrderPanel> combination;

private:
    COrderWindowDlg* FrameOf(OpenOrderWindow number);
};
