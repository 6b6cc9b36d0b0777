// The order input's fonts, colours, places and locks.
#include <algorithm>

#include "bus/calls/global_data_calls.h"
#include "bus/codes/trade_codes.h"
#include "orderpanel/controls/panel_font.h"
#include "orderpanel/order_input.h"
#include "orderpanel/rules/order_checks.h"

namespace {

constexpr COLORREF kBuyBackColor = RGB(255, 208, 255);
constexpr COLORREF kSellBackColor = RGB(186, 255, 196);
constexpr COLORREF kFollowPriceColor = RGB(255, 0, 0);

constexpr int kLabelFontHeight = 13;  // at 14 the substitute font cuts "指定价" in its 40 pixels
constexpr int kFieldFontHeight = 16;
constexpr int kRowCount = 6;
constexpr int kLabelWidth = 40;
constexpr int kDroppedHeight = 220;

constexpr int kMaximumQuantity = 99999;
constexpr UINT kLabelTipDelayMs = 1000;
constexpr UINT kPriceTipMs = 3000;

}  // namespace

COLORREF DirectionBackColor(std::string_view buySell) {
    return buySell == BuySell::kBuy ? kBuyBackColor : kSellBackColor;
}

std::array<CvxOrderInput::LockableField, 5> CvxOrderInput::LockableFields() {
    return {{{m_contractLabel, "合约", &m_contractBox, &FieldLocks::contract},
             {m_tradingCodeLabel, "编码", nullptr, &FieldLocks::tradingCode},
             {m_buySellLabel, "买卖", &m_buySellBox, &FieldLocks::buySell},
             {m_openCloseLabel, "开平", &m_openCloseBox, &FieldLocks::openClose},
             {m_quantityLabel, "手数", &m_quantity, &FieldLocks::quantity}}};
}

std::array<CxPriceButton*, 6> CvxOrderInput::Labels() {
    return {&m_contractLabel, &m_tradingCodeLabel, &m_buySellLabel, &m_openCloseLabel, &m_priceLabel, &m_quantityLabel};
}

bool CvxOrderInput::OnInitDialog() {
    CresOrderInput::OnInitDialog();
    EnableColorScheme(false);  // the background tells buy from sell
    m_labelFont = CFont(VaryFont(*this, kLabelFontHeight));
    m_fieldFont = CFont(VaryFont(*this, kFieldFontHeight, FW_BOLD));
    for (CxPriceButton* label : Labels()) label->SetFont(m_labelFont.Handle());
    for (CWnd* field :
         std::initializer_list<CWnd*>{&m_contractBox, &m_buySellBox, &m_openCloseBox, &m_price, &m_quantity}) {
        field->SetFont(m_fieldFont.Handle());
    }

    m_buySellBox.Fill();
    FillOpenCloseList("", "", 0);
    FillHedgeList();
    ApplySettings();
    m_priceLabelTip.CreateTip(&m_priceLabel, "左键点击改变行情联动设置", kLabelTipDelayMs);
    m_priceTip.Create(m_price, kInvalidPriceText, kPriceTipMs);
    m_appliedContract.clear();
    m_ready = true;
    FocusField(m_contractBox);
    return false;
}

void CvxOrderInput::OnDestroy() {
    m_ready = false;
    m_priceLabelTip.DestroyWindow();
    m_priceTip.DestroyWindow();
    CresOrderInput::OnDestroy();
}

void CvxOrderInput::ApplySettings() {
    m_contracts = ContractList(m_panel.GetContractList());
    for (const ContractListRow& row : m_contracts.Rows()) m_contractBox.AddString(row.contract);

    m_quantity.SetSpinRange(1, kMaximumQuantity, 1, 0);
    m_price.SetSpinRange(m_minimumPrice, m_maximumPrice, 1, 2);
    m_price.SetAllowNegative(m_minimumPrice < 0);

    const OrderConfigParam settings = GetOrderConfigParam();
    const OrderWindow window = m_panel.GetOrderWindow();
    SetFollowPriceMode(settings.FollowPrice(window));
    for (const LockableField& field : LockableFields()) {
        field.label.SetText(field.caption);
        ShowLock(field, settings.Locks(window).*field.lock != 0);
    }
    ShowDirectionColors();
    ApplyFieldLayout(settings);
}

