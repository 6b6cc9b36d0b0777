#include "orderpanel/controls/order_boxes.h"

#include "bus/codes/trade_codes.h"

namespace {

constexpr COLORREF kBuyColor = RGB(255, 0, 0);
constexpr COLORREF kSellColor = RGB(0, 160, 0);
constexpr COLORREF kSelectedBackColor = RGB(255, 255, 0);

enum OpenCloseEntry { kOpenEntry, kSecondEntry, kThirdEntry };

}  // namespace

void CColorComboBS::Fill(bool withColors) {
    ResetContent();
    const COLORREF buy = withColors ? kBuyColor : kDefaultColor;
    const COLORREF sell = withColors ? kSellColor : kDefaultColor;
    AddString("买入", buy, buy);
    AddString("卖出", sell, sell);
    if (withColors) SetSelectedColors(kDefaultColor, kSelectedBackColor);
    SetCurSel(kBuyEntry);
}

void COpenCloseComboBox::Fill(bool withCloseToday) {
    ResetContent();
    AddString("开仓");
    if (withCloseToday) AddString("平今");
    AddString("平仓");
}

std::string_view COpenCloseComboBox::GetCode() const {
    if (GetCurSel() == kOpenEntry) return OpenClose::kOpen;
    return HasCloseToday() && GetCurSel() != kThirdEntry ? OpenClose::kCloseToday : OpenClose::kClose;
}

int COpenCloseComboBox::EntryOf(std::string_view code) const {
    if (code == OpenClose::kOpen) return kOpenEntry;
    return HasCloseToday() && code == OpenClose::kClose ? kThirdEntry : kSecondEntry;
}
