#include "ledgerpane/orders/change_price_dialog.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/page/day_limits.h"
#include "ledgerpane/page/order_results.h"
#include "ledgerpane/page/typed_price.h"
#include "resources/ledgerpane_ids.h"

namespace {

constexpr double kPriceCeiling = 1000000;
constexpr double kHighestSteppedPrice = 100000;  // the arrows stop there; a higher price can still be typed
constexpr int kMaxPriceLength = 15;

}  // namespace

std::string NewPriceFault(std::string_view contract, std::string_view price, const std::optional<LimitPrices>& limits) {
    if (price.empty()) return "价格不能为空!";
    const std::optional<double> value = ReadTypedPrice(price);
    if (!value || *value < 0 || *value >= kPriceCeiling) return "输入价格不合法，请重新输入!";
    if (!IsPriceOnTick(contract, price)) return "您输入的触发价格不符合最小变动价位!";
    return LimitPriceFault("委托价", contract, *value, limits);
}

CChangePriceDlg::CChangePriceDlg(OrderRowRecord order, CWnd* parent)
    : CxDialog(IDD_CHANGE_ORDER_PRICE, parent), m_order(std::move(order)) {}

bool CChangePriceDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_CHANGE_DESCRIPTION, m_description);
    BindControl(IDC_CHANGE_PRICE_LABEL, m_priceLabel);
    BindControl(IDC_CHANGE_QUANTITY_LABEL, m_quantityLabel);
    BindControl(IDC_CHANGE_PRICE, m_price);
    BindControl(IDC_CHANGE_QUANTITY, m_quantity);
    BindControl(IDC_CHANGE_CONFIRM, m_confirm);
    BindControl(IDC_CHANGE_CANCEL, m_cancel);

    const OrderTerms& terms = m_order.rest.terms;
    m_description.SetWindowText(Format("委托号：%s, %s, %s, %s, %s, %s", m_order.reference.number, terms.contract,
                                       BuySellText(terms.buySell), OpenCloseText(terms.openClose),
                                       HedgeText(terms.hedge),
                                       GetContractCurrencyName(terms.exchange, terms.contract)));
    m_quantity.SetWindowText(terms.quantity);
    m_quantity.EnableWindow(false);

    const double tick = GetPriceTick(terms.contract);
    m_price.SetSpinRange(0, kHighestSteppedPrice, tick, TickDecimals(tick));
    m_price.LimitText(kMaxPriceLength);
    m_price.SetWindowText(terms.price);
    return true;
}

bool CChangePriceDlg::PreTranslateMessage(MSG& message) {
    const WPARAM key = message.message == WM_KEYDOWN ? message.wParam : 0;
    if (key == VK_ESCAPE) {
        OnCancel();
    } else if (key == VK_RIGHT && m_price.HasFocus()) {
        m_price.StepUp();
    } else if (key == VK_LEFT && m_price.HasFocus()) {
        m_price.StepDown();
    } else {
        return CxDialog::PreTranslateMessage(message);
    }
    return true;
}

bool CChangePriceDlg::OnCommand(UINT id, UINT code, HWND control) {
    switch (code == BN_CLICKED ? id : 0) {
        case IDC_CHANGE_CONFIRM: ChangePriceOrder(); return true;
        case IDC_CHANGE_CANCEL: OnCancel(); return true;
        default: return CxDialog::OnCommand(id, code, control);
    }
}

void CChangePriceDlg::ChangePriceOrder() {
    OrderTerms& terms = m_order.rest.terms;
    terms.price = TrimText(m_price.GetWindowText());
    // Checked before anything is sent: the frame cancels the old order first.
    const std::string fault =
        NewPriceFault(terms.contract, terms.price, KnownLimitPrices(terms.exchange, terms.contract));
    if (!fault.empty()) {
        ShowVXMessageBox("提示", fault);
        GotoDlgCtrl(m_price);
        return;
    }
    WriteErrorLog(LogType::Operation, "改价下单。");
    SendLinkedChangePriceOrder(ChangePriceSender(), m_order.reference.number, m_order.reference.orderingSeat,
                               m_order.rest);
    EndDialog(IDOK);
}
