#include "ledgerpane/profit_loss/stop_setting_dialog.h"

#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/prices.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "winkit/app.h"

namespace {

constexpr double kHighestValue = 10000000;
constexpr int kFieldFontHeight = -16;
constexpr int kListGap = 6;  // pixels

constexpr CodeChoice kTriggerPrices[] = {{StopTriggerPrice::kLast, "最新价"}, {StopTriggerPrice::kBidAsk, "买卖价"}};
constexpr CodeChoice kCloseMethods[] = {{PriceMode::kOffsetFromLast, "最新价加减"},
                                        {PriceMode::kOffsetFromBidAsk, "买卖价加减"},
                                        {PriceMode::kMarket, "市价"}};

}  // namespace

CStopSettingDlg::CStopSettingDlg(OrderTerms position, StopOrder selected, StopOrderRequests& requests, CWnd* parent)
    : ActionDialog(IDD_STOP_SETTING, parent),
      m_position(std::move(position)),
      m_selected(std::move(selected)),
      m_requests(requests),
      m_fieldFont(MakeLogFont(kFontFace, kFieldFontHeight, FW_BOLD)),
      m_list(m_position.contract, m_position.buySell) {}

bool CStopSettingDlg::OnInitDialog() {
    ActionDialog::OnInitDialog();
    AddControl<CxStaticGroup>(IDC_STOPS_GROUP);
    AddLabels({IDC_STOPS_EXPLANATION, IDC_STOPS_POSITION_LOTS, IDC_STOPS_STOP_LOSS_LABEL, IDC_STOPS_TAKE_PROFIT_LABEL,
               IDC_STOPS_TRAILING_LABEL, IDC_STOPS_QUANTITY_LABEL, IDC_STOPS_TRIGGER_COUNT_LABEL,
               IDC_STOPS_TRIGGER_PRICE_LABEL, IDC_STOPS_CLOSE_METHOD_LABEL, IDC_STOPS_CLOSE_OFFSET_LABEL,
               IDC_STOPS_NUMBER_LABEL, IDC_STOPS_NUMBER, IDC_STOPS_STOP_LOSS_LOTS_LABEL, IDC_STOPS_STOP_LOSS_LOTS,
               IDC_STOPS_TAKE_PROFIT_LOTS_LABEL, IDC_STOPS_TAKE_PROFIT_LOTS});
    AddButton(IDC_STOPS_ADD, [this] { OnAdd(); });
    AddButton(IDC_STOPS_MODIFY, [this] { OnModify(); });
    AddButton(IDC_STOPS_DELETE, [this] { OnDelete(); });
    AddCancelButton(IDC_STOPS_CLOSE);

    ExplainBasePrice();
    // The lots that the check holds a stop order to, which may be fewer than the stop order's own.
    const std::optional<StopOrderRoom> room = RoomForStopOrder(m_position, "");
    SetDlgItemText(IDC_STOPS_POSITION_LOTS,
                   Format("持仓量：%s", room ? std::to_string(room->heldLots) : std::string(m_position.quantity)));
    InitFields();
    InitList();
    Select(m_selected);
    UpdateButtons();
    return true;
}

void CStopSettingDlg::UpdateButtons() {
    const bool ready = !m_requests.AwaitsCheck();
    GetDlgItem(IDC_STOPS_ADD).EnableWindow(ready);
    GetDlgItem(IDC_STOPS_MODIFY).EnableWindow(ready);
}

void CStopSettingDlg::InitFields() {
    const auto bind = [this](int id, CxEditPrice& edit, double maximum, double step) {
        BindControl(id, edit);
        edit.SetFont(m_fieldFont.Handle());
        edit.SetSpinRange(1, maximum, step, TickDecimals(step));
    };
    const double tick = GetPriceTick(m_position.contract);
    bind(IDC_STOPS_STOP_LOSS, m_stopLoss, kHighestValue, tick);
    bind(IDC_STOPS_TAKE_PROFIT, m_takeProfit, kHighestValue, tick);
    bind(IDC_STOPS_TRAILING, m_trailingStop, kHighestValue, tick);
    bind(IDC_STOPS_CLOSE_OFFSET, m_closeOffset, kHighestValue, tick);
    bind(IDC_STOPS_QUANTITY, m_quantity, kHighestValue, 1);
    bind(IDC_STOPS_TRIGGER_COUNT, m_triggerCount, kMaxStopTriggerCount, 1);

    BindControl(IDC_STOPS_TRIGGER_PRICE, m_triggerPrice);
    BindControl(IDC_STOPS_CLOSE_METHOD, m_closeMethod);
    m_triggerPrice.Fill(kTriggerPrices);
    m_closeMethod.Fill(kCloseMethods);
    AddNotification(IDC_STOPS_CLOSE_METHOD, CBN_SELCHANGE, [this] { OnCloseMethodChange(); });
}

void CStopSettingDlg::InitList() {
    m_list.Create(this, IDC_STOPS_GRID);
    CRect area = GetDlgItem(IDC_STOPS_GROUP).GetRectInParent();
    area.top = GetDlgItem(IDC_STOPS_ADD).GetRectInParent().bottom + kListGap;
    area.bottom = GetDlgItem(IDC_STOPS_CLOSE).GetRectInParent().top - kListGap;
    m_list.MoveWindow(area);
    AddNotification(IDC_STOPS_GRID, kGridDoubleClicked, [this] {
        if (const std::optional<StopOrder> order = m_list.OrderAt(m_list.GetCursorRow())) Select(*order);
    });
    ShowLotCounts();
}

