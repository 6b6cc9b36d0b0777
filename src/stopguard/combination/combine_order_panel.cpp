/*
 * Turns the panel's input into an order for an exchange combination, checks it and sends it. A
 * change of contract refills the time conditions and moves the board to the new quotes; a change
 * of the input asks for the lots that can be traded; a new quote moves the price while it follows
 * the market. CombinationTermsOf is the common step: both the quantity query and ReadOrder build
 * their terms with it. The hedge list has to be set again after the input is reset, given a whole
 * order or given a picked contract.
 */
#include "stopguard/combination/combine_order_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "bus/quotation/contract_groups.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "requests/order_terms.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/window/order_window_dlg.h"

namespace {

constexpr std::string_view kCombinations = "1";  // the product kind of the order-type rules
constexpr char kSwapText[] = "互换";

// The kind and the legs stay empty for a contract that is no combination.
CombinationTerms CombinationTermsOf(const OrderInputRecord& input) {
    const OrderTerms order = OrderTermsOf(input);
    // The input has no field of its own for the combination type: it is carried in the hedge field
    // and moved to combineType here.
    CombinationTerms terms{.exchange = order.exchange,
                           .seat = order.seat,
                           .tradingCode = order.tradingCode,
                           .buySell = order.buySell,
                           .openClose = order.openClose,
                           .quantity = order.quantity,
                           .price = order.price,
                           .combineType = order.hedge};
    if (const std::optional<CombineContractRecord> record = LookUpCombination(order.exchange, order.contract)) {
        terms.kind = FieldText(record->kind);
        for (int leg = 0; leg < kMaxCombinationLegs; ++leg) terms.legs[leg] = FieldText(record->legs[leg]);
    }
    return terms;
}

// A side that nobody quotes stays empty.
QuotePrices PricesOf(const QuoteDisplayRecord& shown) {
    const QuoteRecord& quote = shown.Quote();
    const double tick = GetPriceTick(FieldText(quote.contract));
    // IsPrice decides whether a side is quoted, not a comparison with zero, because zero and
    // negative values are real spreads.
    const auto text = [&](double price) { return shown.IsPrice(price) ? FormatPrice(price, tick) : ""; };
    return {.last = text(quote.lastPrice), .bid = text(quote.bidPrice), .ask = text(quote.askPrice)};
}

}  // namespace

CCombineOrderPanel::CCombineOrderPanel(COrderWindowDlg& window)
    : ExchangeOrderPanel(window,
                         {.window = OrderWindow::Combination,
                          .module = kStopguard,
                          .quantityReplyKind = kCombinationQuantityReply,
                          .closableLabel = "可平"},
                         {IDD_COMBINE_PANEL, IDC_COMBINE_GROUP, IDC_COMBINE_SEND, IDC_COMBINE_RESET}) {}

bool CCombineOrderPanel::OnInitDialog() {
    ExchangeOrderPanel::OnInitDialog();
    CreateParts(IDD_TRADE_ATTR);
    // The range reaches below zero because a spread is the difference of two prices: legs at 3500
    // and 3520 give -20.
    m_input.SetPriceRange(-kMaximumPrice, kMaximumPrice);
    ResetHedgeList();
    ListenToContractPicks();
    ListenToGroupQuotes();
    RestoreSelectedGroups();
    return false;
}

void CCombineOrderPanel::ResetHedgeList() {
    m_input.SetCombinationHedgeList(kSwapText);
}

void CCombineOrderPanel::ResetPanel() {
    // Read before the base class resets the input, so that the comparison below can tell a
    // contract that was kept from one that was cleared.
    const OrderTerms kept = OrderTermsOf(m_input.GetOrderInput());
    ExchangeOrderPanel::ResetPanel();
    ResetHedgeList();
    // The quotes of a combination that was kept stopped when the window closed.
    if (!kept.exchange.empty() && kept.contract == FieldText(m_input.GetOrderInput().contract)) {
        OnContractChanged(kept.exchange, kept.contract);
    }
}

void CCombineOrderPanel::SetOrderInput(const OrderInputRecord& order) {
    m_input.SetOrderInput(order);
    ResetHedgeList();
}

std::vector<ContractListRow> CCombineOrderPanel::GetContractList() {
    std::vector<ContractListRow> contracts;
    for (const CombineContractRecord& record : GetCombineContracts()) {
        contracts.push_back(
            {std::string(FieldText(record.exchange)), std::string(FieldText(record.code)), record.priceTick});
    }
    return contracts;
}

int CCombineOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    // The conditions depend on the exchange and are those for limit orders, the only price type
    // asked for here. If the list is empty, ReadOrder refuses the order later for want of a
    // condition.
    m_timeCondition.FillTradeAttrs(ListTimeConditions(exchange, kCombinations, OrderPriceType::kLimit.front()));
    return ExchangeOrderPanel::OnContractChanged(exchange, contract);
}

