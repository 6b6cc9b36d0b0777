/*
 * Asks the trader for a price and keeps the answer as text, ready for an order. Ask runs the
 * dialog modally; Confirm is the one place that fills m_answer, and it closes the dialog only
 * after the typed price has passed its checks. Any other way out leaves the answer empty.
 */
#include "ledgerpane/positions/manual_price_dialog.h"

#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/page/typed_price.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

constexpr double kHighestPrice = 10'000'000;
constexpr int kMaxPriceLength = 15;

}  // namespace

CManualPriceDlg::CManualPriceDlg(Position position, CWnd* parent)
    : CxDialog(IDD_MANUAL_PRICE, parent), m_position(std::move(position)) {}

std::optional<std::string> CManualPriceDlg::Ask() {
    DoModal();
    return m_answer;
}

bool CManualPriceDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_MANUAL_MESSAGE, m_message);
    BindControl(IDC_MANUAL_PRICE_LABEL, m_priceLabel);
    BindControl(IDC_MANUAL_PRICE, m_price);
    BindControl(IDC_MANUAL_CONFIRM, m_confirm);
    BindControl(IDC_MANUAL_CANCEL, m_cancel);

    m_message.SetWindowText(Format(
        m_position.IsLong() ? "合约:%s 的买一价为0，请手工设置下单价格。" : "合约:%s 的卖一价为0，请手工设置下单价格。",
        m_position.id.contract));
    // The arrows step by the contract's tick. The range starts at 0, but Confirm still refuses a
    // price of 0.
    m_price.SetSpinRange(0, kHighestPrice, m_position.tick, TickDecimals(m_position.tick));
    m_price.LimitText(kMaxPriceLength);
    return true;
}

bool CManualPriceDlg::OnCommand(UINT id, UINT code, HWND control) {
    // Notifications other than clicks are turned into id 0, so they fall through to the base
    // class.
    switch (code == BN_CLICKED ? id : 0) {
        case IDC_MANUAL_CONFIRM: Confirm(); return true;
        case IDC_MANUAL_CANCEL: OnCancel(); return true;
        default: return CxDialog::OnCommand(id, code, control);
    }
}

// Text that cannot be read as a price counts as 0 and is refused like an empty field. After a
// refusal the dialog stays open with the focus back in the price field.
void CManualPriceDlg::Confirm() {
    const std::string text = m_price.GetWindowText();
    const double price = ReadTypedPrice(TrimText(text)).value_or(0);
    if (price < 0 || IsZeroPrice(price)) {
        AppMessageBox("价格不能为空或0！");
    } else if (!IsPriceOnTick(m_position.id.contract, text)) {
        ShowVXMessageBox("提示", "您输入的价格不符合最小变动价位!");
    } else {
        // A sell order for a long position goes at the price as typed; a buy order gets the tick's decimals.
        m_answer = m_position.IsLong() ? std::string(TrimText(text)) : FormatPrice(price, m_position.tick);
        return EndDialog(IDOK);
    }
    GotoDlgCtrl(m_price);
}
