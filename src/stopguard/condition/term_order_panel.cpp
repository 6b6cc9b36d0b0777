/*
 * Lets the trader enter an order together with a price condition, and sends both as a new
 * condition order or as a change to an existing one. A non-empty m_modifyNumber is what marks a
 * change: BeginModify sets it, ResetAfterSend clears it, and SendCondition picks the request by
 * it. On send, ReadOrder checks the order part, SendCondition checks the condition and asks for
 * confirmation, and OnSend then hides, closes or clears the window without waiting for the
 * server's reply.
 */
#include "stopguard/condition/term_order_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/contracts/prices.h"
#include "requests/order_terms.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/common/trigger_counts.h"
#include "stopguard/window/order_window_dlg.h"
#include "winkit/app.h"

namespace {

constexpr std::string_view kAtMost = "<=";
constexpr std::string_view kAtLeast = ">=";
constexpr CodeChoice kComparisons[] = {{kAtMost, "小于等于"}, {kAtLeast, "大于等于"}};

bool Refuse(std::string_view text) {
    AppMessageBox(text, kFailureBox | MB_SYSTEMMODAL);
    return false;
}

}  // namespace

CTermOrderPanel::CTermOrderPanel(COrderWindowDlg& window)
    : SpecialOrderPanel(window, {OrderWindow::Condition, kStopguard, kConditionQuantityReply},
                        {IDD_TERM_PANEL, IDC_SPECIAL_INPUT_GROUP, IDC_TERM_SEND, IDC_SPECIAL_RESET}) {}

bool CTermOrderPanel::OnInitDialog() {
    SpecialOrderPanel::OnInitDialog();
    AddDepthQuotation();
    // Needs the depth quotation in place, because its lower edge decides where the hints start.
    PlaceHintsBelowDepth();
    BindControl(IDC_SPECIAL_FIELD_GROUP, m_conditionGroup);
    m_labels.Bind(*this,
                  {IDC_TERM_WATCHED_LABEL, IDC_TERM_COUNT_LABEL, IDC_TERM_COMPARISON_LABEL, IDC_TERM_PRICE_LABEL});
    BindControl(IDC_TERM_WATCHED, m_watchedPrice);
    BindControl(IDC_TERM_COUNT, m_count);
    BindControl(IDC_TERM_COMPARISON, m_comparison);
    BindControl(IDC_TERM_PRICE, m_triggerPrice);
    m_watchedPrice.Fill(kWatchedPrices);
    m_count.Fill(kTriggerCounts);
    m_comparison.Fill(kComparisons);
    // Provisional range until a contract is known; OnContractChanged replaces the minimum, the
    // step and the decimals.
    m_triggerPrice.SetSpinRange(1, kMaximumPrice, 1, 2);
    m_column.SetFields({{&m_watchedPrice, "左右键切换：价格类型"},
                        {&m_count, "左右键切换：价格触发次数"},
                        {&m_comparison, "左右键切换：条件类型"},
                        {&m_triggerPrice, "左右键调整：触发价格"}});
    return false;
}

// A window that was only hidden may still hold a change that nobody wants any more.
void CTermOrderPanel::ResetPanel() {
    if (IsModifying()) ResetAfterSend();
    SpecialOrderPanel::ResetPanel();
}

// The order input keeps its contents here; OnReset is the one that empties it too.
void CTermOrderPanel::ResetAfterSend() {
    for (CodeBox* box : {&m_watchedPrice, &m_count, &m_comparison}) box->SetCurSel(0);
    m_triggerPrice.SetWindowText("");
    // Until the next contract gives its tick.
    m_triggerPrice.SetStep(1);
    m_triggerPrice.SetDecimals(2);
    m_modifyNumber.clear();
    m_sendButton.SetWindowText("下条件单");
    RestoreFollowPriceMode();
    // BeginModify disables the contract field, so it is enabled again unless the settings lock it.
    m_input.SetContractEnabled(!GetOrderConfigParam().Locks(OrderWindow::Condition).contract);
    m_input.MarkPriceUnchanged();
}

void CTermOrderPanel::OnReset() {
    ResetAfterSend();
    m_input.ResetInput();
}

void CTermOrderPanel::BeginModify(const ConditionModifyRecord& record) {
    m_input.SetFollowPriceMode(false);  // or the next quote would replace the order's price
    // On failure the panel has already been reset through OnReset, which also leaves an earlier
    // change and restores the follow-price setting.
    if (!ShowOrderToChange(record.order)) return;
    m_input.SetContractEnabled(false);
    // From here on IsModifying holds. It is set only after the input has accepted the order, so a
    // refused record cannot leave the panel changing an order that it does not show.
    m_modifyNumber = FieldText(record.number);
    m_sendButton.SetWindowText(Format("修改条件单：%s", m_modifyNumber));

    const Condition condition = ConditionOf(record);
    // A code that the box does not offer leaves it as it was.
    if (m_watchedPrice.Offers(condition.watchedPrice)) m_watchedPrice.SelectCode(condition.watchedPrice);
    m_count.SelectCode(condition.count);
    m_comparison.SelectCode(condition.greaterOrEqual ? kAtLeast : kAtMost);
    m_triggerPrice.SetWindowText(FormatPriceByTick(FieldText(record.order.contract), condition.price));
    m_column.FocusLast();
}

