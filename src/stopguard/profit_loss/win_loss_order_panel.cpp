/*
 * Sends orders from one panel in two modes, chosen by a check box: plain orders, with pre-orders
 * and market orders beside them, or opening orders guarded by stop-loss and take-profit levels. A
 * third state, marked by a non-empty m_modifyNumber, changes the levels of an existing order and
 * locks the rest. UpdateSendMode brings input, parameters and buttons in line with the mode, and
 * does nothing during a change. New orders keep the window waiting until OnLinkedOrderOutcome; a
 * change finishes as soon as its request is sent.
 */
#include "stopguard/profit_loss/win_loss_order_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/linked_orders.h"
#include "bus/codes/code_texts.h"
#include "orderpanel/order_replies.h"
#include "requests/order_terms.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/window/order_window_dlg.h"
#include "stopguard/window/window_options.h"

namespace {

constexpr char kModeKey[] = "EnableWinLoss";
constexpr CSize kParamsInGroupBox(2, 7);

// Operation lines are written before the request goes out, so the log also holds orders whose
// sending then fails.
void LogOperation(std::string_view text) {
    WriteErrorLog(LogType::Operation, text);
}

std::string DescribeForLog(std::string_view orderKind, const OrderTerms& order) {
    return Format("委托类型=%s, %s, %s, %s, %s, 委托价=%s, 手数=%s", OrderKindText(orderKind), order.contract,
                  order.buySell, order.openClose, order.hedge, order.price, order.quantity);
}

std::string DescribeForLog(const ProfitLossLevels& levels) {
    return Format("止损价=%s, 止盈价=%s, 平仓方式=%s, 平仓反向价位=%s", levels.stopLoss, levels.takeProfit,
                  levels.closeMethod, levels.closeOffset);
}

// Readers of the log know this line as it is, with the kind straight before the contract.
std::string DescribeGuardedForLog(const OrderTerms& order, const ProfitLossLevels& levels) {
    return Format("委托类型=, %s%s, %s, %s, %s, 委托价=%s, 手数=%s, 成交价偏移标记=%s, 条件单触发价格类型=%s, %s",
                  OrderKindText(OrderKind::kProfitLoss), order.contract, order.buySell, order.openClose, order.hedge,
                  order.price, order.quantity, levels.priceBase, levels.triggerPriceType, DescribeForLog(levels));
}

}  // namespace

CWinLossOrderPanel::CWinLossOrderPanel(COrderWindowDlg& window)
    : SpecialOrderPanel(window,
                        {.window = OrderWindow::ProfitLoss,
                         .module = kStopguard,
                         .quantityReplyKind = kProfitLossQuantityReply,
                         .afterAvailable = " "},
                        {IDD_WIN_LOSS_PANEL, IDC_SPECIAL_INPUT_GROUP, IDC_WIN_LOSS_SEND, IDC_SPECIAL_RESET}) {}

