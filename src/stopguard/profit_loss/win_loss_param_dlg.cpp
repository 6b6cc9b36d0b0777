/*
 * Turns the spreads a trader types into stop-loss and take-profit levels for an order, and the
 * levels of an existing record back into spreads. ResetParams leaves the fields cleared and
 * disabled, RefreshForContract opens them for the contract in the panel's input, and FillParams
 * builds on that refresh to show a record. The input must therefore hold the order before either
 * of the last two runs. Both sides go through the same Side code, which differs only in the record
 * members and messages each carries. GetParams checks everything and returns either a full set of
 * levels or nothing.
 */
#include "stopguard/profit_loss/win_loss_param_dlg.h"

#include "bus/calls/shortcut_calls.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/limit_prices.h"
#include "stopguard/common/special_order_panel.h"
#include "stopguard/common/trigger_counts.h"

namespace {

constexpr CodeChoice kPriceBases[] = {{StopPriceBase::kDealPrice, "成交价"}, {StopPriceBase::kOrderPrice, "委托价"}};
constexpr CodeChoice kTriggerPrices[] = {{StopTriggerPrice::kLast, "最新价"}, {StopTriggerPrice::kBidAsk, "买卖价"}};
constexpr CodeChoice kCloseMethods[] = {{PriceMode::kOffsetFromBidAsk, "加减买卖价"},
                                        {PriceMode::kOffsetFromLast, "加减最新价"},
                                        {PriceMode::kMarket, "市价"}};

}  // namespace

bool CWinLossParamDlg::OnInitDialog() {
    FieldDialog::OnInitDialog();
    m_groups.Bind(*this, {IDC_LEVELS_SPREAD_GROUP, IDC_LEVELS_CLOSE_GROUP});
    m_labels.Bind(*this, {IDC_LEVELS_BASE_LABEL, IDC_LEVELS_TRAILING_LABEL, IDC_LEVELS_TRIGGER_LABEL,
                          IDC_LEVELS_COUNT_LABEL, IDC_LEVELS_METHOD_LABEL, IDC_LEVELS_OFFSET_LABEL, IDC_LEVELS_NUMBER});
    BindControl(IDC_LEVELS_BASE, m_base);
    BindControl(IDC_LEVELS_STOP_ON, m_stop.box);
    BindControl(IDC_LEVELS_STOP, m_stop.spread);
    BindControl(IDC_LEVELS_TAKE_ON, m_take.box);
    BindControl(IDC_LEVELS_TAKE, m_take.spread);
    BindControl(IDC_LEVELS_TRAILING, m_trailingStop);
    BindControl(IDC_LEVELS_TRIGGER, m_trigger);
    BindControl(IDC_LEVELS_COUNT, m_count);
    BindControl(IDC_LEVELS_METHOD, m_method);
    BindControl(IDC_LEVELS_OFFSET, m_offset);
    m_base.Fill(kPriceBases);
    m_trigger.Fill(kTriggerPrices);
    m_count.Fill(kTriggerCounts);
    m_method.Fill(kCloseMethods);
    // RefreshForContract sets the step and the decimals again once the contract's tick is known.
    for (CxEdit* edit : {&m_stop.spread, &m_take.spread, &m_trailingStop, &m_offset}) {
        edit->SetSpinRange(0, kMaximumPrice, 1, 2);
    }
    // FocusParams counts on m_offset being the last entry, since that is the field it avoids while
    // the method is the market price.
    m_column.SetFields({{.control = &m_base, .hint = "左右键：切换偏移", .toggles = true},
                        {&m_stop.box},
                        {&m_stop.spread, "左右键：调整止损价"},
                        {&m_take.box},
                        {&m_take.spread, "左右键：调整止盈价"},
                        {&m_trailingStop},
                        {&m_trigger, "左右键：价格类型"},
                        {&m_count, "左右键：触发次数"},
                        {&m_method},
                        {&m_offset, "左右键：调整加减价"}});
    // Runs after the binding and filling above, because it works on those controls.
    ResetParams();
    // False tells Windows not to set the default focus in the dialog.
    return false;
}

// Read from the panel's input on each call, so no copy can go stale. Callers must expect an empty
// string and skip their lookups then.
std::string CWinLossParamDlg::Contract() const {
    return std::string(FieldText(m_panel.Input().GetOrderInput().contract));
}