// The report of a change that this window made itself may come a poll later, when the trader is already typing the
// next contract: only a pick in the quotation library's window is taken.
int CCombineOrderPanel::OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                                            ContractReport report) {
    if (report == ContractReport::Echo) return true;
    // A pick replaces the contract only in an input that already has an exchange. The result is
    // true even when the pick is passed over.
    const bool inUse = !FieldText(m_input.GetOrderInput().exchange).empty();
    if (isCombination && inUse && TakeContract(exchange, contract)) ResetHedgeList();
    return true;
}

QuotePrices CCombineOrderPanel::GetQuotePrices(std::string_view, std::string_view contract) {
    const std::optional<QuoteDisplayRecord>& shown = m_board.Shown();
    // The board's quote may still be that of the previous contract. Its prices are given only when
    // the codes match; otherwise all three stay empty.
    return shown && FieldText(shown->Quote().contract) == contract ? PricesOf(*shown) : QuotePrices();
}

void CCombineOrderPanel::OnQuotationUpdate(const QuoteRecord& quote) {
    OrderInputRecord order = m_input.GetOrderInput();
    // A quote can arrive for a contract that has just been replaced, and a price that does not
    // follow the market must stay as it is.
    if (!m_input.PriceFollowsMarket() || FieldText(order.contract) != FieldText(quote.contract)) return;
    const QuotePrices prices = PricesOf({quote, true});
    // The price is taken from the opposite side: at -12 bid and -10 ask, a buy gets -10 and a sell
    // gets -12. If nobody quotes that side, the price becomes empty.
    CopyText(order.price, FieldText(order.buySell) == BuySell::kBuy ? prices.ask : prices.bid);
    // The mask names the price alone, so that a quote does not overwrite the lots or the direction
    // being entered.
    order.fieldMask = OrderField::Price;
    m_input.SetOrderInput(order);
}

void CCombineOrderPanel::OnOrderInputChanged(const OrderInputRecord* order) {
    if (!order || GetCombineContracts().empty()) return;  // only a listed combination has quantities to ask for
    const CombinationTerms terms = CombinationTermsOf(*order);
    // CombinationTermsOf leaves the kind empty when the look-up finds no combination, as with a
    // code that is only half typed.
    if (terms.kind.empty()) return;
    // This runs on changes of the input, so a failed query shows no message box; the error is
    // dropped and the hints stay as they were.
    std::string unreported;
    if (const std::optional<CombinationLots> lots = QueryCombinationLots(terms, unreported)) {
        m_hints.ShowQuantities(lots->available, lots->openable, Format("可平：%s", lots->closable));
    }
}

void CCombineOrderPanel::ShowCombinationQuantities(const OpenCloseLots& lots) {
    ShowQuantities({lots.available, lots.openable, lots.closable, lots.closableToday});
}

std::optional<CombinationTerms> CCombineOrderPanel::ReadOrder() {
    using enum OrderCheck;
    // PriceGiven asks only that there is a price, not that it is above zero, since a spread of 0
    // or -20 is valid.
    const auto input = ReadCheckedOrder({ContractGiven, TradingCodeGiven, QuantityAboveZero, PriceGiven});
    if (!input) return std::nullopt;
    CombinationTerms order = CombinationTermsOf(*input);
    order.timeCondition = m_timeCondition.GetTradeAttr();
    if (order.timeCondition.empty()) return RefuseOrder("成交属性不能为空!");
    if (!ReadCheckedOrder({SpreadOnTick})) return std::nullopt;
    // The last check needs all five terms together: an exchange may take a kind of combination in
    // one direction or with one type and not in another.
    if (FindCombineStrategy(order.exchange, order.kind, order.combineType, order.buySell, order.openClose))
        return order;
    return RefuseOrder(Format("组合下单不支持：%s，%s，%s。", GetExchangeName(order.exchange), order.kind,
                              order.combineType == CombineType::kCombination ? "套利" : kSwapText));
}

void CCombineOrderPanel::OnSend() {
    const std::optional<CombinationTerms> order = ReadOrder();
    if (!order) return;
    WriteErrorLog(LogType::Operation, "操作：交易所组合下单。");
    if (std::string error;
        !SendCombinationOrder({kStopguard, kReceiveComData, kCombinationOrderReply}, *order, error)) {
        // The button stays enabled and the input untouched, so the trader can correct the order
        // and send it again.
        ShowVXMessageBox("错误", error);
        return;
    }
    m_sendButton.EnableWindow(false);
    // The qualified call goes past this class's own OnWindowHide, which would keep the order in
    // the input: that is for a window closed without sending, not for an order that has gone out.
    if (m_window.CloseUnlessKept()) SpecialOrderPanel::OnWindowHide();
}
