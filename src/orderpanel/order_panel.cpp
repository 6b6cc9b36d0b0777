/*
 * Joins an order input and a depth quotation to the quotation library, the order settings and the
 * quantity requests. A contract from outside enters the input through TakeContract; a contract
 * reported by the input becomes the current one, and its quotes fill the depth quotation and, in
 * follow mode, the price. Field changes request quantities, whose reply arrives later, so
 * m_quantities keeps track of the input that was asked about. For sending, the input is read and
 * checked first, and PrepareNextOrder then sets it up for the next order. Listeners are registered
 * with a pointer to the panel and must be removed before it goes.
 */
#include "orderpanel/order_panel.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/quote_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/combination_code.h"
#include "bus/contracts/prices.h"
#include "controls/button.h"
#include "orderpanel/controls/panel_font.h"
#include "requests/order_terms.h"
#include "requests/quotes.h"

namespace {

constexpr CSize kInputInGroupBox(2, 7);
constexpr int kEmphasizedHeight = 16;

int TargetOf(const KeyRoute& route, WPARAM key) {
    switch (key) {
        case VK_UP: return route.up;
        case VK_DOWN: return route.down;
        case VK_LEFT: return route.left;
        case VK_RIGHT: return route.right;
        case VK_TAB: return route.tab;
        case VK_RETURN: return route.enter;
        default: return KeyRoute::kPassOn;
    }
}

}  // namespace

CvxOrderPanel::CvxOrderPanel(const OrderPanelTraits& traits) : m_traits(traits) {}

// After OnDestroy this does nothing more, since the flags are already false; it covers a panel
// whose OnDestroy did not run.
CvxOrderPanel::~CvxOrderPanel() {
    StopListening();
}

void CvxOrderPanel::OnDestroy() {
    StopListening();
    CvxOrderInputInterface::OnDestroy();
}

void CvxOrderPanel::CreateInput() {
    m_input.Create(IDD_ORDER_INPUT, this);
    m_input.ShowWindow(SW_SHOWNA);
}

void CvxOrderPanel::CreateDepthQuotation() {
    m_depth.Create(IDD_DEPTH_QUOTATION, this);
    m_depth.ShowWindow(SW_SHOWNA);
}