bool CWinLossOrderPanel::OnInitDialog() {
    SpecialOrderPanel::OnInitDialog();
    AddDepthQuotation();
    BindControl(IDC_WIN_LOSS_ON, m_profitLoss);
    BindControl(IDC_WIN_LOSS_GROUP, m_paramGroup);
    BindControl(IDC_WIN_LOSS_PRE_ORDER, m_preOrderButton);
    BindControl(IDC_WIN_LOSS_MARKET, m_marketButton);

    const CRect group = m_paramGroup.GetRectInParent(), send = m_sendButton.GetRectInParent();
    m_params.Create(IDD_WIN_LOSS_PARAMS, this);
    // The parameters are a dialog of their own, laid over the group box. HWND_TOP keeps them above
    // it, and the offset keeps them clear of its frame.
    m_params.SetWindowPos(HWND_TOP, {group.TopLeft() + kParamsInGroupBox, {}},
                          SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_hints.MoveWindow(
        {send.left, send.bottom + kGap, m_resetButton.GetRectInParent().right - 1, GetClientRect().bottom - kGap});
    // Comes last, since it touches the input, the parameters and all the buttons.
    UpdateSendMode();
    return false;
}

// The modes.

void CWinLossOrderPanel::SetProfitLossMode(bool on) {
    if (m_profitLoss.IsChecked() == on) return;
    // Setting the check from code raises no BN_CLICKED, so OnCommand does not run and the mode has
    // to be applied here.
    m_profitLoss.SetCheck(on);
    UpdateSendMode();
}

void CWinLossOrderPanel::UpdateSendMode() {
    // During a change the parameters show the levels of the existing order. A refresh, for example
    // from OnContractChanged, would overwrite them.
    if (IsModifying()) return;
    const bool guarded = m_profitLoss.IsChecked();
    m_input.EnableOpenClose(!guarded);
    if (guarded) {
        // Guarded orders can only open a position. The mask names just this one field, so that
        // contract, price and quantity are not taken from the otherwise empty record.
        OrderInputRecord opening{.fieldMask = OrderField::OpenClose};
        CopyText(opening.openClose, OpenClose::kOpen);
        m_input.ShowExistingOrder(opening);
    }
    guarded ? m_params.RefreshForContract() : m_params.ResetParams();
    UpdateButtons();
}

void CWinLossOrderPanel::UpdateButtons() {
    const bool plain = !m_profitLoss.IsChecked();
    m_sendButton.SetWindowText(IsModifying() ? "修改盈损单" : plain ? "下单" : "下盈损单");
    m_preOrderButton.EnableWindow(plain);
    // The button depends on the mode and on the pending reply. Without the flag, any mode update
    // would enable it again before the reply to the last market order is in.
    m_marketButton.EnableWindow(plain && !m_awaitsMarketReply);
    m_profitLoss.EnableWindow(!IsModifying());
    m_input.EnableWindow(!IsModifying());
    m_input.EnablePriceModeButton(!IsModifying());
}

// A window that was only hidden may still hold a change that nobody wants any more.
void CWinLossOrderPanel::ResetPanel() {
    // Leaves a change first; otherwise UpdateSendMode at the end would return early and the
    // restored check box would have no effect.
    ResetAfterSend();
    SpecialOrderPanel::ResetPanel();
    // The mode that OnWindowHide saved; without a saved value the guarded mode is on.
    m_profitLoss.SetCheck(WindowSection(SpecialOrderType::ProfitLoss).Int(kModeKey, true));
    UpdateSendMode();
}

void CWinLossOrderPanel::ResetAfterSend() {
    RestoreFollowPriceMode();
    // When no change is open, only the follow-price mode is restored, and the entered levels stay.
    if (!IsModifying()) return;
    // Must precede UpdateSendMode, which ignores calls while a change is open. That call also
    // enables the input and the check box again.
    m_modifyNumber.clear();
    m_params.ResetParams();
    UpdateSendMode();
}

void CWinLossOrderPanel::OnReset() {
    ResetAfterSend();
    m_input.ResetInput();
}

void CWinLossOrderPanel::OnWindowHide() {
    WindowSection(SpecialOrderType::ProfitLoss).SetInt(kModeKey, m_profitLoss.IsChecked());
    SpecialOrderPanel::OnWindowHide();
}

void CWinLossOrderPanel::BeginModify(const WinLossModifyRecord& record) {
    // The parameters belong to the guarded mode, so it is switched on before they are filled.
    SetProfitLossMode(true);
    // Otherwise a new quote could replace the price of the order that is shown.
    m_input.SetFollowPriceMode(false);
    // A failure has gone through OnReset, so no change is open and the number stays empty.
    if (!ShowOrderToChange(record.order)) return;
    m_modifyNumber = FieldText(record.number);
    m_openOrderNumber = FieldText(record.openOrderNumber);
    // Filled once the number is set: from then on UpdateSendMode returns early and leaves these
    // levels alone.
    m_params.FillParams(record);
    m_params.FocusParams(false);
    UpdateButtons();
}

void CWinLossOrderPanel::SetOrderInput(const OrderInputRecord& order) {
    // Stricter than a mere check of the contract: during a change no record reaches the input,
    // since only the levels can be changed.
    if (IsModifying()) return;
    const std::string_view openClose = FieldText(order.openClose);
    const bool closes = openClose == OpenClose::kClose || openClose == OpenClose::kCloseToday;
    // The guarded mode forces opening, so a closing order switches to plain mode before the input
    // receives it. The field counts only when the mask says that the record carries it.
    if ((order.fieldMask & OrderField::OpenClose) && closes) SetProfitLossMode(false);
    m_input.SetOrderInput(order);
}

int CWinLossOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    UpdateSendMode();
    return SpecialOrderPanel::OnContractChanged(exchange, contract);
}