// A trailing stop counts from a price on the tick.
void CStopSettingDlg::ExplainBasePrice() {
    const std::string contract = m_position.contract, side = BuySellText(m_position.buySell),
                      hedge = HedgeText(m_position.hedge), average = m_position.price;
    if (IsPriceOnTick(contract, average)) {
        SetDlgItemText(
            IDC_STOPS_EXPLANATION,
            Format("为%s(%s、%s)设置止损止盈价，为空或为0时不启用该功能。\n开仓均价(%s)作为浮动止损的基准价。",
                   contract, side, hedge, average));
        return;
    }
    m_position.price = RoundDownToTick(ToDouble(average), GetPriceTick(contract));
    SetDlgItemText(IDC_STOPS_EXPLANATION, Format("为%s(%s、%s)设置止损止盈价，为空或为0时不启用该功能。\n"
                                                 "开仓均价(%s)经过最小变动价处理为(%s)作为浮动止损的基准价。",
                                                 contract, side, hedge, average, m_position.price));
}

void CStopSettingDlg::OnTableChange(const TableEvent& event) {
    if (!m_list.Handle()) return;
    m_list.OnTableChange(event);
    ShowLotCounts();
    // A refill lists the order again before its batch ends; an update may have been its deletion.
    const bool settled = event.change == TableChange::Updated || event.change == TableChange::BatchEnd;
    const std::string number = GetDlgItemText(IDC_STOPS_NUMBER);
    if (settled && !number.empty() && !m_list.Lists(number)) SetDlgItemText(IDC_STOPS_NUMBER, "");
}

void CStopSettingDlg::ShowLotCounts() {
    SetDlgItemText(IDC_STOPS_STOP_LOSS_LOTS, std::to_string(m_list.LotsInState(ProfitLossState::kStopLossGenerated)));
    SetDlgItemText(IDC_STOPS_TAKE_PROFIT_LOTS,
                   std::to_string(m_list.LotsInState(ProfitLossState::kTakeProfitGenerated)));
}

void CStopSettingDlg::Select(const StopOrder& order) {
    SetDlgItemText(IDC_STOPS_NUMBER, order.number);
    m_quantity.SetWindowText(order.quantity);
    m_stopLoss.SetWindowText(order.levels.stopLoss);
    m_takeProfit.SetWindowText(order.levels.takeProfit);
    m_trailingStop.SetWindowText(order.levels.trailingStop);
    m_triggerCount.SetWindowText(order.levels.triggerCount);
    m_closeOffset.SetWindowText(order.levels.closeOffset);
    m_triggerPrice.SelectCode(order.levels.triggerPriceType);
    m_closeMethod.SelectCode(order.levels.closeMethod);
    OnCloseMethodChange();
}

void CStopSettingDlg::OnCloseMethodChange() {
    const bool atMarket = m_closeMethod.Code() == PriceMode::kMarket;
    if (atMarket) m_closeOffset.SetWindowText("");
    m_closeOffset.EnableWindow(!atMarket);
}

std::optional<StopOrder> CStopSettingDlg::ReadCheckedOrder(std::string_view noQuantity,
                                                           std::string_view replaced) const {
    const StopOrder order{.number = GetDlgItemText(IDC_STOPS_NUMBER),
                          .quantity = TypedText(m_quantity),
                          .levels = {.stopLoss = TypedText(m_stopLoss),
                                     .takeProfit = TypedText(m_takeProfit),
                                     .closeMethod = m_closeMethod.Code(),
                                     .closeOffset = TypedText(m_closeOffset),
                                     .priceBase = StopPriceBase::kOrderPrice,
                                     .triggerPriceType = m_triggerPrice.Code(),
                                     .triggerCount = TypedText(m_triggerCount),
                                     .trailingStop = TypedText(m_trailingStop)}};
    const std::string fault =
        StopOrderFault(order, m_position.contract, RoomForStopOrder(m_position, replaced), noQuantity);
    if (fault.empty()) return order;
    ShowVXMessageBox("提示", fault);
    return std::nullopt;
}

void CStopSettingDlg::OnAdd() {
    const std::optional<StopOrder> order = ReadCheckedOrder("盈损单数量不能为空或为0!", "");
    if (!order) return;
    if (AppMessageBox(AddStopOrderQuestion(m_position, *order), MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDYES) {
        m_requests.Add(m_position, *order);
    }
}

void CStopSettingDlg::OnModify() {
    const std::optional<StopOrder> order = ReadCheckedOrder("盈损单数量不能为空!", GetDlgItemText(IDC_STOPS_NUMBER));
    if (!order) return;
    if (order->number.empty()) {
        AppMessageBox("止盈止损单号为空，无法修改！");
        return;
    }
    const std::string question =
        ModifyStopOrderQuestion(m_position, *order, m_closeMethod.GetItemText(m_closeMethod.GetCurSel()));
    if (MessageBox(question, "下单确认", MB_YESNO) == IDYES) m_requests.Modify(m_position, *order);
}

void CStopSettingDlg::OnDelete() {
    const std::string number = GetDlgItemText(IDC_STOPS_NUMBER);
    if (number.empty()) {
        ShowVXMessageBox("提示", "请选中要删除的行！");
    } else if (MessageBox(Format("止盈止损单号：%s,\n\n确定要删除吗?", number), "删除确认", MB_OKCANCEL) == IDOK) {
        m_requests.Delete(number);
    }
}