void CvxOrderPanel::PlaceInputIn(const WindowRef& groupBox) {
    const CPoint corner = groupBox.GetRectInParent().TopLeft() + kInputInGroupBox;
    // HWND_TOP puts the input above the group box that it stands in, and SWP_NOSIZE makes the
    // empty size count for nothing. A group box at (10, 20) gives (12, 27).
    m_input.SetWindowPos(HWND_TOP, {corner, {}}, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CvxOrderPanel::EmphasizeButton(WindowRef button) {
    // Made once and kept as a member: a window uses its font by the handle, so the font must live
    // as long as the button shows it.
    if (!m_boldFont) m_boldFont = CFont(VaryFont(*this, kEmphasizedHeight, FW_BOLD));
    button.SetFont(m_boldFont.Handle());
}

void CvxOrderPanel::RefreshFieldLayout() {
    // If the settings cannot be read, the fields stay where they are.
    std::string error;
    if (const std::optional<OrderConfigParam> settings = ReadOrderConfigParam(error)) {
        m_input.ApplyFieldLayout(*settings);
    } else {
        WriteErrorLog(LogType::Failure, error);
    }
}

// What the input offers.

std::vector<ContractListRow> CvxOrderPanel::GetContractList() {
    std::vector<ContractListRow> contracts;
    for (const RowBlock& row : GetContractInfo()) {
        contracts.push_back({std::string(row[ContractCell::Exchange]), std::string(row[ContractCell::Code]),
                             row.Double(ContractCell::PriceTick)});
    }
    return contracts;
}

std::vector<TradingCodeRow> CvxOrderPanel::GetTradingCodeList(std::string_view exchange) {
    std::vector<TradingCodeRow> codes;
    for (const RowBlock& row : GetJYBMInfo(exchange)) {
        const TradingCode code{std::string(row[TradingCodeCell::Seat]), std::string(row[TradingCodeCell::Code]),
                               std::string(row[TradingCodeCell::Exchange])};
        codes.push_back({code, std::string(row[TradingCodeCell::HedgeType].substr(0, 1))});
    }
    return codes;
}

std::vector<VarietyRow> CvxOrderPanel::GetVarietyList() {
    // Held in a variable so that begin and end come from the same object, alive until the rows are
    // copied.
    const VarietyShortcutKeys keys = GetVarietyShortcutKeys();
    return {keys.Rows().begin(), keys.Rows().end()};
}

std::optional<ShortcutRecord> CvxOrderPanel::GetOrderInputShortcut(std::string_view contract) {
    return FindOrderInputShortcut(contract);
}

QuotePrices CvxOrderPanel::GetQuotePrices(std::string_view exchange, std::string_view contract) {
    // A missing quote is an ordinary case here: the message is dropped and all three texts come
    // back empty.
    std::string unreported;
    const RowChain quote = QueryQuoteRow(exchange, contract, unreported);
    if (!quote) return {};
    const auto text = [&](QuoteCell cell) { return std::string((*quote)[cell]); };
    return {.last = text(QuoteCell::Last), .bid = text(QuoteCell::BidPrice), .ask = text(QuoteCell::AskPrice)};
}

// The quantities.

void CvxOrderPanel::OnOrderInputChanged(const OrderInputRecord* order) {
    // Null makes the panel forget what it asked, so that the next complete input is asked about
    // anew.
    order ? RequestQuantities(*order) : m_quantities.Clear();
}

void CvxOrderPanel::RequestQuantities(const OrderInputRecord& order) {
    const LotsQuery query = LotsQueryOf(OrderTermsOf(order));
    // Buy/sell is not among the required items: an answer serves both sides, and the side is
    // picked when it is shown. An incomplete input sends nothing and leaves the shown quantities
    // as they are.
    for (const std::string& item : {query.exchange, query.seat, query.tradingCode, query.contract, query.hedge}) {
        if (item.empty()) return;
    }
    // The same input is not asked about twice. An answer at hand is shown again; while it is still
    // awaited, nothing is done.
    if (m_quantities.Holds(order)) {
        if (m_quantities.Answer()) ShowQuantities(QuantitiesOfSide(*m_quantities.Answer(), query.buySell));
        return;
    }
    std::string unreported;
    const bool sent =
        QueryBuySellTradeLots({m_traits.module, kReceiveComData, m_traits.quantityReplyKind}, query, unreported);
    // A request that could not be sent must not count as awaited, or the same input would go on
    // waiting for a reply that never comes.
    sent ? m_quantities.Await(order) : m_quantities.Clear();
}

void CvxOrderPanel::ForwardQuantityReply(RequestRecord& reply) {
    std::string error;
    const std::optional<BuySellTradeLots> lots = ReceiveQueryBuySellTradeLots(reply, error);
    lots ? OnQuantityReply(*lots) : WriteErrorLog(LogType::Failure, error);
}

void CvxOrderPanel::OnQuantityReply(const BuySellTradeLots& lots) {
    m_quantities.Store(lots);
    // The trader may have switched sides since the request, so the side is read from the input as
    // it stands now.
    ShowQuantities(QuantitiesOfSide(lots, m_input.GetDirectionCode()));
}

// With closable "5" and closableToday "3" the last text is the label followed by 5/3.
void CvxOrderPanel::ShowQuantities(const SideQuantities& quantities) {
    m_hints.ShowQuantities(Format("%s%s", quantities.available, m_traits.afterAvailable), quantities.openable,
                           Format("%s：%s/%s", m_traits.closableLabel, quantities.closable, quantities.closableToday));
}

// Runs when a field of the input or one of the panel's push buttons loses the focus. Moves among
// these, or to the panel itself, keep the quantities; a move to another window of the program
// forgets them. GetFocus gives null when the focus is with another program, and then m_traits
// decides.
void CvxOrderPanel::OnFieldFocusLost() {
    const HWND focus = ::GetFocus();
    if (!focus && !m_traits.forgetsQuantitiesWithoutFocus) return;
    if (!HasFocus() && !m_input.ContainsFocus() && !IsOwnPushButton(focus)) OnOrderInputChanged(nullptr);
}

// The quotation library.

void CvxOrderPanel::Listen(bool& listening, bool listen, ListChange add, ListChange remove) {
    if (listening == listen) return;
    if (!listen) remove(this);
    // A failed add leaves the flag false, so a later call tries again and no remove is made for a
    // listener that was not registered.
    listening = listen && add(this);
}

void CvxOrderPanel::ListenToQuotes(bool listen) {
    Listen(m_hearsQuotes, listen, AddCurrentContractListener, RemoveCurrentContractListener);
}

void CvxOrderPanel::ListenToContractPicks(bool listen) {
    Listen(m_hearsContractPicks, listen, AddContractQuotationListener, RemoveContractQuotationListener);
}

void CvxOrderPanel::ListenToGroupQuotes(bool listen) {
    Listen(m_hearsGroupQuotes, listen, AddSelectedGroupListener, RemoveSelectedGroupListener);
}

void CvxOrderPanel::StopListening() {
    ListenToQuotes(false);
    ListenToContractPicks(false);
    ListenToGroupQuotes(false);
}

void CvxOrderPanel::ResetPanel() {
    m_earlierContract = GetCurrentContract();
    // Both sides true or both false: a combination goes into the combination window, a single
    // contract into the others. The contract is remembered above in either case, for
    // RestoreCurrentContract.
    if (IsCombinationCode(m_earlierContract.contract) == (m_traits.window == OrderWindow::Combination)) {
        TakeContract(m_earlierContract.exchange, m_earlierContract.contract);
    }
}

void CvxOrderPanel::RestoreCurrentContract() {
    const auto& [exchange, contract] = m_earlierContract;
    // The kind is read from the code and not from m_traits, because the remembered contract may be
    // of another kind than this window's.
    if (!exchange.empty() && !contract.empty()) SetCurrentContract(IsCombinationCode(contract), exchange, contract);
}

// True if the contract was put into the input; one that already stands there is not set again.
bool CvxOrderPanel::TakeContract(std::string_view exchange, std::string_view contract) {
    OrderInputRecord order = m_input.GetOrderInput();
    // The input knows its exchange only through a trading code, and the account may have none there.
    const bool sameExchange = FieldText(order.exchange) == exchange || FieldText(order.exchange).empty();
    if (sameExchange && FieldText(order.contract) == contract) return false;
    CopyText(order.exchange, exchange);
    CopyText(order.contract, contract);
    // The record is a copy of the whole input; the mask limits the change to the contract.
    order.fieldMask = OrderField::Contract;
    m_input.SetOrderInput(order);
    return true;
}

int CvxOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    // Emptied first, so that no quote of the former contract stands under the new one.
    m_depth.Clear();
    m_depth.SetContract(contract);
    // An input that is being cleared gives up its own contract, and not one that another window has made current.
    if (contract.empty() && GetCurrentContract().contract != FieldText(m_input.GetOrderInput().contract)) return true;
    return SetCurrentContract(m_traits.window == OrderWindow::Combination, exchange, contract);
}

// The quotation library's report, not the input's call of the same name above. Quotes from other
// sources are refused with false.
int CvxOrderPanel::OnContractChanged(QuoteSource source, const QuoteRecord& quote) {
    if (source != QuoteSource::CurrentContract) return false;
    m_depth.ShowQuotation(quote);
    OnQuotationUpdate(quote);
    return true;
}

int CvxOrderPanel::OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                                       ContractReport) {
    // A picked combination is not taken over; it empties the input.
    if (isCombination) {
        m_input.ResetInput();
    } else {
        TakeContract(exchange, contract);
    }
    return true;
}

