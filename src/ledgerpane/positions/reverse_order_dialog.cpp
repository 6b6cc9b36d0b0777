#include "ledgerpane/positions/reverse_order_dialog.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "ledgerpane/page/day_limits.h"
#include "ledgerpane/page/order_results.h"
#include "ledgerpane/page/typed_price.h"
#include "resources/ledgerpane_ids.h"

namespace {

constexpr int kMaxPriceLength = 15;
constexpr int kMaxLotsLength = 8;
constexpr UINT kTipDelayMs = 1000;

constexpr int kClosePrice = IDC_REVERSE_CLOSE_PRICE, kCloseLots = IDC_REVERSE_CLOSE_LOTS;
constexpr int kOpenPrice = IDC_REVERSE_OPEN_PRICE, kOpenLots = IDC_REVERSE_OPEN_LOTS;
constexpr int kSend = IDC_REVERSE_SEND, kCancel = IDC_REVERSE_CANCEL;
constexpr int kOwnKey = 0;  // the control itself gets the key

// Where the arrow keys lead, in the order of their key codes: left, up, right, down.
constexpr std::pair<int, std::array<int, 4>> kArrowTargets[] = {
    {kClosePrice, {kOwnKey, kClosePrice, kCloseLots, kOpenPrice}},
    {kCloseLots, {kClosePrice, kCloseLots, kOpenPrice, kOpenLots}},
    {kOpenPrice, {kOwnKey, kClosePrice, kOpenLots, kSend}},
    {kOpenLots, {kOpenPrice, kCloseLots, kOwnKey, kSend}},
    {kSend, {kOwnKey, kOpenPrice, kCancel, kClosePrice}},
    {kCancel, {kSend, kOpenLots, kOwnKey, kClosePrice}},
};

bool IsSendablePrice(std::string_view contract, std::string_view text) {
    const std::optional<double> price = ReadTypedPrice(text);
    return price && (IsZeroPrice(*price) || (*price > 0 && IsPriceOnTick(contract, text)));
}

}  // namespace

std::string ReverseFault(const OrderTerms& closing, const OpeningLeg& opening,
                         const std::optional<LimitPrices>& limits) {
    if (closing.price.empty()) return "平仓价格不能为空!";
    if (ReadTypedLots(closing.quantity).value_or(0) <= 0) return "平仓手数不能为空或零!";
    if (opening.price.empty()) return "开仓价格不能为空!";
    if (ReadTypedLots(opening.quantity).value_or(0) <= 0) return "开仓手数不能为空或零!";
    if (!IsSendablePrice(closing.contract, closing.price)) return "平仓价格不符合最小变动价位!";
    if (!IsSendablePrice(closing.contract, opening.price)) return "开仓价格不符合最小变动价位!";
    // Both legs before either goes out: an opening refused after the close has filled leaves the trader flat.
    std::string fault = LimitPriceFault("平仓价格", closing.contract, *ReadTypedPrice(closing.price), limits);
    if (fault.empty()) fault = LimitPriceFault("开仓价格", closing.contract, *ReadTypedPrice(opening.price), limits);
    return fault;
}

CReverseOrderDlg::CReverseOrderDlg(OrderTerms closing, CWnd* parent)
    : CxDialog(IDD_REVERSE_ORDER, parent), m_closing(std::move(closing)) {}

bool CReverseOrderDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    auto label = m_labels.begin();
    for (const int id : {IDC_REVERSE_CONTRACT, IDC_REVERSE_CLOSE_LEG, IDC_REVERSE_OPEN_LEG, IDC_REVERSE_PRICE_LABEL,
                         IDC_REVERSE_LOTS_LABEL}) {
        BindControl(id, *label++);
    }
    BindControl(kClosePrice, m_closePrice);
    BindControl(kCloseLots, m_closeLots);
    BindControl(kOpenPrice, m_openPrice);
    BindControl(kOpenLots, m_openLots);
    BindControl(kSend, m_send);
    BindControl(kCancel, m_cancel);
    m_sendTip.CreateTip(&m_send, "先平今仓再平老仓", kTipDelayMs);

    // The new position is opened on the side that closes the old one.
    const std::string side = BuySellText(m_closing.buySell);
    SetDlgItemText(IDC_REVERSE_CONTRACT, "合约信息：" + m_closing.contract);
    SetDlgItemText(IDC_REVERSE_CLOSE_LEG, "平：" + side);
    SetDlgItemText(IDC_REVERSE_OPEN_LEG, "开：" + side);
    for (CxEdit* price : {&m_closePrice, &m_openPrice}) {
        price->SetDecimals(TickDecimals(GetPriceTick(m_closing.contract)));
        price->LimitText(kMaxPriceLength);
        price->SetWindowText(m_closing.price);
    }
    for (CPriceStepEdit* lots : {&m_closeLots, &m_openLots}) {
        lots->SetDecimals(0);
        lots->LimitText(kMaxLotsLength);
        lots->SetWindowText(m_closing.quantity);
    }
    return true;
}

bool CReverseOrderDlg::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        OnCancel();
        return true;
    }
    if (message.message == WM_KEYDOWN && MoveFocusByArrow(message.wParam)) return true;
    if (message.hwnd == m_send.Handle()) m_sendTip.RelayEvent(message);
    return CxDialog::PreTranslateMessage(message);
}

bool CReverseOrderDlg::MoveFocusByArrow(WPARAM key) {
    if (key < VK_LEFT || key > VK_DOWN) return false;
    for (const auto& [id, targets] : kArrowTargets) {
        if (!GetDlgItem(id).HasFocus()) continue;
        const int target = targets[key - VK_LEFT];
        if (target != kOwnKey && target != id) GotoDlgCtrl(GetDlgItem(target));
        return target != kOwnKey;
    }
    return false;
}

bool CReverseOrderDlg::OnCommand(UINT id, UINT code, HWND control) {
    switch (code == BN_CLICKED ? id : 0) {
        case kSend: Send(); return true;
        case kCancel: OnCancel(); return true;
        default: return CxDialog::OnCommand(id, code, control);
    }
}

void CReverseOrderDlg::Send() {
    // Lots that are not a whole number stay as typed, for the check to refuse: "2.5" is neither 2 nor 25.
    const auto lotsIn = [](const CxEdit& edit) {
        const std::string typed(TrimText(edit.GetWindowText()));
        const std::optional<int> lots = ReadTypedLots(typed);
        return lots ? std::to_string(*lots) : typed;
    };
    m_closing.quantity = lotsIn(m_closeLots);
    m_closing.price = TrimText(m_closePrice.GetWindowText());
    const OpeningLeg opening{lotsIn(m_openLots), TrimText(m_openPrice.GetWindowText())};
    const std::string fault =
        ReverseFault(m_closing, opening, KnownLimitPrices(m_closing.exchange, m_closing.contract));
    if (!fault.empty()) {
        ShowVXMessageBox("提示", fault);
        return;
    }
    WriteErrorLog(LogType::Operation, "操作：反手委托。");
    SendLinkedReverseOrder(ReverseSender(), {m_closing}, opening);
    EndDialog(IDOK);
}
