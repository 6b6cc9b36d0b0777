#include "frame/panes/order_type_bar_dlg.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "resources/frame_ids.h"

namespace {

constexpr COLORREF kBarColor = RGB(128, 192, 255);
constexpr COLORREF kButtonColor = RGB(214, 232, 250);

struct SpecialOrderButton {
    UINT id;
    MenuItem feature;
    std::string_view item;
};

constexpr SpecialOrderButton kSpecialOrders[] = {
    {IDC_OPEN_BATCH_ORDER, MenuItem::BatchOrders, kBatchOrderItem},
    {IDC_OPEN_CONDITION_ORDER, MenuItem::ConditionOrders, kConditionOrderItem},
    {IDC_OPEN_PROFIT_LOSS_ORDER, MenuItem::ProfitLossOrders, kProfitLossOrderItem},
    {IDC_OPEN_SINGLE_LEG_ORDER, MenuItem::SingleLegOrders, kSingleLegOrderItem},
    {IDC_OPEN_COMBINATION_ORDER, MenuItem::CombinationOrders, kCombinationOrderItem},
};

}  // namespace

bool COrderTypeBarDlg::OnInitDialog() {
    CFramePane::OnInitDialog();
    SetPaneColors({kBlack, kBarColor});

    auto button = m_buttons.begin();
    BindControl(IDC_OPEN_POPUP_ORDER, *button);
    for (const SpecialOrderButton& special : kSpecialOrders) {
        BindControl(special.id, *++button);
        button->SetVisible(QueryAvailableMenuItem(special.feature));
    }
    for (CxButton& each : m_buttons) each.SetColors(kBlack, kButtonColor);
    RecalcLayout();
    return false;
}

void COrderTypeBarDlg::RecalcLayout() {
    constexpr int kGap = 12;
    constexpr int kPadding = 10;
    const CRect row = GetClientRect().Deflated(0, 3);
    int left = kGap;
    for (CxButton& button : m_buttons) {
        if (!button.IsWindow() || !(button.GetStyle() & WS_VISIBLE)) continue;
        const int right = left + button.MeasureText(button.GetWindowText()).cx + 2 * kPadding;
        button.MoveWindow({left, row.top, right, row.bottom});
        left = right + kGap;
    }
}

bool COrderTypeBarDlg::OnCommand(UINT id, UINT code, HWND control) {
    const auto special = std::ranges::find(kSpecialOrders, id, &SpecialOrderButton::id);
    if (code == BN_CLICKED && id == IDC_OPEN_POPUP_ORDER) {
        SelectMenuItem(kFlashticket);
    } else if (code == BN_CLICKED && special != std::end(kSpecialOrders)) {
        SelectOrderItem(special->item);
    } else {
        return CFramePane::OnCommand(id, code, control);
    }
    return true;
}