// The two spread edits are not in the list, because ShowSide ties their state to the box of their
// side. The offset depends on the close method as well, so it is handled apart.
void CWinLossParamDlg::EnableFields(bool enable) {
    EnableWindow(enable);
    for (const int id : {IDC_LEVELS_BASE, IDC_LEVELS_STOP_ON, IDC_LEVELS_TAKE_ON, IDC_LEVELS_TRAILING, IDC_LEVELS_COUNT,
                         IDC_LEVELS_METHOD, IDC_LEVELS_SPREAD_GROUP, IDC_LEVELS_CLOSE_GROUP, IDC_LEVELS_METHOD_LABEL,
                         IDC_LEVELS_OFFSET_LABEL}) {
        GetDlgItem(id).EnableWindow(enable);
    }
    m_offset.EnableWindow(enable && !ClosesAtMarket());
}

// The trailing stop goes back to "0" and not to an empty text, since GetParams passes that text on
// without a test for emptiness.
void CWinLossParamDlg::ResetParams() {
    EnableFields(false);
    for (Side* side : {&m_stop, &m_take}) ShowSide(*side, std::nullopt);
    m_offset.SetWindowText("");
    m_trailingStop.SetWindowText("0");
    SetDlgItemText(IDC_LEVELS_NUMBER, "");
}

void CWinLossParamDlg::RefreshForContract() {
    EnableFields(true);
    const std::string contract = Contract();
    // Without a contract the fields are open, but steps and numbers stay as they were.
    if (contract.empty()) return;
    const double tick = GetPriceTick(contract);
    // Has to come before the defaults are shown, because ShowNumber formats with the decimals the
    // edit has at that moment.
    for (CxEdit* edit : {&m_stop.spread, &m_take.spread, &m_trailingStop, &m_offset}) {
        edit->SetStep(tick);
        edit->SetDecimals(TickDecimals(tick));
    }
    const std::optional<ShortcutRecord> defaults = FindOrderInputShortcut(contract);
    if (!defaults) return;
    for (Side* side : {&m_stop, &m_take}) {
        // The member pointer picks stopLossSpread or takeProfitSpread, so one loop serves both
        // sides. A default of 0 or less counts as none and unticks the side.
        const double spread = (*defaults).*side->defaultSpread;
        ShowSide(*side, spread > 0 ? std::optional(spread) : std::nullopt);
    }
    // With the market method a positive default leaves the text alone. The field is disabled then,
    // and GetParams does not read it.
    if (defaults->closeOffset <= 0) {
        m_offset.SetWindowText("");
    } else if (!ClosesAtMarket()) {
        ShowNumber(m_offset, defaults->closeOffset);
    }
}

// The refresh comes first for the decimals and the enabled state, and the record's values then
// replace the defaults it has shown.
void CWinLossParamDlg::FillParams(const WinLossModifyRecord& record) {
    RefreshForContract();
    const bool fromFill = FieldText(record.priceBase) == StopPriceBase::kDealPrice;
    const std::string_view state = FieldText(record.state);
    m_base.SelectCode(fromFill ? StopPriceBase::kDealPrice : StopPriceBase::kOrderPrice);
    // The base can be changed in these two states only. The next RefreshForContract enables the
    // box again through EnableFields.
    m_base.EnableWindow(state == ProfitLossState::kNotGenerated || state == ProfitLossState::kStopLossGenerated);

    // The price as the input shows it, because the levels will be worked out from that again.
    const double orderPrice = ToDouble(FieldText(m_panel.Input().GetOrderInput().price));
    for (Side* side : {&m_stop, &m_take}) {
        ShowSide(*side, SpreadOfLevel(record, side->level, orderPrice));
        // Only the box is locked. A side that has a spread keeps its edit open, so the level can
        // still be moved.
        side->box.EnableWindow(false);
    }
    ShowNumber(m_trailingStop, ToDouble(FieldText(record.trailingStop)));
    m_trigger.SelectCode(FieldText(record.triggerPriceType));
    m_count.SelectCode(FieldText(record.triggerCount));
    const std::string_view method = FieldText(record.closeMethod);
    // A method the box does not offer is shown as an offset from the last price.
    m_method.SelectCode(m_method.Offers(method) ? method : PriceMode::kOffsetFromLast);
    // Must follow the selection above, because ClosesAtMarket reads the method box.
    m_offset.EnableWindow(!ClosesAtMarket());
    ClosesAtMarket() ? m_offset.SetWindowText("") : ShowNumber(m_offset, ToDouble(FieldText(record.closeOffset)));
    SetDlgItemText(IDC_LEVELS_NUMBER, Format("止损止盈单号：%s", FieldText(record.number)));
}

// At the market price the last field, the offset, is disabled, so the focus goes to the first
// field even when the last is asked for.
void CWinLossParamDlg::FocusParams(bool last) {
    last && !ClosesAtMarket() ? m_column.FocusLast() : m_column.FocusFirst();
}

