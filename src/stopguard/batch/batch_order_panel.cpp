/*
 * Reads the fields of a batch order, checks them and starts the batch. OnSend gets its parameters
 * from ReadParams, which checks the shared order input first and the batch numbers after it; an
 * entered market price is then replaced by what PriceForMarketOrder returns, and m_runs starts the
 * batch. The chosen price is kept as an index that links the radio buttons, the price input and
 * the parameters. Keys pass through PreTranslateMessage, which joins the order input, the price
 * buttons and the two batch fields into one path for the focus.
 */
#include "stopguard/batch/batch_order_panel.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/contracts/prices.h"
#include "requests/market_price.h"
#include "requests/order_terms.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/reply_kinds.h"
#include "stopguard/window/order_window_dlg.h"

namespace {

constexpr int kMaxLotsPerBatch = 10'000;
constexpr char kPriceChoiceHint[] = "左右键切换：价格类型";

// From left to right.
constexpr struct {
    UINT id;
    BatchPrice price;
} kPriceChoices[] = {{IDC_BATCH_ENTERED_PRICE, BatchPrice::Entered},
                     {IDC_BATCH_LAST_PRICE, BatchPrice::Last},
                     {IDC_BATCH_OTHER_SIDE_PRICE, BatchPrice::OtherSide}};

}  // namespace

CBatchOrderPanel::CBatchOrderPanel(COrderWindowDlg& window)
    : SpecialOrderPanel(window, {OrderWindow::Batch, kStopguard, kBatchQuantityReply},
                        {IDD_BATCH_PANEL, IDC_SPECIAL_INPUT_GROUP, IDC_BATCH_START, IDC_SPECIAL_RESET}) {}

bool CBatchOrderPanel::OnInitDialog() {
    SpecialOrderPanel::OnInitDialog();
    AddDepthQuotation();
    PlaceHintsBelowDepth();
    BindControl(IDC_SPECIAL_FIELD_GROUP, m_batchGroup);
    m_labels.Bind(*this, {IDC_BATCH_LOTS_LABEL, IDC_BATCH_INTERVAL_LABEL});
    // An entry of the table and its button share one index, which ChoosePrice, ReadParams and
    // OnCommand rely on. A new choice needs an entry here and a higher kPriceChoiceCount.
    for (int index = 0; index < kPriceChoiceCount; ++index) BindControl(kPriceChoices[index].id, m_priceButtons[index]);
    BindControl(IDC_BATCH_LOTS, m_lotsPerBatch);
    BindControl(IDC_BATCH_INTERVAL, m_interval);
    m_lotsPerBatch.SetSpinRange(1, kMaxLotsPerBatch, 1, 0);
    m_interval.SetSpinRange(1, kMaxBatchIntervalSeconds, 1, 0);
    m_column.SetFields({{&m_lotsPerBatch, "左右键调整：每批手数"}, {&m_interval, "左右键调整：批次间隔(最大60秒)"}});
    ResetBatchFields();
    return false;
}

void CBatchOrderPanel::ResetBatchFields() {
    ChoosePrice(0);
    m_lotsPerBatch.SetWindowText("");
    m_interval.SetWindowText("");
    RestoreFollowPriceMode();
}

void CBatchOrderPanel::OnReset() {
    ResetBatchFields();
    m_input.ResetInput();
}

void CBatchOrderPanel::ChoosePrice(int index) {
    m_priceChoice = index;
    for (int each = 0; each < kPriceChoiceCount; ++each) m_priceButtons[each].SetCheck(each == index);
    // The price input is open only for an entered price; for the others ReadParams leaves out the
    // checks of the price.
    m_input.EnablePrice(kPriceChoices[index].price == BatchPrice::Entered);
}

