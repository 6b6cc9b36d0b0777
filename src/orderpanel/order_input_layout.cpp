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
// A combo box's window height includes its opened list. This is that whole height; the closed part
// is set through the item height.
constexpr int kDroppedHeight = 220;

// Where the fields stand, in pixels. Each label is 40 wide; its field starts one pixel to its right.
constexpr int kLabelWidth = 40;
constexpr int kContractLabelTop = 4;
constexpr int kContractBoxTop = 2;
constexpr int kTradingCodeLabelTop = 28;
constexpr int kTradingCodeBoxTop = 27;
constexpr int kBoxHeight = 18;
constexpr int kBoxLabelHeight = 19;
// Beside the hedge box; 58 would cut "买入" in the field font under the substitute font.
constexpr int kBuySellWidth = 66;
// The first movable row; each row moves the rows after it down by its pitch.
constexpr int kFirstBoxTop = 48;
constexpr int kFirstEditTop = 50;  // also the open/close box's
constexpr int kFirstLabelTop = 51;
constexpr int kFirstEditBottom = 70;
constexpr int kBoxRowPitch = 22;
constexpr int kOpenCloseHeight = 21;
constexpr int kOpenCloseLabelDrop = 2;
constexpr int kOpenCloseLabelHeight = 20;
constexpr int kOpenCloseRowPitch = 25;
constexpr int kEditLabelHeight = 18;
constexpr int kEditRowPitch = 22;
constexpr int kEditRightGap = 17;  // for the spin button

constexpr int kMaximumQuantity = 99999;
constexpr UINT kLabelTipDelayMs = 1000;
constexpr UINT kPriceTipMs = 3000;

}  // namespace

// Whatever is not the buy code, an empty direction included, gets the sell colour.
COLORREF DirectionBackColor(std::string_view buySell) {
    return buySell == BuySell::kBuy ? kBuyBackColor : kSellBackColor;
}

// The table behind ApplySettings and OnLabelClick; the last member of a row picks the field's lock
// out of FieldLocks. The trading code has no control, so its lock disables nothing. The price is
// absent because its label switches the follow mode.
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
    // The fonts come before ApplySettings: a new font can change a combo box's item height, which
    // the layout measures and sets.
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
    // From here on OnCommand acts on notifications; those caused by filling the boxes above were
    // ignored.
    m_ready = true;
    FocusField(m_contractBox);
    // False tells Windows not to give the focus to the dialog's default control.
    return false;
}

void CvxOrderInput::OnDestroy() {
    // Cleared first, so that OnCommand ignores what the controls send while they are torn down.
    m_ready = false;
    m_priceLabelTip.DestroyWindow();
    m_priceTip.DestroyWindow();
    CresOrderInput::OnDestroy();
}

void CvxOrderInput::ApplySettings() {
    m_contracts = ContractList(m_panel.GetContractList());
    // The box gets the rows in the order of m_contracts, because a place found there also serves
    // as the box's index. Rows are appended, so the box must be empty beforehand.
    for (const ContractListRow& row : m_contracts.Rows()) m_contractBox.AddString(row.contract);

    m_quantity.SetSpinRange(1, kMaximumQuantity, 1, 0);
    m_price.SetSpinRange(m_minimumPrice, m_maximumPrice, 1, 2);
    m_price.SetAllowNegative(m_minimumPrice < 0);

    const OrderConfigParam settings = GetOrderConfigParam();
    const OrderWindow window = m_panel.GetOrderWindow();
    SetFollowPriceMode(settings.FollowPrice(window));
    // Each order window has its own locks. They are only shown here; nothing is written back.
    for (const LockableField& field : LockableFields()) {
        field.label.SetText(field.caption);
        ShowLock(field, settings.Locks(window).*field.lock != 0);
    }
    ShowDirectionColors();
    ApplyFieldLayout(settings);
}