void CvxOrderPanel::OnQuotationUpdate(const QuoteRecord& quote) {
    if (!m_input.PriceFollowsMarket()) return;
    OrderInputRecord order = m_input.GetOrderInput();
    // A quote for another contract than the one in the input must not set its price.
    if (FieldText(order.contract) != FieldText(quote.contract)) return;
    order.priceTick = GetPriceTick(FieldText(order.contract));
    if (ApplyOverPriceTicks(order, quote, GetOrderConfigParam().followPriceTicks, true) <= 0) {
        // The label says that the price follows the market, so no earlier price may stay to be sent as the market's;
        // nor may one a few ticks from zero. The trader sets one by hand.
        CopyText(order.price, "");
        SetHintText(HintType::Warning, ZeroPriceHintText(FieldText(order.buySell)));
    }
    // The mask names the price alone, so a quantity that is being typed is left as it is.
    order.fieldMask = OrderField::Price;
    m_input.SetOrderInput(order);
}

// Sending.

std::optional<OrderInputRecord> CvxOrderPanel::ReadCheckedOrder(std::initializer_list<OrderCheck> checks) {
    const OrderInputRecord order = m_input.GetOrderInput();
    // The record cannot tell whether its contract is listed, so the input looks it up in its own
    // list. An empty text means that no check failed.
    const std::string_view fault = FindOrderFault(order, m_input.FindContract(FieldText(order.contract)) >= 0, checks);
    if (fault.empty()) return order;
    // The fault is shown here already; a caller that gets nullopt only has to stop.
    ShowOrderFault(fault);
    return std::nullopt;
}