void CTermOrderPanel::SetOrderInput(const OrderInputRecord& order) {
    const std::string_view contract = FieldText(order.contract);
    // A record without a contract, or with the same one, still passes during a change, so its
    // other values reach the input.
    if (IsModifying() && !contract.empty() && contract != FieldText(m_input.GetOrderInput().contract)) return;
    m_input.SetOrderInput(order);
}

int CTermOrderPanel::OnContractChanged(std::string_view exchange, std::string_view contract) {
    // An empty contract has no tick to ask for, so the last range stays. A tick of 5 gives prices
    // from 5 to 10,000,000 in steps of 5.
    if (!contract.empty()) {
        const double tick = GetPriceTick(contract);
        m_triggerPrice.SetSpinRange(tick, kMaximumPrice, tick, TickDecimals(tick));
    }
    return SpecialOrderPanel::OnContractChanged(exchange, contract);
}

std::optional<OrderTerms> CTermOrderPanel::ReadOrder() {
    using enum OrderCheck;
    const OrderInputRecord order = m_input.GetOrderInput();
    const bool listed = m_input.FindContract(FieldText(order.contract)) >= 0;
    const std::string_view fault = FindOrderFault(
        order, listed,
        {ContractGiven, ContractListed, TradingCodeGiven, QuantityGiven, QuantityAboveZero, PriceGiven, PriceOnTick});
    if (fault.empty()) return OrderTermsOf(order);
    // A missing contract and the faults of a listed one get a modal box; a contract that was typed
    // but is not in the list is reported through ShowOrderFault.
    if (listed || FieldText(order.contract).empty()) {
        Refuse(fault);
    } else {
        ShowOrderFault(fault);
    }
    return std::nullopt;
}

void CTermOrderPanel::OnSend() {
    const std::optional<OrderTerms> order = ReadOrder();
    if (!order) return;
    WriteErrorLog(LogType::Operation, "操作：下条件单。");
    // A declined confirmation or a failed request ends here with the entries untouched, so the
    // trader can correct them and send again.
    if (!SendCondition(*order)) return;
    if (IsModifying()) return m_window.SaveAndHide();
    // True means that the window has closed. Only a window that stays open is cleared for the next
    // order.
    if (m_window.CloseUnlessKept()) return;
    PrepareNextOrder({.keep = KeepInput::Never});
    ResetAfterSend();
}

bool CTermOrderPanel::SendCondition(const OrderTerms& order) {
    const Condition condition{m_watchedPrice.Code(), m_count.Code(), m_comparison.Code() == kAtLeast,
                              std::string(TrimText(m_triggerPrice.GetWindowText()))};
    // Written as a negated comparison so that a NaN is refused as well as zero and negative
    // values. An empty field gets this message rather than the one for an invalid price.
    if (!(ToDouble(condition.price) > 0)) return Refuse("条件价格不能为空!");
    if (!IsUnsignedDecimal(condition.price)) return Refuse(kInvalidPriceText);

    // A copy, because the message box below handles messages and the member could change
    // meanwhile. The number that the trader confirms is thus the one that is sent.
    const std::string number = m_modifyNumber;
    const bool isNew = number.empty();
    const std::string text =
        (isNew ? "" : Format("修改条件单号：%s。\n", number)) + DescribeConditionOrder(order, condition);
    if (MessageBox(text, isNew ? "条件下单确认" : "修改条件单确认", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    WriteErrorLog(LogType::Operation, (isNew ? "操作：下条件单" : "操作：修改条件单") + text);

    const ReplyTarget target{kStopguard, kReceiveComData, isNew ? kSendConditionOrderReply : kModifyConditionReply};
    std::string error;
    const bool sent = isNew ? SendConditionOrder(target, order, TriggerOf(condition), error)
                            : ModifyConditionOrder(target, number, order, TriggerOf(condition), error);
    // Refuse shows the error and returns false, so a failed request looks to OnSend like a
    // declined one.
    return sent || Refuse(error);
}

bool CTermOrderPanel::OnCommand(UINT id, UINT code, HWND control) {
    // The column sees each notification first, but does not consume it; the base class still
    // handles the command.
    m_column.OnNotification(code, control);
    return SpecialOrderPanel::OnCommand(id, code, control);
}

bool CTermOrderPanel::PreTranslateMessage(MSG& message) {
    constexpr int kStay = KeyRoute::kSwallow, kFirst = KeyRoute::kFirstField;
    constexpr KeyRoute kRoutes[] = {
        // from, up, down, left, right, tab
        {IDC_TERM_SEND, IDC_TERM_PRICE, IDC_SPECIAL_RESET, kStay, kStay, IDC_SPECIAL_RESET},
        {IDC_SPECIAL_RESET, IDC_TERM_SEND, kFirst, kStay, kStay, kFirst},
    };
    return m_column.OnKey(message) || FollowKeyRoutes(message, kRoutes) ||
           SpecialOrderPanel::PreTranslateMessage(message);
}