// Fixed rows in pixels from the dialog's top; the four movable rows follow the trader's field order.
void CvxOrderInput::ApplyFieldLayout(const OrderConfigParam& settings) {
    const CRect client = GetClientRect();
    const int left = client.left + kLabelWidth + 1;
    const int right = client.right - 1;
    const int editRight = client.right - kEditRightGap;

    // A closed box is as high as its selection field (index -1) plus a frame, so the frame is
    // measured and taken off the wished height. With a window of 24 and an item of 18 the frame is
    // 6, and a height of 18 needs an item of 12. A later layout measures 18 - 12 = 6 again and
    // ends at the same size.
    const auto placeBox = [&](CxComboBox& box, int from, int to, int top, int height) {
        box.MoveWindow({from, top, to, top + kDroppedHeight});
        const int frame = box.GetWindowRect().Height() - box.GetItemHeight(-1);
        box.SetItemHeight(-1, height - frame);
    };
    const auto placeLabel = [&](CxPriceButton& label, int top, int height) {
        label.MoveWindow(client.left, top, kLabelWidth, height);
    };

    placeBox(m_contractBox, left, right, kContractBoxTop, kBoxHeight);
    if (!m_contractBox.ContainsFocus()) m_contractBox.GetEdit().SetSel(0, 0);  // resizing selects the text
    placeLabel(m_contractLabel, kContractLabelTop, kBoxLabelHeight);
    placeBox(m_tradingCodeBox, left, right, kTradingCodeBoxTop, kBoxHeight);
    placeLabel(m_tradingCodeLabel, kTradingCodeLabelTop, kBoxLabelHeight);

    // The combination window shows the hedge box whatever the setting says, since its second entry
    // is the swap. Buy/sell then shrinks to 66 pixels to make room.
    const bool withHedge = settings.showHedgeBox || IsCombination();
    m_hedgeBox.SetVisible(withHedge);
    int shift = 0;  // what the rows placed so far take
    // In the order buy/sell, open/close, price, quantity the shift is 0, 22, 47 and 69, so the
    // fields' tops are 48, 72, 97 and 119.
    for (const FieldOrderEntry& entry : settings.fieldOrder) {
        const int boxTop = kFirstBoxTop + shift;
        const int editTop = kFirstEditTop + shift;
        const int labelTop = kFirstLabelTop + shift;
        switch (entry.field) {
            case MovableField::BuySell:
                placeBox(m_buySellBox, left, withHedge ? left + kBuySellWidth : right, boxTop, kBoxHeight);
                // Placed even while hidden. It shares the row of buy/sell and moves with it;
                // starting at left + 67 leaves one pixel between the two.
                placeBox(m_hedgeBox, left + kBuySellWidth + 1, right, boxTop, kBoxHeight);
                placeLabel(m_buySellLabel, labelTop, kBoxLabelHeight);
                shift += kBoxRowPitch;
                break;
            case MovableField::OpenClose:
                placeBox(m_openCloseBox, left, right, editTop, kOpenCloseHeight);
                placeLabel(m_openCloseLabel, editTop + kOpenCloseLabelDrop, kOpenCloseLabelHeight);
                shift += kOpenCloseRowPitch;
                break;
            case MovableField::Price:
            case MovableField::Quantity: {
                CxEditPrice& edit = entry.field == MovableField::Price ? m_price : m_quantity;
                // Top and bottom move by the same shift, which keeps the height at 70 - 50 = 20.
                edit.MoveWindow({left, editTop, editRight, kFirstEditBottom + shift});
                placeLabel(entry.field == MovableField::Price ? m_priceLabel : m_quantityLabel, labelTop,
                           kEditLabelHeight);
                shift += kEditRowPitch;
                break;
            }
        }
    }
}

void CvxOrderInput::ShowDirectionColors() {
    const COLORREF color = DirectionBackColor(GetDirectionCode());
    SetBackColor(color);
    for (CxPriceButton* label : Labels()) label->SetBackColor(color);
}

// Stores nothing: ApplySettings uses it to show the setting, and OnPriceLabelClick writes the
// setting itself.
void CvxOrderInput::SetFollowPriceMode(bool follow) {
    m_priceLabel.SetState(follow);
    m_priceLabel.SetText(follow ? "跟盘价" : "指定价");
    m_priceLabel.SetTextColor(follow ? kFollowPriceColor : kBlack);
    if (follow) MarkPriceUnchanged();
}

// Disabling the control also takes a locked field out of the keyboard's round, since FirstEnabled
// skips it.
void CvxOrderInput::ShowLock(const LockableField& field, bool locked) {
    field.label.ShowLocked(locked);
    if (field.control) field.control->EnableWindow(!locked);
}

void CvxOrderInput::OnPriceLabelClick() {
    // The label's state is taken as the one wanted now, after the click, and is not inverted.
    const bool follow = m_priceLabel.GetState();
    SetFollowPriceMode(follow);
    ChangeOrderConfigParam(
        [&](OrderConfigParam& settings) { settings.FollowPrice(m_panel.GetOrderWindow()) = follow; });
}

// Writes one lock of this panel's window; the other fields and windows keep theirs.
void CvxOrderInput::StoreFieldLock(const LockableField& field, bool locked) {
    ChangeOrderConfigParam(
        [&](OrderConfigParam& settings) { settings.Locks(m_panel.GetOrderWindow()).*field.lock = locked; });
}

// Gets the clicks of controls that are not in OnCommand's table of fields. False means that the
// control is none of the labels handled here.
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
        // Without a control, as for the trading code, the lock shows on the label alone and is not
        // kept.
        if (field.control) StoreFieldLock(field, locked);
        return true;
    }
    return false;
}
