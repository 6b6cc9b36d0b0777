/*
 * Offers the order windows as a row of radio boxes. kSpecialOrders ties each special box to the
 * feature that must be granted and to the item that a click selects; OnInitDialog uses it to bind
 * and hide boxes, and OnCommand to find the item. Layout comes last in the set-up, because it
 * depends on the fonts and on which boxes are visible.
 */
#include "frame/panes/order_type_bar_dlg.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "resources/frame_ids.h"

namespace {

constexpr COLORREF kBarColor = RGB(128, 192, 255);
constexpr int kFontHeight = 14;
constexpr int kMarkGap = 4;       // between the round mark and the caption
constexpr int kTextPadding = 4;  // above and below the caption

struct SpecialOrderButton {
    UINT id;
    MenuItem feature;
    std::string_view item;
};

// The order here is the order on screen, after the pop-up box. These five rows and that box fill
// the six places of m_buttons, so a further row needs a larger array.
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
        // The step comes before the use, since the first place already belongs to the pop-up box.
        BindControl(special.id, *++button);
        button->SetVisible(QueryAvailableMenuItem(special.feature));
    }
    LOGFONTA font = DescribeFont(GetFont());
    font.lfHeight = -kFontHeight;
    m_font = CFont(font);
    for (CxRadioBox& each : m_buttons) {
        // A control uses a font without owning it, so the font is kept in m_font for as long as
        // the boxes may draw with it.
        each.SetFont(m_font.Handle());
        each.SetTextColors(kBlack, kBlack);
    }
    RecalcLayout();
    return false;
}

// In one row, in pixels: each box as wide as its caption and the round mark in front of it.
void COrderTypeBarDlg::RecalcLayout() {
    constexpr int kTop = 5;
    constexpr int kFirstLeft = 12;
    constexpr int kGap = 12;
    const int markWidth = GetSystemMetrics(SM_CXMENUCHECK) + kMarkGap;
    int left = kFirstLeft;
    for (CxRadioBox& button : m_buttons) {
        // A resize can arrive before the boxes are bound. Hidden boxes are passed over and leave
        // no hole in the row.
        if (!button.IsWindow() || !(button.GetStyle() & WS_VISIBLE)) continue;
        const CSize text = button.MeasureText(button.GetWindowText());
        // With 19 pixels for mark and gap and a caption of 60, the first box covers 12 to 91 and
        // the next starts at 103.
        button.MoveWindow(left, kTop, markWidth + text.cx, text.cy + kTextPadding);
        left += markWidth + text.cx + kGap;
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
