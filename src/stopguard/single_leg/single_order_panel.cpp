/*
 * Runs the window for an exchange order on one contract. Input comes from the trader, the quote
 * board or a bus command, and ReadOrder turns it together with the attributes into a checked
 * LinkedOrder, which OnSend hands to the bus. The price in the input and the price type must
 * agree, so the attribute dialog gets the last word on the price after each change made here.
 */
#include "stopguard/single_leg/single_order_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "requests/order_terms.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/single_leg/single_leg_rules.h"
#include "stopguard/window/order_window_dlg.h"

CSingleOrderPanel::CSingleOrderPanel(COrderWindowDlg& window)
    : ExchangeOrderPanel(
          window,
          {OrderWindow::SingleLeg, kStopguard, kSingleLegQuantityReply, "可平"},
          {.dialog = IDD_SINGLE_PANEL,
           .inputGroup = IDC_SINGLE_GROUP,
           .send = IDC_SINGLE_SEND,
           .reset = IDC_SINGLE_RESET,
           .hintLines = 4}) {}

bool CSingleOrderPanel::OnInitDialog() {
    ExchangeOrderPanel::OnInitDialog();
    CreateParts(IDD_ORDER_ATTRIBUTES);
    return false;
}

// The price type survives a reset, so for a market type the emptied price has to become 0 again.
void CSingleOrderPanel::OnReset() {
    m_input.ResetInput();
    m_attributes.ResetAttributes();
    m_attributes.ApplyTypeToPrice();
}

int CSingleOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    m_attributes.SetContractTick(contract);
    m_attributes.FillOrderTypes(exchange);
    return ExchangeOrderPanel::OnContractChanged(exchange, contract);
}

// Whatever writes a price into the input is followed by ApplyTypeToPrice, so that it shows what would be sent.

void CSingleOrderPanel::SetOrderInput(const OrderInputRecord& order) {
    m_input.SetOrderInput(order);
    m_attributes.ApplyTypeToPrice();
}

void CSingleOrderPanel::OnDirectionChanged(std::string_view buySell) {
    ExchangeOrderPanel::OnDirectionChanged(buySell);
    m_attributes.ApplyTypeToPrice();
}

void CSingleOrderPanel::OfferNextOrder() {
    PrepareNextOrder();
    m_attributes.ApplyTypeToPrice();
}

// The order is a copy, so the over-price ticks change only what is proposed here. With a market
// type, SetOrderInput then replaces the price with 0.
void CSingleOrderPanel::TakeProposal(OrderInputRecord order, const QuoteRecord& quote) {
    ApplyOverPriceTicks(order, quote, GetOrderConfigParam().OverPriceTicks(OrderWindow::SingleLeg), false);
    SetOrderInput(order);
}

// Quotes do not reach the base class while a market type is selected.
void CSingleOrderPanel::OnQuotationUpdate(const QuoteRecord& quote) {
    if (!IsMarketType(m_attributes.GetAttributes().priceType)) ExchangeOrderPanel::OnQuotationUpdate(quote);
}

std::optional<LinkedOrder> CSingleOrderPanel::ReadOrder() {
    using enum OrderCheck;
    const auto input =
        ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, QuantityAboveZero, PriceGiven});
    if (!input) return std::nullopt;
    if (const std::string_view fault = FindOrderFault(*input, true, {PriceOnTick}); !fault.empty()) {
        // This window has two prices, so the general text about the tick is replaced by one that
        // names the order price.
        return RefuseOrder(fault == kPriceOffTickText ? "您输入的委托价不符合最小变动价位!" : fault);
    }

    LinkedOrder order{OrderTermsOf(*input), m_attributes.GetAttributes()};
    // References into the order, so the changes below go straight into what is returned.
    auto& [terms, options] = order;
    if (!options.minQuantity.empty() && !IsWholeNumber(options.minQuantity)) return RefuseOrder("最小数量必须为整数！");
    // A limit type with the price 0 goes out as a market order. This has to come before
    // FindPriceFault, which would test the 0 against the daily limits.
    if (options.priceType == OrderPriceType::kLimit && IsMarketPrice(terms.price)) {
        options.priceType = OrderPriceType::kMarket;
    }
    if (IsMarketType(options.priceType)) terms.price = "0";

    const std::optional<LimitPrices> limits = GetLimitPrices(terms.exchange, terms.contract);
    if (!limits) return std::nullopt;
    // The tick result counts only for a stop type with a trigger price given; otherwise
    // FindPriceFault does not look at it.
    const std::string_view fault =
        FindPriceFault(terms, options, *limits, IsPriceOnTick(terms.contract, options.stopPrice));
    if (!fault.empty()) return RefuseOrder(fault);
    return order;
}

void CSingleOrderPanel::OnSend() {
    const std::optional<LinkedOrder> order = ReadOrder();
    if (!order) return;
    WriteErrorLog(LogType::Operation, "操作：交易所单腿下单。");
    if (!SendLinkedExchangeOrder({kStopguard, kRelatedOrderPlain, kSingleLegOrderReply}, *order)) return;
    // Reached only when the request went out. After a refusal the button stays enabled, and the
    // trader can correct the order and send again.
    m_sendButton.EnableWindow(false);
    AwaitOutcome();
}
