#pragma once

#include <string_view>

#include "stopguard/batch/batch_order_panel.h"
#include "stopguard/combination/combine_order_panel.h"
#include "stopguard/condition/term_order_panel.h"
#include "stopguard/profit_loss/win_loss_order_panel.h"
#include "stopguard/single_leg/single_order_panel.h"
#include "stopguard/window/order_window_dlg.h"

template <class Panel>
struct PanelWindow {
    SpecialOrderType type;
    std::string_view title;
    COrderWindowDlg frame;
    Panel panel{frame};
    bool attempted = false;  // to make the window, which is tried once
};

// The special-order windows of one main window. Normally at most one of them is open.
// A window is made when a command first needs it: the five together take a good part of the terminal's start.
class SpecialOrderWindows {
public:
    explicit SpecialOrderWindows(CWnd& mainWindow) : m_mainWindow(mainWindow) {}

    // None that has not been made yet is open.
    OpenOrderWindow GetOpenWindowType();
    // Null when none is open.
    COrderWindowDlg* OpenWindow();
    // Closes the open window, opens the one that the item names, and disables the normal order area.
    void Select(std::string_view item);
    // Fills the open window, or else opens the profit/loss window for the order.
    void SetOrderInput(const OrderInputRecord& order);

    // Each makes its window first. One that cannot be made is logged then, and never opens.
    PanelWindow<CTermOrderPanel>& Condition();
    PanelWindow<CWinLossOrderPanel>& ProfitLoss();
    PanelWindow<CBatchOrderPanel>& Batch();
    PanelWindow<CSingleOrderPanel>& SingleLeg();
    PanelWindow<CCombineOrderPanel>& Combination();

private:
    template <class Panel>
    PanelWindow<Panel>& Made(PanelWindow<Panel>& window);
    template <class Access>
    COrderWindowDlg* FrameOf(OpenOrderWindow number, Access access);
    // As it is: one that is not made yet stays so.
    COrderWindowDlg* FrameOf(OpenOrderWindow number);
    COrderWindowDlg* MadeFrameOf(OpenOrderWindow number);

    CWnd& m_mainWindow;
    PanelWindow<CTermOrderPanel> m_condition{SpecialOrderType::Condition, "条件单"};
    PanelWindow<CWinLossOrderPanel> m_profitLoss{SpecialOrderType::ProfitLoss, "盈损单"};
    PanelWindow<CBatchOrderPanel> m_batch{SpecialOrderType::Batch, "批量下单"};
    PanelWindow<CSingleOrderPanel> m_singleLeg{SpecialOrderType::SingleLeg, "交易所单腿"};
    PanelWindow<CCombineOrderPanel> m_combination{SpecialOrderType::Combination, "交易所组合"};
};
