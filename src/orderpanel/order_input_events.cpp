// What the order input does when its fields gain the focus, change and lose it.
#include <algorithm>
#include <utility>

#include "bus/calls/global_data_calls.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "orderpanel/order_input.h"
#include "orderpanel/rules/order_checks.h"
#include "orderpanel/rules/quote_prices.h"

namespace {

struct FieldEvents {
    UINT id;
    UINT gainsFocus;
    UINT losesFocus;
    const char* hint;
};

constexpr FieldEvents kFields[] = {
    {IDC_ORDER_CONTRACT, CBN_SETFOCUS, CBN_KILLFOCUS, "左右键切换：合约。"},
    {IDC_ORDER_TRADING_CODE, CBN_SETFOCUS, CBN_KILLFOCUS, "左右键换：交易编码。"},
    {IDC_ORDER_BUY_SELL, CBN_SETFOCUS, CBN_KILLFOCUS, "左右键切换：买卖。"},
    {IDC_ORDER_OPEN_CLOSE, CBN_SETFOCUS, CBN_KILLFOCUS, "左右键切换：开平。"},
    {IDC_ORDER_HEDGE, CBN_SETFOCUS, CBN_KILLFOCUS, "左右键切换：投保套。"},
    {IDC_ORDER_PRICE, EN_SETFOCUS, EN_KILLFOCUS, "左右键调整：价格。"},
    {IDC_ORDER_QUANTITY, EN_SETFOCUS, EN_KILLFOCUS, "左右键调整：手数。"},
};

}  // namespace

bool CvxOrderInput::OnCommand(UINT id, UINT code, HWND control) {
    if (!m_ready) return false;
    const auto field = std::ranges::find(kFields, id, &FieldEvents::id);
    if (field == std::end(kFields)) return code == BN_CLICKED && OnLabelClick(control);

    if (code == field->gainsFocus) {
        OnFieldFocus(id, field->hint);
    } else if (code == field->losesFocus) {
        OnFieldLeft(id);
    } else if (id == IDC_ORDER_CONTRACT && code == CBN_EDITCHANGE) {
        OnContractEditChange();
    } else if (code == CBN_SELCHANGE) {
        if (id == IDC_ORDER_CONTRACT) PostMessage(WM_KEYDOWN, VK_RETURN);
        if (id == IDC_ORDER_BUY_SELL) OnDirectionChange();
        if (id == IDC_ORDER_HEDGE) OnHedgeChange();
    }
    return true;
}

void CvxOrderInput::OnFieldFocus(UINT id, std::string_view hint) {
    const bool comesBack = std::exchange(m_fieldLeftWithWindow, 0) == id;
    if (id != IDC_ORDER_CONTRACT && id != IDC_ORDER_TRADING_CODE) NotifyInputChanged();
    // The focus comes back with the window to the field that it left: the hints stay as the trader last saw them.
    if (!comesBack) m_panel.ShowHint(hint);
    if (id == IDC_ORDER_CONTRACT) OnContractSetFocus(comesBack);
    if (id == IDC_ORDER_PRICE) {
        MarkPriceUnchanged();
        m_priceTip.Hide();
    }
}

// The focus may go with the window, to another program or to a box. The hints then stay for the trader's return: an
// order's result that is shown there must not give way to the hints of a field that the trader has not moved to.
void CvxOrderInput::OnFieldLeft(UINT id) {
    m_fieldLeftWithWindow = ::GetActiveWindow() == TopLevelWindow().Handle() ? 0 : id;
    switch (id) {
        case IDC_ORDER_CONTRACT: OnContractKillFocus(); break;
        case IDC_ORDER_TRADING_CODE: OnTradingCodeKillFocus(); break;
        case IDC_ORDER_PRICE: OnPriceKillFocus(); break;
        case IDC_ORDER_QUANTITY: ClearFieldHint(); [[fallthrough]];
        default: NotifyInputChanged();
    }
    m_panel.OnFieldFocusLost();
}