// The rows share the dialog's height, which depends on the font at hand.
void CvxOrderInput::ApplyFieldLayout(const OrderConfigParam& settings) {
    const CRect client = GetClientRect();
    const int pitch = client.Height() / kRowCount;
    const int height = pitch - 2;
    const int left = client.left + kLabelWidth + 2;
    const int right = client.right - 1;
    int top = client.top + 1;

    const auto placeBox = [&](CxComboBox& box, int from, int to) {
        box.MoveWindow({from, top, to, top + kDroppedHeight});
        const int frame = box.GetWindowRect().Height() - box.GetItemHeight(-1);
        box.SetItemHeight(-1, height - frame);
    };
    const auto placeEdit = [&](CxEdit& edit) {
        edit.MoveWindow({left, top, right - CxEdit::kSpinWidth, top + height});
    };
    const auto endRow = [&](CxPriceButton& label) {
        label.MoveWindow(client.left + 1, top, kLabelWidth, height);
        top += pitch;
    };

    placeBox(m_contractBox, left, right);
    if (!m_contractBox.ContainsFocus()) m_contractBox.GetEdit().SetSel(0, 0);  // resizing selects the text
    endRow(m_contractLabel);
    placeBox(m_tradingCodeBox, left, right);
    endRow(m_tradingCodeLabel);

    const bool withHedge = settings.showHedgeBox || IsCombination();
    const int middle = (left + right) / 2;
    m_hedgeBox.SetVisible(withHedge);
    for (const FieldOrderEntry& entry : settings.fieldOrder) {
        switch (entry.field) {
            case MovableField::BuySell:
                placeBox(m_buySellBox, left, withHedge ? middle : right);
                placeBox(m_hedgeBox, middle + 1, right);
                endRow(m_buySellLabel);
                break;
            case MovableField::OpenClose:
                placeBox(m_openCloseBox, left, right);
                endRow(m_openCloseLabel);
                break;
            case MovableField::Price:
                placeEdit(m_price);
                endRow(m_priceLabel);
                break;
            case MovableField::Quantity:
                placeEdit(m_quantity);
                endRow(m_quantityLabel);
                break;
        }
    }
}

void CvxOrderInput::ShowDirectionColors() {
    const COLORREF color = DirectionBackColor(GetDirectionCode());
    SetBackColor(color);
    for (CxPriceButton* label : Labels()) label->SetBackColor(color);
}

void CvxOrderInput::SetFollowPriceMode(bool follow) {
    m_priceLabel.SetState(follow);
    m_priceLabel.SetText(follow ? "跟盘价" : "指定价");
    m_priceLabel.SetTextColor(follow ? kFollowPriceColor : kBlack);
    if (follow) MarkPriceUnchanged();
}

void CvxOrderInput::ShowLock(const LockableField& field, bool locked) {
    field.label.ShowLocked(locked);
    if (field.control) field.control->EnableWindow(!locked);
}

void CvxOrderInput::OnPriceLabelClick() {
    const bool follow = m_priceLabel.GetState();
    SetFollowPriceMode(follow);
    ChangeOrderConfigParam(
        [&](OrderConfigParam& settings) { settings.FollowPrice(m_panel.GetOrderWindow()) = follow; });
}

void CvxOrderInput::StoreFieldLock(const LockableField& field, bool locked) {
    ChangeOrderConfigParam(
        [&](OrderConfigParam& settings) { settings.Locks(m_panel.GetOrderWindow()).*field.lock = locked; });
}

bool CvxOrderInput::OnLabelClick(HWND label) {
    if (label == m_priceLabel.Handle()) {
        OnPriceLabelClick();
        return true;
    }
    // The profit/loss panel enables and disables open/close by its own mode.
    if (label == m_openCloseLabel.Handle() && m_panel.GetOrderWindow() == OrderWindow::ProfitLoss) return true;

    for (const LockableField& field : LockableFields()) {
        if (field.label.Handle() != label) continue;
        const bool locked = field.label.GetState();
        ShowLock(field, locked);
        if (field.control) StoreFieldLock(field, locked);
        return true;
    }
    return false;
}
