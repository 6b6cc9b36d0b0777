#include "frame/quotation/quotation_panel.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/quotation/contract_groups.h"

namespace {

constexpr COLORREF kShownTabText = RGB(10, 100, 255);
constexpr COLORREF kTabFace = RGB(242, 238, 230);

constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 2;
constexpr int kTabWidth = 27;

}  // namespace

bool CQuotationPanel::OnInitDialog() {
    CFramePane::OnInitDialog();
    BindControl(IDC_FUTURES_TAB, m_futuresTab);
    BindControl(IDC_COMBINATION_TAB, m_combinationTab);
    m_hasCombinations = QueryAvailableMenuItem(MenuItem::CombinationOrders);
    m_futuresTab.SetVisible(m_hasCombinations);
    m_combinationTab.SetVisible(m_hasCombinations);

    m_futuresView.Create(IDD_FUTURES_QUOTES, this);
    if (m_hasCombinations) m_combinationView.Create(IDD_COMBINATION_QUOTES, this);
    ShowView(GroupType::Futures);
    RecalcLayout();

    AddQuotationEventListener(this);
    const GroupType selected = GetSelectContractGroupType();
    OnQuotationEvent(GroupEvent::Selected, selected, GetContractGroupSet(selected));
    return false;
}

void CQuotationPanel::RecalcLayout() {
    const CRect client = GetClientRect();
    const int tabHeight = (client.Height() - 2) / 2;
    m_futuresTab.MoveWindow(kLeftMargin, 1, kTabWidth, tabHeight);
    m_combinationTab.MoveWindow(kLeftMargin, tabHeight + 2, kTabWidth, tabHeight);

    const CRect view = client.Deflated(kLeftMargin + (m_hasCombinations ? kTabWidth : 0), 0, kRightMargin, 0);
    m_futuresView.MoveWindow(view);
    m_combinationView.MoveWindow(view);
}

int CQuotationPanel::OnQuotationEvent(GroupEvent event, GroupType type, const GroupSetRecord* groups) {
    if (!groups) return 1;
    const bool futures = type == GroupType::Futures;
    if (!futures && !m_hasCombinations) {
        // Only the selected type gets quotes, so it must be the one that can be shown.
        if (event == GroupEvent::Selected) SelectContractGroupType(GroupType::Futures);
        return 1;
    }
    if (event == GroupEvent::Selected) ShowView(type);
    futures ? m_futuresView.OnGroupEvent(event, *groups) : m_combinationView.OnGroupEvent(event, *groups);
    return 1;
}

void CQuotationPanel::ShowView(GroupType view) {
    m_currentView = view;
    const bool futures = view == GroupType::Futures;
    m_futuresTab.SetColors(futures ? kShownTabText : kBlack, kTabFace);
    m_combinationTab.SetColors(futures ? kBlack : kShownTabText, kTabFace);
    m_futuresView.SetVisible(futures);
    m_combinationView.SetVisible(!futures);
}

bool CQuotationPanel::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED || (id != IDC_FUTURES_TAB && id != IDC_COMBINATION_TAB)) {
        return CFramePane::OnCommand(id, code, control);
    }
    ChooseView(id == IDC_FUTURES_TAB ? GroupType::Futures : GroupType::Combinations);
    return true;
}

// The view shows when the library answers.
void CQuotationPanel::ChooseView(GroupType view) {
    if (view == m_currentView) return;
    if (view == GroupType::Futures && GetPopupWindowType() == OpenOrderWindow::Combination) {
        SendBus(kStopguard, "_HideWindow");
        EnablePlainticketArea(true);
    }
    m_currentView = view;
    SelectContractGroupType(view);
}

bool CQuotationPanel::OneKeyOrder(char key, bool reverse) {
    return m_currentView != GroupType::Futures || m_futuresView.OneKeyOrder(key, reverse);
}