// Keeps box, edit and text in step. A spread of 0 is still a spread here: it ticks the box and is
// shown. Only nullopt switches the side off.
void CWinLossParamDlg::ShowSide(Side& side, std::optional<double> spread) {
    side.box.SetCheck(spread.has_value());
    side.spread.EnableWindow(spread.has_value());
    spread ? ShowNumber(side.spread, *spread) : side.spread.SetWindowText("");
}

void CWinLossParamDlg::ShowNumber(CxEdit& edit, double value) {
    edit.SetWindowText(FormatFixed(value, edit.GetDecimals()));
}

// The field keeps its text when there is no contract, no shortcut record or no positive default.
void CWinLossParamDlg::ShowDefault(CxEdit& edit, double ShortcutRecord::*value) {
    const std::string contract = Contract();
    const std::optional<ShortcutRecord> defaults = contract.empty() ? std::nullopt : FindOrderInputShortcut(contract);
    if (defaults && (*defaults).*value > 0) ShowNumber(edit, (*defaults).*value);
}

bool CWinLossParamDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && id == IDC_LEVELS_STOP_ON) OnSideClicked(m_stop);
    if (code == BN_CLICKED && id == IDC_LEVELS_TAKE_ON) OnSideClicked(m_take);
    if (code == CBN_SELCHANGE && id == IDC_LEVELS_METHOD) OnCloseMethodChanged();
    return FieldDialog::OnCommand(id, code, control);
}

// Ticking does not go through ShowSide, because without a default there is no spread to pass and
// nullopt would untick the box again. The edit is opened and may stay empty for the trader to
// fill.
void CWinLossParamDlg::OnSideClicked(Side& side) {
    if (!side.box.IsChecked()) return ShowSide(side, std::nullopt);
    side.spread.EnableWindow(true);
    ShowDefault(side.spread, side.defaultSpread);
}

// A change to the market price only disables the offset. A change to another method puts a
// positive default over the old text.
void CWinLossParamDlg::OnCloseMethodChanged() {
    m_offset.EnableWindow(!ClosesAtMarket());
    if (!ClosesAtMarket()) ShowDefault(m_offset, &ShortcutRecord::closeOffset);
}

std::optional<ProfitLossLevels> CWinLossParamDlg::GetParams(const OrderTerms& order) {
    if (!m_stop.box.IsChecked() && !m_take.box.IsChecked()) return RefuseOrder("请勾选止损或止盈价差！");
    // An empty string means the side is off, nullopt that it was refused. The second side is read
    // only if the first passed, so the trader gets one message at a time.
    const std::optional<std::string> stopLoss = ReadLevel(m_stop, order);
    const std::optional<std::string> takeProfit = stopLoss ? ReadLevel(m_take, order) : std::nullopt;
    if (!takeProfit) return std::nullopt;
    // The market method sends an offset of 0, whatever text the disabled field still holds.
    const std::string offset = FormatLevel(ClosesAtMarket() ? 0 : ToDouble(m_offset.GetWindowText()));
    if (!IsPriceOnTick(order.contract, offset)) return RefuseOrder("反向加减位数不符合最小变动价位要求！");
    return ProfitLossLevels{.stopLoss = *stopLoss,
                            .takeProfit = *takeProfit,
                            .closeMethod = m_method.Code(),
                            .closeOffset = offset,
                            .priceBase = m_base.Code(),
                            .triggerPriceType = m_trigger.Code(),
                            .triggerCount = m_count.Code(),
                            .trailingStop = TrimText(m_trailingStop.GetWindowText())};
}

// Checks run from cheap to costly: missing text, then the tick, then the price limits, which need
// a lookup. The first failure ends the reading.
std::optional<std::string> CWinLossParamDlg::ReadLevel(const Side& side, const OrderTerms& order) {
    if (!side.box.IsChecked()) return "";
    const std::string spread = side.spread.GetWindowText();
    if (TrimText(spread).empty()) return RefuseOrder(side.emptyText);
    const std::string level = LevelOfSpread(ToDouble(spread), side.level, order, m_base.Code());
    if (!IsPriceOnTick(order.contract, level)) return RefuseOrder(side.offTickText);
    // Only a level counted from the order price is held against the limits. With the deal price as
    // base it is returned here, without a lookup.
    if (!CountsFromOrderPrice()) return level;
    const std::optional<LimitPrices> limits = GetLimitPrices(order.exchange, order.contract);
    // Without limits the level cannot be checked, so the order is held back. No message is given
    // here.
    if (!limits) return std::nullopt;
    if (!limits->Allow(ToDouble(level))) return RefuseOrder(side.beyondLimitsText);
    return level;
}