void CvxOrderInput::NotifyInputChanged() {
    const OrderInputRecord order = GetOrderInput();
    m_panel.OnOrderInputChanged(&order);
}

void CvxOrderInput::ClearFieldHint(bool clearAll) {
    if (!m_fieldLeftWithWindow) m_panel.ShowHint("", clearAll);
}

void CvxOrderInput::OnContractSetFocus(bool comesBack) {
    if (!comesBack) m_panel.ShowVarietyHints();
    m_panel.OnContractFocus();
    m_appliedContract = m_contractBox.GetWindowText();
}

// A variety's shortcut code is replaced as soon as it is typed.
void CvxOrderInput::OnContractEditChange() {
    const std::string typed(TrimText(m_contractBox.GetWindowText()));
    if (typed.empty()) return;
    for (const VarietyRow& variety : m_panel.GetVarietyList()) {
        if (TrimText(FieldText(variety.code)) != typed) continue;
        if (const int place = FindContract(FieldText(variety.contract)); place >= 0) {
            m_contractBox.SetCurSel(place);
            PostMessage(WM_KEYDOWN, VK_RETURN);
        } else {
            m_contractBox.SetWindowText(FieldText(variety.contract));
            m_contractBox.GetEdit().MoveCaretToEnd();
        }
        return;
    }
}

void CvxOrderInput::OnContractKillFocus() {
    const std::string text = m_contractBox.GetWindowText();
    if (text != m_appliedContract) {
        if (const int place = FindContract(text); place >= 0) {
            ApplyContract(place);
        } else {
            ForgetContract();
        }
        m_panel.OnContractCommitted();
    } else if (ToDouble(m_quantity.GetWindowText()) <= 0) {  // typed "0.5" stays, for the quantity check to refuse
        m_quantity.SetWindowText(DefaultQuantity(text));
    }
    NotifyInputChanged();
    ClearFieldHint(true);
}

void CvxOrderInput::OnTradingCodeKillFocus() {
    if (!SelectedTradingCode().code.empty()) RefillOpenCloseKeepingChoice();
    ClearFieldHint();
}

void CvxOrderInput::OnPriceKillFocus() {
    const std::string contract(TrimText(m_contractBox.GetWindowText()));
    const std::string price(TrimText(m_price.GetWindowText()));
    if (contract.empty() || price.empty()) return;
    const bool onTick = IsCombination() ? IsCombinationPriceOnTick(ToDouble(price), GetCombinationPriceTick(contract))
                                        : IsPriceOnTick(contract, price);
    if (!onTick && IsWindowVisible()) m_priceTip.Show();
}

void CvxOrderInput::OnDirectionChange() {
    const OrderConfigParam settings = GetOrderConfigParam();
    if (settings.FollowPrice(m_panel.GetOrderWindow())) {
        std::string price;
        if (const int place = FindContract(m_contractBox.GetWindowText()); place >= 0) {
            const ContractListRow& row = m_contracts.Rows()[place];
            const QuotePrices quote = m_panel.GetQuotePrices(row.exchange, row.contract);
            price = AutomaticPrice(GetDirectionCode(), ToDouble(quote.bid), ToDouble(quote.ask),
                                   settings.fixedPriceTicks, row.priceTick);
        }
        SetPrice(price);
    }
    ShowDirectionColors();
    NotifyInputChanged();
    m_panel.OnDirectionChanged(GetDirectionCode());
}

void CvxOrderInput::OnHedgeChange() {
    const int index = m_hedgeBox.GetCurSel();
    // The combination window's second entry is a swap, and must not make the other windows' orders hedges.
    if (!IsCombination()) ChangeOrderConfigParam([&](OrderConfigParam& settings) { settings.hedgeIndex = index; });
    if (index < m_tradingCodeBox.GetCount() && m_hedgeBox.GetCount() > 1) m_tradingCodeBox.SetCurSel(index);
    NotifyInputChanged();
}
