// Reading, filling and clearing the fields.
#include "orderpanel/order_input.h"

#include "bus/calls/global_data_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"
#include "requests/order_terms.h"

OrderInputRecord CvxOrderInput::GetOrderInput() const {
    OrderInputRecord order;
    const std::string contract = m_contractBox.GetWindowText();
    const TradingCode code = SelectedTradingCode();
    CopyText(order.contract, contract);
    CopyText(order.seat, TrimText(code.seat));
    CopyText(order.tradingCode, TrimText(code.code));
    CopyText(order.exchange, TrimText(code.exchange));
    CopyText(order.buySell, GetDirectionCode());
    CopyText(order.openClose, m_openCloseBox.GetCode());
    CopyText(order.hedge, HedgeCodeAt(m_hedgeBox.GetCurSel()));
    CopyText(order.quantity, TrimText(m_quantity.GetWindowText()));
    CopyText(order.price, TrimText(m_price.GetWindowText()));
    if (const int place = m_contracts.FindExact(contract); place >= 0) {
        order.priceTick = m_contracts.Rows()[place].priceTick;
    }
    return order;
}

std::string_view CvxOrderInput::GetDirectionCode() const {
    return m_buySellBox.GetCurSel() == CColorComboBS::kBuyEntry ? BuySell::kBuy : BuySell::kSell;
}

// A combination order has its CombineType in the place of the hedge code.
std::string CvxOrderInput::HedgeCodeAt(int index) const {
    if (IsCombination()) return std::string(index == 0 ? CombineType::kCombination : CombineType::kSwap);
    return HedgeCode(m_hedgeBox.GetItemText(index));
}

TradingCode CvxOrderInput::SelectedTradingCode() const {
    return TradingCode::Parse(m_tradingCodeBox.GetItemText(m_tradingCodeBox.GetCurSel()));
}

// The locked fields, if the settings say that filling and clearing leave them alone.
FieldLocks CvxOrderInput::HeldFields() const {
    const OrderConfigParam settings = GetOrderConfigParam();
    return settings.keepLockedFields ? settings.Locks(m_panel.GetOrderWindow()) : FieldLocks{};
}

void CvxOrderInput::SetOrderInput(const OrderInputRecord& order) {
    ApplyOrder(order, HeldFields(), GetOrderConfigParam().alternativeMode);
}

void CvxOrderInput::ShowExistingOrder(const OrderInputRecord& order) {
    ApplyOrder(order, {}, false);
}

void CvxOrderInput::ApplyOrder(const OrderInputRecord& order, const FieldLocks& held, bool alwaysOpens) {
    if (!m_ready) return;
    const auto names = [&](int field) { return (order.fieldMask & field) != 0; };

    const ContractListRow* contract = nullptr;
    if (names(OrderField::Contract) && !held.contract) {
        const int place = m_contracts.FindExact(FieldText(order.contract));
        if (place < 0) return;
        contract = &m_contracts.Rows()[place];
        SelectContract(place);
    }
    const bool choosesCode = names(OrderField::TradingCode) && !held.tradingCode;
    if (choosesCode) {
        const OrderTerms terms = OrderTermsOf(order);
        SelectTradingCode({terms.seat, terms.tradingCode, terms.exchange});
    }
    if ((contract || choosesCode) && !held.openClose) {
        FillOpenCloseList(contract ? contract->exchange : "", SelectedTradingCode().seat, 0);
    }
    if (names(OrderField::BuySell) && !held.buySell) SelectDirection(FieldText(order.buySell));
    if (names(OrderField::OpenClose) && !held.openClose) {
        m_openCloseBox.SelectCode(alwaysOpens ? OpenClose::kOpen : FieldText(order.openClose));
    }
    if (names(OrderField::Hedge)) SelectHedge(FieldText(order.hedge), !choosesCode);
    if (names(OrderField::Quantity) && !held.quantity) m_quantity.SetWindowText(FieldText(order.quantity));
    if (names(OrderField::Price)) SetPrice(FormatPriceByTick(m_contractBox.GetWindowText(), FieldText(order.price)));
    MoveFocus(order.focus);
    if (contract && m_tradingCodeBox.GetCount() > 0) m_panel.OnContractChanged(contract->exchange, contract->contract);
}

void CvxOrderInput::ResetInput(int fields) {
    if (!m_ready) return;
    const FieldLocks held = HeldFields();
    if ((fields & OrderField::Contract) && !held.contract) {
        m_panel.OnContractChanged("", "");
        m_contractBox.SetCurSel(-1);
        m_appliedContract.clear();
    }
    if ((fields & OrderField::TradingCode) && !held.tradingCode) m_tradingCodeBox.ResetContent();
    if ((fields & OrderField::BuySell) && !held.buySell) SelectDirection(BuySell::kBuy);
    if ((fields & OrderField::OpenClose) && !held.openClose) FillOpenCloseList("", "", 0);
    if (fields & OrderField::Hedge) FillHedgeList();
    if (fields & OrderField::Price) SetPrice("");
    if ((fields & OrderField::Quantity) && !held.quantity) m_quantity.SetWindowText("");

    // A locked contract cannot be entered again, which is the only other way to get its trading codes back.
    const int kept = held.contract ? FindContract(m_contractBox.GetWindowText()) : -1;
    if (kept >= 0 && m_tradingCodeBox.GetCount() == 0) {
        SelectContract(kept);
        RefillOpenCloseKeepingChoice();
    }
    FocusDefaultField();
}