// Sending.

bool CWinLossOrderPanel::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && id == IDC_WIN_LOSS_ON) {
        UpdateSendMode();
    } else if (code == BN_CLICKED && id == IDC_WIN_LOSS_PRE_ORDER) {
        SendOnce(m_preOrderButton, [this] { OnPreOrder(); });
    } else if (code == BN_CLICKED && id == IDC_WIN_LOSS_MARKET) {
        SendOnce(m_marketButton, [this] { OnMarketOrder(); });
    } else {
        return SpecialOrderPanel::OnCommand(id, code, control);
    }
    return true;
}

void CWinLossOrderPanel::OnSend() {
    using enum OrderCheck;
    std::optional<OrderInputRecord> input =
        ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, QuantityAboveZero, PriceGiven, PriceOnTick});
    if (!input) return;
    const OrderTerms order = OrderTermsOf(*input);

    if (m_profitLoss.IsChecked()) {
        // Levels that count from the order's price need a real one: for a buy at 0, a take-profit
        // spread of 5 would become the level 5.
        if (IsMarketPrice(order.price) && m_params.CountsFromOrderPrice()) {
            return ShowOrderFault("委托价以0价格发出时必须按成交价偏移设置！");
        }
        const std::optional<ProfitLossLevels> levels = m_params.GetParams(order);
        if (!levels) return;
        // A change has no linked-order outcome to wait for, so it finishes at once. The button is
        // disabled first, and the reply to the request frees it through OnOrderReply.
        if (IsModifying()) {
            if (!SendModification(*levels)) return;
            m_sendButton.EnableWindow(false);
            return FinishSend();
        }
        if (!SendProfitLossOrder(*input, *levels)) return;
    } else if (!SendPlainOrder(*input)) {
        return;
    }
    // Reached only when the request was handed over; each failure above returns with the button
    // still enabled. SendOnce refuses a disabled button, so the order cannot go out twice while
    // its outcome is open.
    m_sendButton.EnableWindow(false);
    AwaitOutcome();
}

// The log has the order as the trader gave it, before a close-today becomes a close where the exchange has none.
bool CWinLossOrderPanel::SendPlainOrder(OrderInputRecord input) {
    LogOperation("操作：盈损单界面普通委托。");
    LogOperation(DescribeForLog(OrderKind::kNormal, OrderTermsOf(input)));
    // Works on this function's own copy, so the caller's record keeps what the trader entered.
    SettleCloseToday(input);
    return SendLinkedOrder({kStopguard, kRelatedOrderPlain}, {OrderTermsOf(input)});
}

bool CWinLossOrderPanel::SendProfitLossOrder(OrderInputRecord input, const ProfitLossLevels& levels) {
    LogOperation("操作：下盈损单。");
    LogOperation(DescribeGuardedForLog(OrderTermsOf(input), levels));
    SettleCloseToday(input);
    // The different reply kind, compared with SendPlainOrder, tells the two sorts of linked order
    // apart when the answer arrives.
    return SendLinkedProfitLossOrder({kStopguard, kRelatedOrderProfitLoss}, {OrderTermsOf(input)}, levels);
}

bool CWinLossOrderPanel::SendModification(const ProfitLossLevels& levels) {
    LogOperation("操作：修改盈损单");
    // The number of the opening order goes into the log but not into the request, which names the
    // guarded order and its new levels.
    LogOperation(Format("修改盈损单：盈损单号=%s, 开仓委托号=%s, %s", m_modifyNumber, m_openOrderNumber,
                        DescribeForLog(levels)));
    std::string error;
    if (ModifyProfitLossOrder({kStopguard, kReceiveComData, kModifyProfitLossReply}, m_modifyNumber, levels, error)) {
        return true;
    }
    WriteErrorLog(LogType::Error, error);
    ShowOrderFault(error);
    return false;
}

