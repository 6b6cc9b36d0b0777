#include "ledgerpane/open_trigger/modify_dialog.h"

#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "ledgerpane/page/typed_price.h"
#include "resources/ledgerpane_open_trigger_ids.h"

namespace {

constexpr int kMaxTextLength = sizeof OpenTriggerRecord::price - 1;

struct FocusMove {
    WPARAM key;
    int from;
    int to;
};
// Enter moves on as in every dialog.
constexpr FocusMove kFocusMoves[] = {
    {VK_UP, IDC_MODIFY_TRIGGER_CANCEL, IDC_MODIFY_TRIGGER_QUANTITY},
    {VK_UP, IDC_MODIFY_TRIGGER_CONFIRM, IDC_MODIFY_TRIGGER_PRICE},
    {VK_DOWN, IDC_MODIFY_TRIGGER_PRICE, IDC_MODIFY_TRIGGER_CONFIRM},
    {VK_DOWN, IDC_MODIFY_TRIGGER_QUANTITY, IDC_MODIFY_TRIGGER_CONFIRM},
    {VK_RIGHT, IDC_MODIFY_TRIGGER_CONFIRM, IDC_MODIFY_TRIGGER_CANCEL},
    {VK_LEFT, IDC_MODIFY_TRIGGER_CANCEL, IDC_MODIFY_TRIGGER_CONFIRM},
};

// No price, like price 0, makes a market order.
bool IsUsablePrice(std::string_view contract, std::string_view text) {
    const std::optional<double> price = ReadTypedPrice(text);
    return text.empty() || (price && *price >= 0 && IsPriceOnTick(contract, text));
}

bool IsUsableQuantity(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos && ToInt(text) > 0;
}

}  // namespace

CModifyOpenTriggerDlg::CModifyOpenTriggerDlg(const OpenTriggerRecord& order, CWnd* parent)
    : CxDialog(IDD_MODIFY_OPEN_TRIGGER, parent), m_order(order) {}

bool CModifyOpenTriggerDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_MODIFY_TRIGGER_DESCRIPTION, m_description);
    BindControl(IDC_MODIFY_TRIGGER_PRICE_LABEL, m_priceLabel);
    BindControl(IDC_MODIFY_TRIGGER_QUANTITY_LABEL, m_quantityLabel);
    BindControl(IDC_MODIFY_TRIGGER_PRICE, m_price);
    BindControl(IDC_MODIFY_TRIGGER_QUANTITY, m_quantity);
    BindControl(IDC_MODIFY_TRIGGER_CONFIRM, m_confirm);
    BindControl(IDC_MODIFY_TRIGGER_CANCEL, m_cancel);

    const OrderTerms terms = m_order.Terms();
    m_description.SetWindowText(Format("开盘触发单号：%s,%s,%s,%s,%s,%s", FieldText(m_order.number), terms.contract,
                                       terms.buySell, terms.openClose, terms.hedge, FieldText(m_order.status)));
    m_price.SetDecimals(TickDecimals(GetPriceTick(terms.contract)));
    m_price.LimitText(kMaxTextLength);
    m_price.SetWindowText(terms.price);
    m_quantity.SetDecimals(0);
    m_quantity.LimitText(kMaxTextLength);
    m_quantity.SetWindowText(terms.quantity);
    return true;
}

bool CModifyOpenTriggerDlg::PreTranslateMessage(MSG& message) {
    const WPARAM key = message.message == WM_KEYDOWN ? message.wParam : 0;
    for (const FocusMove& move : kFocusMoves) {
        if (key != move.key || !GetDlgItem(move.from).HasFocus()) continue;
        GotoDlgCtrl(GetDlgItem(move.to));
        return true;
    }
    if (key != VK_ESCAPE) return CxDialog::PreTranslateMessage(message);
    OnCancel();
    return true;
}

bool CModifyOpenTriggerDlg::OnCommand(UINT id, UINT code, HWND control) {
    switch (code == BN_CLICKED ? id : 0) {
        case IDC_MODIFY_TRIGGER_CONFIRM: Confirm(); return true;
        case IDC_MODIFY_TRIGGER_CANCEL: OnCancel(); return true;
        default: return CxDialog::OnCommand(id, code, control);
    }
}

void CModifyOpenTriggerDlg::Confirm() {
    const std::string price(TrimText(m_price.GetWindowText())), quantity(TrimText(m_quantity.GetWindowText()));
    if (!IsUsablePrice(FieldText(m_order.contract), price)) return Refuse("您输入的价格不符合最小变动价位!", m_price);
    if (!IsUsableQuantity(quantity)) return Refuse("手数不能为空或零!", m_quantity);
    m_order.SetPriceAndQuantity(price, quantity);
    EndDialog(IDOK);
}

void CModifyOpenTriggerDlg::Refuse(std::string_view reason, const WindowRef& field) {
    ShowVXMessageBox("提示", reason);
    GotoDlgCtrl(field);
}