void CvxOrderInput::SelectContract(int index) {
    const ContractListRow& row = m_contracts.Rows()[index];
    m_contractBox.SetCurSel(index);
    m_appliedContract = row.contract;
    m_price.SetStep(row.priceTick);
    m_price.SetDecimals(TickDecimals(row.priceTick));
    LoadTradingCodes(row.exchange);
}

// Nothing of the contract before stays beside one that is not listed: its trading codes, hedge flags, open/close
// choices and depth are another's. The lists are those of a fresh start; a locked open/close keeps its choice.
void CvxOrderInput::ForgetContract() {
    m_appliedContract = m_contractBox.GetWindowText();
    m_tradingCodeBox.ResetContent();
    FillHedgeList();
    HeldFields().openClose ? RefillOpenCloseKeepingChoice() : FillOpenCloseList("", "", 0);
    m_panel.OnContractChanged("", "");
}

// The trader has entered another contract.
void CvxOrderInput::ApplyContract(int index) {
    const ContractListRow& row = m_contracts.Rows()[index];
    const FieldLocks held = HeldFields();
    SelectContract(index);
    held.openClose ? RefillOpenCloseKeepingChoice() : FillOpenCloseList(row.exchange, SelectedTradingCode().seat, 0);
    const std::string quantity = DefaultQuantity(row.contract);
    if (!quantity.empty() && !held.quantity) m_quantity.SetWindowText(quantity);
    m_panel.OnContractChanged(row.exchange, row.contract);
    OnDirectionChange();
}

void CvxOrderInput::LoadTradingCodes(std::string_view exchange) {
    std::vector<HedgeChoice> choices;
    if (!exchange.empty())
        choices = ListHedgeChoices(m_panel.GetTradingCodeList(exchange), GetExchangeShortName(exchange));

    int chosen = GetOrderConfigParam().hedgeIndex;
    if (!choices.empty() && (chosen < 0 || chosen >= std::ssize(choices))) {
        chosen = 0;
        ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.hedgeIndex = 0; });
    }
    m_tradingCodeBox.ResetContent();
    for (const HedgeChoice& choice : choices) m_tradingCodeBox.AddString(choice.codeItem);
    m_tradingCodeBox.SetCurSel(chosen);

    if (!m_secondCombinationChoice.empty()) return FillHedgeList();
    m_hedgeBox.ResetContent();
    for (const HedgeChoice& choice : choices) m_hedgeBox.AddString(HedgeText(choice.hedge));
    m_hedgeBox.SetCurSel(chosen);
}

void CvxOrderInput::SelectTradingCode(const TradingCode& code) {
    m_tradingCodeBox.SetCurSel(m_tradingCodeBox.FindStringExact(code.Item()));
}

void CvxOrderInput::SelectHedge(std::string_view hedge, bool withTradingCode) {
    for (int index = 0; index < m_hedgeBox.GetCount(); ++index) {
        if (HedgeCodeAt(index) != hedge) continue;
        m_hedgeBox.SetCurSel(index);
        if (withTradingCode && index < m_tradingCodeBox.GetCount()) m_tradingCodeBox.SetCurSel(index);
        return;
    }
}

void CvxOrderInput::SelectDirection(std::string_view buySell) {
    m_buySellBox.SetCurSel(buySell == BuySell::kBuy ? CColorComboBS::kBuyEntry : CColorComboBS::kSellEntry);
    ShowDirectionColors();
    m_panel.OnDirectionChanged(GetDirectionCode());
}

void CvxOrderInput::FillOpenCloseList(std::string_view exchange, std::string_view seat, int index) {
    const bool unknown = exchange.empty() || seat.empty();
    m_openCloseBox.Fill(!IsCombination() && (unknown || GetExchangeFlagC(exchange, seat)));
    m_openCloseBox.SetCurSel(index);
}

// By code and not by place: the second entry is close in one list and close-today in the other.
void CvxOrderInput::RefillOpenCloseKeepingChoice() {
    const std::string_view choice = m_openCloseBox.GetCode();
    const TradingCode code = SelectedTradingCode();
    FillOpenCloseList(code.exchange, code.seat, 0);
    m_openCloseBox.SelectCode(choice);
}

void CvxOrderInput::FillHedgeList() {
    const bool combination = !m_secondCombinationChoice.empty();
    m_hedgeBox.ResetContent();
    m_hedgeBox.AddString(HedgeText(combination ? Hedge::kArbitrage : Hedge::kSpeculation));
    m_hedgeBox.AddString(combination ? m_secondCombinationChoice : HedgeText(Hedge::kHedge));
    m_hedgeBox.SetCurSel(0);
}

void CvxOrderInput::SetCombinationHedgeList(std::string_view secondChoice) {
    m_secondCombinationChoice = secondChoice;
    FillHedgeList();
}

void CvxOrderInput::SetPrice(std::string_view price) {
    if (price == m_price.GetWindowText()) return;
    m_price.SetWindowText(price);
    // A quote may arrive just as the trader starts typing; the digits must replace the price, not lead it.
    if (m_price.HasFocus()) m_price.SelectAll();
}

void CvxOrderInput::SetPriceRange(int minimum, int maximum) {
    m_minimumPrice = minimum;
    m_maximumPrice = maximum;
    m_price.SetMinimum(minimum);
    m_price.SetMaximum(maximum);
    m_price.SetAllowNegative(minimum < 0);
}

std::string CvxOrderInput::DefaultQuantity(std::string_view contract) {
    const std::optional<ShortcutRecord> entry = m_panel.GetOrderInputShortcut(contract);
    return entry && entry->defaultQuantity > 0 ? std::to_string(entry->defaultQuantity) : "";
}