std::optional<BatchOrderParams> CBatchOrderPanel::ReadParams() {
    using enum OrderCheck;
    const BatchPrice price = kPriceChoices[m_priceChoice].price;
    const auto input = ReadCheckedOrder({ContractGiven, ContractListed, TradingCodeGiven, QuantityGiven});
    // The price is checked in a second step because only an entered one counts. With a price from
    // the quote, an empty price field must not stop the batch.
    if (!input || (price == BatchPrice::Entered && !ReadCheckedOrder({PriceGiven, PriceOnTick}))) return std::nullopt;

    // The quantity of the order input is the total of all batches: 25 with 10 lots per batch makes
    // three batches.
    const BatchOrderParams params{.order = OrderTermsOf(*input),
                                  .price = price,
                                  .priceTick = GetPriceTick(FieldText(input->contract)),
                                  .totalLots = ReadBatchNumber(FieldText(input->quantity)),
                                  .lotsPerBatch = ReadBatchNumber(m_lotsPerBatch.GetWindowText()),
                                  .intervalSeconds = ReadBatchNumber(m_interval.GetWindowText())};
    // Empty fields have been read as 0. That passes as an interval, but is refused as a total or
    // as lots per batch.
    const std::string_view fault = FindBatchFault(params);
    if (fault.empty()) return params;
    return RefuseOrder(fault);
}

void CBatchOrderPanel::OnSend() {
    // Nothing asks before a batch starts, and the input may already offer the opposite order to a second click.
    const DWORD clickTime = ::GetMessageTime();
    // Both times are 32-bit milliseconds, and their unsigned difference stays right when the
    // counter wraps: from 0xFFFFFF00 to 0x00000064 it is 356. The time is set only after a
    // successful start, so a click that follows a refusal is not swallowed.
    if (m_startClickTime && clickTime - *m_startClickTime <= ::GetDoubleClickTime()) return;

    std::optional<BatchOrderParams> params = ReadParams();
    if (!params) return;
    if (params->price == BatchPrice::Entered) WriteErrorLog(LogType::Operation, "操作：批量下单");
    if (params->price == BatchPrice::Entered && IsMarketPrice(params->order.price)) {
        std::string logged;
        const std::optional<std::string> price = PriceForMarketOrder(params->order, logged);
        // Without a price nothing starts, and the input stays as it was typed.
        if (!price) return;
        params->order.price = *price;
    }
    if (m_runs.Start(*params, m_window.GetOwner())) {
        m_startClickTime = clickTime;
        PrepareNextOrder({.keep = KeepInput::ByBatchSetting});
    } else {
        MessageBox("启动批量下单失败！", "");
    }
}

bool CBatchOrderPanel::OnCommand(UINT id, UINT code, HWND control) {
    // The column only looks on here: the notification still goes to the price buttons and to the
    // base class.
    m_column.OnNotification(code, control);
    for (int index = 0; index < kPriceChoiceCount; ++index) {
        if (id != kPriceChoices[index].id) continue;
        if (code == BN_CLICKED) ChoosePrice(index);
        // Gaining the focus shows the hint as a click does; losing it clears the hint.
        ShowHint(code == BN_KILLFOCUS ? "" : kPriceChoiceHint);
    }
    return SpecialOrderPanel::OnCommand(id, code, control);
}

// The three radio buttons act as one field.
bool CBatchOrderPanel::OnPriceChoiceKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.wParam == VK_UP && m_lotsPerBatch.HasFocus()) {
        FocusPriceChoice();
        return true;
    }
    if (std::ranges::none_of(m_priceButtons, &CWnd::HasFocus)) return false;
    switch (message.wParam) {
        case VK_LEFT:
        case VK_RIGHT:
            // Going left adds one less than the count instead of subtracting 1, which keeps the
            // remainder from turning negative: left from 0 gives (0 + 2) % 3 = 2, and right from 2
            // gives 3 % 3 = 0.
            ChoosePrice((m_priceChoice + (message.wParam == VK_RIGHT ? 1 : kPriceChoiceCount - 1)) % kPriceChoiceCount);
            FocusPriceChoice();
            return true;
        case VK_UP: FocusOrderInputLast(); return true;
        case VK_DOWN:
        case VK_RETURN:
        case VK_TAB: m_column.FocusFirst(); return true;
        default: return false;
    }
}

bool CBatchOrderPanel::PreTranslateMessage(MSG& message) {
    if (IsUpFromButtons(message)) {
        m_column.FocusLast();
        return true;
    }
    // The first handler that returns true takes the key. The price buttons come before the column
    // because Up in the lots field has to lead to them.
    return OnPriceChoiceKey(message) || m_column.OnKey(message) || FollowButtonKeys(message) ||
           SpecialOrderPanel::PreTranslateMessage(message);
}
