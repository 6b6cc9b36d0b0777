/*
 * Keeps the order attributes consistent with each other and with the price in the panel's input. A
 * new exchange refills the price types, a new price type refills the time conditions and may force
 * the price to 0, and UpdateFields then opens or empties the fields that depend on both.
 * GetAttributes reads the result straight from the controls, so a field that does not apply has to
 * be emptied, not just disabled.
 */
#include "stopguard/single_leg/exchange_order_attr_dlg.h"

#include "bus/tables/exchanges.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/special_order_panel.h"
#include "stopguard/single_leg/single_leg_rules.h"

namespace {

constexpr CodeChoice kOrderTypes[] = {{OrderPriceType::kLimit, "1-限价"},
                                      {OrderPriceType::kMarket, "2-市价"},
                                      {OrderPriceType::kBest, "7-最优价"},
                                      {OrderPriceType::kMarketStopLoss, "3-市价止损"},
                                      {OrderPriceType::kMarketTakeProfit, "4-市价止盈"},
                                      {OrderPriceType::kLimitStopLoss, "5-限价止损"},
                                      {OrderPriceType::kLimitTakeProfit, "6-限价止盈"}};

constexpr std::string_view kSingleContracts = "0";  // the product kind of the order-type rules
// Where the exchange lists no rules for the contract: the server answers for an order without a time condition.
constexpr std::string_view kNoTimeCondition = "-1";
// The only exchange whose fill-and-kill orders take a minimum quantity.
constexpr std::string_view kMinQuantityExchange = "sfe";

}  // namespace

bool CExchangeOrderAttrDlg::OnInitDialog() {
    AttributeDialog::OnInitDialog();
    BindLabel(IDC_ATTR_TYPE_LABEL, m_typeLabel, &FieldLocks::priceType);
    BindLabel(IDC_ATTR_VALIDITY_LABEL, m_validityLabel, &FieldLocks::timeCondition);
    BindLabel(IDC_ATTR_TRIGGER_LABEL, m_triggerLabel, &FieldLocks::triggerPrice);
    // Bound without a field lock, unlike the three labels above; UpdateFields does not ask for its
    // state.
    BindLabel(IDC_ATTR_MINIMUM_LABEL, m_minimumLabel);
    BindControl(IDC_ATTR_TYPE, m_type);
    BindControl(IDC_ATTR_VALIDITY, m_validity);
    BindControl(IDC_ATTR_TRIGGER, m_triggerPrice);
    BindControl(IDC_ATTR_MINIMUM, m_minQuantity);
    m_triggerPrice.SetSpinRange(0, kMaximumPrice, 1, 3);
    m_minQuantity.SetSpinRange(0, kMaximumPrice, 1, 0);
    m_column.SetFields({{&m_type, "左右键切换：定单类型"},
                        {&m_validity, "左右键切换：成交属性"},
                        {&m_triggerPrice, "左右键切换：调整触发价"},
                        {&m_minQuantity}});
    UpdateFields();
    return false;
}

// The trigger price moves by the contract's own tick and takes its number of decimals from it.
void CExchangeOrderAttrDlg::SetContractTick(std::string_view contract) {
    const double tick = GetPriceTick(contract);
    m_triggerPrice.SetStep(tick);
    m_triggerPrice.SetDecimals(TickDecimals(tick));
}

void CExchangeOrderAttrDlg::FillOrderTypes(std::string_view exchange) {
    m_exchange = exchange;
    // m_exchange has to be set by now, because OnOrderTypeChanged looks up the time conditions
    // with it. That call is made by hand, as a combo box sends no CBN_SELCHANGE for a selection
    // made by code.
    m_type.FillWith(kOrderTypes, ListOrderPriceTypes(exchange, kSingleContracts));
    OnOrderTypeChanged();
}

void CExchangeOrderAttrDlg::ResetAttributes() {
    m_triggerPrice.SetWindowText("");
    m_minQuantity.SetWindowText("");
}

// Falls back to the limit type while nothing is chosen, so that callers need not handle an empty
// code; OnOrderTypeChanged takes the first character without a test.
std::string_view CExchangeOrderAttrDlg::PriceType() const {
    return m_type.Code().empty() ? OrderPriceType::kLimit : m_type.Code();
}

OrderOptions CExchangeOrderAttrDlg::GetAttributes() const {
    return {.priceType = PriceType(),
            .timeCondition = m_validity.Code().empty() ? kNoTimeCondition : m_validity.Code(),
            .stopPrice = TrimText(m_triggerPrice.GetWindowText()),
            .minQuantity = TrimText(m_minQuantity.GetWindowText())};
}

bool CExchangeOrderAttrDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == CBN_SELCHANGE && id == IDC_ATTR_TYPE) OnOrderTypeChanged();
    if (code == CBN_SELCHANGE && id == IDC_ATTR_VALIDITY) UpdateFields();
    return AttributeDialog::OnCommand(id, code, control);
}

// The order matters: the time conditions depend on the type, and UpdateFields reads the condition
// that is selected after the refill.
void CExchangeOrderAttrDlg::OnOrderTypeChanged() {
    m_validity.FillWith(kTimeConditions, ListTimeConditions(m_exchange, kSingleContracts, PriceType().front()));
    // UpdateFields disables the box for a stop type, so the trader could not choose a condition
    // there.
    if (IsStopType(PriceType())) m_validity.SetCurSel(0);
    ApplyTypeToPrice();
    UpdateFields();
}

void CExchangeOrderAttrDlg::ApplyTypeToPrice() {
    const bool atMarket = IsMarketType(PriceType());
    CvxOrderInput& input = m_panel.Input();
    // The 0 of a market type must not stay behind under a limit type, where it would still mean "at market".
    if (atMarket) {
        input.SetOrderInput({.price = "0", .fieldMask = OrderField::Price});
    } else if (m_wasAtMarket) {
        // Names the price field but gives no price, which empties it. This happens only on the
        // change away from a market type, so a limit price already typed survives later calls.
        input.SetOrderInput({.fieldMask = OrderField::Price});
    }
    m_wasAtMarket = atMarket;
    input.EnablePrice(!atMarket);
}

void CExchangeOrderAttrDlg::UpdateFields() {
    const bool stops = IsStopType(PriceType());
    const bool hasMinimum =
        m_validity.Code() == Validity::kFillAndKill && GetExchangeShortName(m_exchange) == kMinQuantityExchange;
    m_type.EnableWindow(!m_typeLabel.GetState());
    m_validity.EnableWindow(!stops && !m_validityLabel.GetState());
    m_triggerPrice.EnableWindow(stops && !m_triggerLabel.GetState());
    m_minQuantity.EnableWindow(hasMinimum);
    // A trigger price left over from a stop type would otherwise go out with an order that has
    // none; the same holds for the minimum quantity below.
    if (!stops) m_triggerPrice.SetWindowText("");
    if (!hasMinimum) m_minQuantity.SetWindowText("");
}