void CWinLossOrderPanel::OnPreOrder() {
    const std::optional<OrderInputRecord> order = ReadPreOrder();
    if (!order) return;
    LogOperation("操作：盈损单界面预埋委托。");
    std::string error;
    if (PlacePreOrder({kStopguard, kReceiveComData, kPreOrderReply}, OrderTermsOf(*order), error))
        return AwaitOutcome();
    ShowVXMessageBox("错误", error);
}

void CWinLossOrderPanel::OnMarketOrder() {
    const std::optional<OrderInputRecord> order = ReadMarketOrder();
    if (!order) return;
    LogOperation("操作：盈损单界面市价委托。");
    if (!SendLinkedOrder({kStopguard, kRelatedOrderPlain}, {OrderTermsOf(*order), MarketOrderOptions()})) return;
    // Set before UpdateButtons, which reads it to disable the market button; OnLinkedOrderOutcome
    // clears it.
    m_awaitsMarketReply = true;
    UpdateButtons();
    AwaitOutcome();
}

void CWinLossOrderPanel::FinishSend() {
    if (IsModifying()) return m_window.SaveAndHide();
    // Only a new order gets here, so on a window that stays open ResetAfterSend just restores the
    // follow-price mode.
    if (!m_window.CloseUnlessKept()) ResetAfterSend();
}

void CWinLossOrderPanel::OnOrderReply(bool sent) {
    // Direct replies and linked-order outcomes end the same way, so both release the market button
    // and conclude the send.
    OnLinkedOrderOutcome(sent);
}

void CWinLossOrderPanel::OnLinkedOrderOutcome(bool mayBeOut) {
    m_awaitsMarketReply = false;
    // The flag was cleared just above, so this enables the market button again, provided that the
    // panel is in plain mode.
    UpdateButtons();
    ConcludeSend(mayBeOut, mayBeOut && !IsModifying());  // a change that the trader has begun meanwhile stays
}

void CWinLossOrderPanel::OfferNextOrder() {
    PrepareNextOrder({.next = NextOrder::Same});
    const OrderConfigParam settings = GetOrderConfigParam();
    if (!settings.reverseAfterSend) return;
    // The reversed order after a full reset starts in plain mode. SetCheck alone is enough, since
    // UpdateSendMode follows in either case; if the box is still ticked, that call forces opening
    // again.
    if (settings.afterSendMode == AfterSendMode::ResetAll) m_profitLoss.SetCheck(false);
    UpdateSendMode();
}

// The keyboard.

void CWinLossOrderPanel::OnInputComplete() {
    // In guarded mode the parameters stand between the order input and the send button, so the
    // focus goes to them first.
    m_profitLoss.IsChecked() ? m_params.FocusParams(false) : FocusSendButton();
}

bool CWinLossOrderPanel::PreTranslateMessage(MSG& message) {
    const bool guarded = m_profitLoss.IsChecked();
    // Has to come before the route table, where Up from send leads to the last field of the order
    // input and would skip the parameters.
    if (guarded && IsUpFromButtons(message) && m_sendButton.HasFocus()) {
        m_params.FocusParams(true);
        return true;
    }
    constexpr int kSend = IDC_WIN_LOSS_SEND, kReset = IDC_SPECIAL_RESET, kPreOrder = IDC_WIN_LOSS_PRE_ORDER;
    constexpr int kMarket = IDC_WIN_LOSS_MARKET, kBox = IDC_WIN_LOSS_ON;
    constexpr int kFirst = KeyRoute::kFirstField, kLast = KeyRoute::kLastField, kStay = KeyRoute::kSwallow;
    // The pre-order and market buttons are disabled in guarded mode, so the way on from reset goes
    // straight to the first field. In plain mode Tab runs from send through reset, pre-order,
    // market and the check box back to the first field.
    const int afterReset = guarded ? kFirst : kPreOrder;
    const KeyRoute routes[] = {
        // from, up, down, left, right, tab
        {kSend, kLast, kFirst, kReset, kReset, kReset},       {kReset, kSend, afterReset, kSend, kSend, afterReset},
        {kPreOrder, kReset, kFirst, kSend, kMarket, kMarket}, {kMarket, kReset, kFirst, kPreOrder, kBox, kBox},
        {kBox, kStay, kStay, kFirst, kStay, kFirst},
    };
    return FollowKeyRoutes(message, routes) || SpecialOrderPanel::PreTranslateMessage(message);
}
