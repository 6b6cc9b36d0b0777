#include "tickets/plainticket/plainticket_panel.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/quotation/quotes.h"
#include "requests/order_terms.h"
#include "requests/quotes.h"
#include "resources/tickets_ids.h"

namespace {

constexpr TicketTraits kTraits{
    .window = OrderWindow::Normal,
    .module = kPlainticket,
    .ids = {IDC_PLAIN_GROUP, IDC_PLAIN_ORDER, IDC_PLAIN_RESET, IDC_PLAIN_PRE_ORDER, IDC_PLAIN_MARKET},
    .logTexts = {"操作：普通下单区普通委托。", "操作：普通下单区市价委托。", "操作：普通下单区下预埋单。"},
    .hintLineHeight = 20,
    .marketOrderBlocksOrderButton = true,
    .orderButtonGap = 2,
    .hintLineWidth = 150,
};

constexpr int kDepthLeft = 4;
constexpr int kDepthToBar = 2;
constexpr int kDepthToGroup = 14;
constexpr int kRightMargin = 6;

}  // namespace

CPlainticketPanel::CPlainticketPanel(std::function<void()> onWidthChanged)
    : TicketPanel(kTraits), m_onWidthChanged(std::move(onWidthChanged)) {}

bool CPlainticketPanel::OnInitDialog() {
    TicketPanel::OnInitDialog();
    CreateDepthQuotation();
    m_depthBar.Create(*this, GetShowDeepQuotationState());
    m_depth.SetVisible(m_depthBar.GetState());

    m_hasOpenTrigger = QueryAvailableMenuItem(MenuItem::OpenTriggerOrders);
    BindControl(IDC_PLAIN_OPEN_TRIGGER, m_openTriggerButton);
    m_openTriggerButton.SetVisible(m_hasOpenTrigger);

    LayOut();
    ListenToContractPicks();
    return false;
}

int CPlainticketPanel::ExtraButton() const {
    return m_hasOpenTrigger ? IDC_PLAIN_OPEN_TRIGGER : 0;
}

int CPlainticketPanel::DepthRight() const {
    return m_depthBar.GetState() ? kDepthLeft + m_depth.GetWindowRect().Width() : 0;
}

int CPlainticketPanel::GetPreferredWidth() const {
    return DepthRight() + kDepthToGroup + GroupWidth() + kRightMargin;
}

void CPlainticketPanel::LayOut() {
    if (!m_depthBar.IsWindow()) return;
    m_depth.MoveTo({kDepthLeft, 0});
    m_depthBar.MoveToColumn(DepthRight() + kDepthToBar);
    LayOutTicket(DepthRight() + kDepthToGroup, std::max(GetClientRect().Height(), m_depth.GetWindowRect().Height()));
    InvalidateWithChildren();
}

void CPlainticketPanel::OnSize(UINT type, int width, int height) {
    TicketPanel::OnSize(type, width, height);
    LayOut();
}

void CPlainticketPanel::OnShowWindow(bool show) {
    TicketPanel::OnShowWindow(show);
    ListenToQuotes(show);
}

bool CPlainticketPanel::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_depthBar.IsToggle(header)) return TicketPanel::OnNotify(header, result);
    m_depth.SetVisible(m_depthBar.GetState());
    SetShowDeepQuotationState(m_depthBar.GetState());
    m_onWidthChanged();
    return true;
}

bool CPlainticketPanel::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_PLAIN_OPEN_TRIGGER || code != BN_CLICKED) return TicketPanel::OnCommand(id, code, control);
    SendOpenTriggerOrder();
    return true;
}

void CPlainticketPanel::SetOrderInput(const OrderInputRecord& order) {
    TicketPanel::SetOrderInput(order);
    if (order.focus == OrderFocus::OrderButton) FocusOrderButton();
}

int CPlainticketPanel::OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                                           ContractReport report) {
    const std::string shown(FieldText(m_input.GetOrderInput().contract));
    if (shown == contract) return true;
    if (contract.empty()) {
        // A special-order window gives the contract up as it closes, after this area took it again. The depth
        // quotation hears only the current contract, so the one shown here must become it once more.
        if (!shown.empty() && IsWindowVisible()) {
            SetCurrentContract(false, GetContractExchange(shown), shown);
        }
        return true;
    }
    // A change window or a special-order window made it current for its own order: what the trader typed here stays.
    if (report == ContractReport::Echo) return true;
    if (isCombination) return TicketPanel::OnContractQuotation(isCombination, exchange, contract, report);
    TakePickedContract(exchange, contract);
    return true;
}

// The contract comes with a price and lots of its own, so that nothing typed for another contract is sent with it.
void CPlainticketPanel::TakePickedContract(std::string_view exchange, std::string_view contract) {
    OrderInputRecord order = m_input.GetOrderInput();
    CopyText(order.exchange, exchange);
    CopyText(order.contract, contract);
    CopyText(order.price, "");
    order.priceTick = GetPriceTick(contract);
    std::string error;  // the hint bar tells of a contract that has no quote
    if (const std::optional<QuoteRecord> quote = UpdatePositionPrice(exchange, contract, error)) {
        ApplyOverPriceTicks(order, *quote, 0, true);  // the quote itself, on the side that the order takes
    }
    const std::optional<ShortcutRecord> shortcut = GetOrderInputShortcut(contract);
    CopyText(order.quantity,
             shortcut && shortcut->defaultQuantity > 0 ? std::to_string(shortcut->defaultQuantity) : "");
    order.fieldMask = OrderField::Contract | OrderField::Price | OrderField::Quantity;
    order.focus = OrderFocus::Unchanged;
    m_input.SetOrderInput(order);
}

void CPlainticketPanel::EnableAll(bool enable) {
    const FieldLocks locks = GetOrderConfigParam().Locks(OrderWindow::Normal);
    EnableButtons(enable);
    m_input.SetContractEnabled(enable && !locks.contract);
    m_input.EnableDirection(enable && !locks.buySell);
    m_input.EnableOpenClose(enable && !locks.openClose);
    m_input.EnableQuantity(enable && !locks.quantity);
    m_input.EnablePrice(enable);
}

// Also the trader's way out when a reply never comes.
void CPlainticketPanel::ResetOrder() {
    m_input.ResetInput();
    m_input.MarkPriceUnchanged();
    OnOrderReply(false);
}

void CPlainticketPanel::ShowPreOrderFailure(std::string_view text) {
    ShowVXMessageBox("错误", text);
}

void CPlainticketPanel::SendOpenTriggerOrder() {
    const std::optional<OrderInputRecord> input = ReadLimitOrder();
    if (!input) return;
    const OrderTerms order = OrderTermsOf(*input);
    WindowRef orderButton = GetDlgItem(IDC_PLAIN_ORDER);
    const bool wasEnabled = orderButton.IsWindowEnabled();
    orderButton.EnableWindow(false);
    SendBus(kLedgerpane, "_OpenTrigger_Order",
            {order.contract, order.exchange, order.buySell, order.openClose, order.hedge, order.quantity, order.price,
             order.tradingCode, order.seat});
    if (wasEnabled) orderButton.EnableWindow(true);
}