std::optional<OrderInputRecord> CvxOrderPanel::ReadMarketOrder() {
    using enum OrderCheck;
    // The price is not among the checks, because whatever was typed is replaced by 0.
    auto order = ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, QuantityAboveZero});
    if (!order) return order;
    CopyText(order->price, "0");
    SettleCloseToday(*order);
    return order;
}

std::optional<OrderInputRecord> CvxOrderPanel::ReadPreOrder() {
    using enum OrderCheck;
    // The quantity is not checked here; a blank price or quantity becomes 0 below.
    auto order = ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, PriceOnTick});
    if (!order) return order;
    if (FieldText(order->price).empty()) CopyText(order->price, "0");
    if (FieldText(order->quantity).empty()) CopyText(order->quantity, "0");
    return order;
}

// True only if the whole input was reset; false also covers an input that was kept untouched.
bool CvxOrderPanel::PrepareNextOrder(const AfterSendRule& rule) {
    const OrderConfigParam settings = GetOrderConfigParam();
    if (KeepsInput(settings, rule.keep)) return false;

    OrderInputRecord next = NextOrderAfter(m_input.GetOrderInput(), rule.next);
    // Without the reversal the mask is 0 and names no field for SetOrderInput to change.
    next.fieldMask = settings.reverseAfterSend ? OrderField::BuySell | OrderField::OpenClose : 0;
    switch (settings.afterSendMode) {
        case AfterSendMode::Reapply:
            m_input.SetOrderInput(next);
            m_input.FocusDefaultField();
            break;
        case AfterSendMode::ResetQuantityAndPrice:
            m_input.SetOrderInput(next);
            // Comes after SetOrderInput, so that the reset has the last word on quantity and
            // price.
            m_input.ResetInput(OrderField::Quantity | OrderField::Price);
            break;
        case AfterSendMode::ResetAll: m_input.ResetInput(); break;
    }
    m_input.MarkPriceUnchanged();
    return settings.afterSendMode == AfterSendMode::ResetAll;
}

// The keyboard and the focus.

bool CvxOrderPanel::PreTranslateMessage(MSG& message) {
    // A Windows dialog turns Escape into Cancel. Answering false without asking the base class
    // keeps the key from that and lets it be dispatched as an ordinary message.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return false;
    return CvxOrderInputInterface::PreTranslateMessage(message);
}

// A button sends BN_KILLFOCUS only if it has the BS_NOTIFY style.
bool CvxOrderPanel::OnCommand(UINT, UINT code, HWND control) {
    if (code != BN_KILLFOCUS || !IsOwnPushButton(control)) return false;
    OnFieldFocusLost();
    return true;
}

// The parent test leaves out the controls inside the input, whose parent is the input and not the
// panel. The cast gives null for a window that is not a CxButton.
bool CvxOrderPanel::IsOwnPushButton(HWND window) const {
    return ::GetParent(window) == Handle() && dynamic_cast<CxButton*>(FromHandle(window));
}

void CvxOrderPanel::FocusControl(int id) {
    const WindowRef control = GetDlgItem(id);
    if (control.IsWindowVisible() && control.IsWindowEnabled()) GotoDlgCtrl(control);
}

// True means that the key is used up, even if the target is hidden or disabled and the focus
// stays. The first route whose control contains the focus decides. Control ids and the special
// values share one int, so no control's id may equal one of those values.
bool CvxOrderPanel::FollowKeyRoutes(const MSG& message, std::span<const KeyRoute> routes) {
    if (message.message != WM_KEYDOWN) return false;
    const auto route =
        std::ranges::find_if(routes, [&](const KeyRoute& from) { return GetDlgItem(from.from).ContainsFocus(); });
    if (route == routes.end()) return false;
    switch (const int target = TargetOf(*route, message.wParam)) {
        case KeyRoute::kPassOn: return false;
        case KeyRoute::kSwallow: break;
        case KeyRoute::kFirstField: m_input.SetFocusFirst(); break;
        case KeyRoute::kLastField: m_input.SetFocusLast(); break;
        default: FocusControl(target);
    }
    return true;
}
