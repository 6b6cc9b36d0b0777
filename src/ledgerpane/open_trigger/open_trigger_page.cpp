#include "ledgerpane/open_trigger/open_trigger_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/exchange_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "ledgerpane/open_trigger/modify_dialog.h"
#include "ledgerpane/open_trigger/open_trigger_file.h"
#include "ledgerpane/page/order_results.h"
#include "requests/reference_queries.h"
#include "resources/ledgerpane_open_trigger_ids.h"

namespace {

constexpr Shortcut kQueryKey{16001, "查询(%s)"};
constexpr Shortcut kModifyKey{16002, "修改(%s)"};
constexpr Shortcut kDeleteKey{16003, "删除(%s)"};

// In pixels from the page's left, top, right and bottom.
constexpr CRect kGridMargins(1, 30, 2, 2);

constexpr char kOnlyUnsentChange[] = "只能对发出状态为“未发出”的单子进行修改操作！";

namespace OrderItem {
enum { Contract, Exchange, BuySell, OpenClose, Hedge, Quantity, Price, TradingCode, Seat };
}

void Tell(std::string_view text) {
    ShowVXMessageBox("提示", text);
}

std::string Describe(std::string_view number, const OrderTerms& order) {
    return Format("开盘触发单：%s|%s|%s|%s|%s|%s|%s|%s", number, order.contract, order.exchange, order.buySell,
                  order.openClose, order.hedge, order.price, order.quantity);
}

}  // namespace

CQueryOpenTriggerDlg::CQueryOpenTriggerDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::OpenTriggerOrders) {
    using Handler = void (CQueryOpenTriggerDlg::*)(const BusCall&);
    const std::pair<const char*, Handler> commands[] = {
        {"_OpenTrigger_Order", &CQueryOpenTriggerDlg::AddOrder},
        {"_TradeStatus_Open", &CQueryOpenTriggerDlg::OnMarketOpen},
        {"_TradeStatus_Initialize", &CQueryOpenTriggerDlg::OnTradingDayInit},
        {kRelatedOrderOpenTrigger, &CQueryOpenTriggerDlg::OnSendResult},
    };
    for (const auto& [command, handler] : commands) {
        // Without a window the page has not read the file, and must not write over it.
        Routes().OnCommand(command, [this, handler = handler](const BusCall& call) {
            if (Handle() && call.Count() > 0) (this->*handler)(call);
        });
    }
    OnBusCommand(kConnectedCommand, [this] {
        if (Handle()) TellOfPassedOpenings();
    });
}

void CQueryOpenTriggerDlg::InitPage() {
    const Action refresh = [this] { RefreshView(); };
    AddButton(IDC_TRIGGERS_QUERY, refresh, kQueryKey);
    AddButton(
        IDC_TRIGGERS_MODIFY, [this] { Modify(); }, kModifyKey);
    AddButton(
        IDC_TRIGGERS_DELETE, [this] { Delete(); }, kDeleteKey);
    AddRadio(IDC_TRIGGERS_DETAIL, refresh, true);
    AddRadio(IDC_TRIGGERS_SUMMARY, refresh);
    AddCheckBox(IDC_TRIGGERS_UNSENT_ONLY, refresh, true);
    SetButtonRow({IDC_TRIGGERS_QUERY, IDC_TRIGGERS_MODIFY, IDC_TRIGGERS_DELETE, kRowGap, IDC_TRIGGERS_DETAIL,
                  IDC_TRIGGERS_SUMMARY, kRowGap, IDC_TRIGGERS_UNSENT_ONLY});
    CreateGrid(m_grid, IDC_TRIGGERS_GRID, "QueryOpenTrigger");
    LoadedOpenTriggers loaded = LoadOpenTriggerFile(GetLoginInfo());
    m_orders = std::move(loaded.list);
    RefreshView();
    if (loaded.damage) TellOfDamage(loaded.damage->Text());
}

void CQueryOpenTriggerDlg::LayOutContent(const CRect& area) {
    m_grid.MoveWindow(FixedContent(area, kGridMargins));
}

// Orders may be missing from the list, and the trader is the one who knows which: the box waits for the main window.
void CQueryOpenTriggerDlg::TellOfDamage(const std::string& text) {
    WriteErrorLog(LogType::Failure, text);
    SetHintText(HintType::Error, text);
    m_damageText = text;
    PostMessage(kTellDamageMessage);
}

LRESULT CQueryOpenTriggerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kTellDamageMessage) return CQueryPage::WindowProc(message, wParam, lParam);
    ShowVXMessageBox("提示", std::exchange(m_damageText, {}));
    return 0;
}

void CQueryOpenTriggerDlg::OnDestroy() {
    m_grid.HideDetailColumns(false);  // for the stored layout
    CQueryPage::OnDestroy();
}

void CQueryOpenTriggerDlg::AddOrder(const BusCall& call) {
    OrderTerms order{.exchange = call.Text(OrderItem::Exchange),
                     .contract = call.Text(OrderItem::Contract),
                     .buySell = call.Text(OrderItem::BuySell),
                     .openClose = call.Text(OrderItem::OpenClose),
                     .hedge = call.Text(OrderItem::Hedge),
                     .quantity = call.Text(OrderItem::Quantity),
                     .price = call.Text(OrderItem::Price),
                     .tradingCode = call.Text(OrderItem::TradingCode),
                     .seat = call.Text(OrderItem::Seat)};
    const OpenTriggerRecord& added =
        m_orders.Add(order, GetContractExchangeName(order.contract), FieldText(GetLoginInfo().tradingDate));

    order.buySell = BuySellText(order.buySell);
    order.openClose = OpenCloseText(order.openClose);
    order.hedge = HedgeText(order.hedge);
    const std::string text = Describe(FieldText(added.number), order);
    WriteErrorLog(LogType::Operation, "操作：普通下单区下" + text);
    SetHintText(HintType::OrderResult, text);
    SaveAndRefresh();
}

void CQueryOpenTriggerDlg::OnMarketOpen(const BusCall& call) {
    const std::string_view seat = call.Text(0);
    if (!m_orders.FirstUnsentOf(seat)) return;
    while (OpenTriggerRecord* const record = m_orders.FirstUnsentOf(seat)) {
        const std::string number(FieldText(record->number));
        const OrderTerms order = record->Terms();
        WriteErrorLog(LogType::Operation, "操作：触发" + Describe(number, order));
        // Marked and saved first: the frame may wait for a quote or open a box. Meanwhile the orders before this one go
        // out, the market may be announced again, and the terminal may die.
        CopyText(record->status, TriggerStatus::kSent);
        SaveFile();
        if (SendLinkedOpenTriggerOrder({kLedgerpane, kRelatedOrderOpenTrigger}, {order, OrderOptions{}}, number))
            continue;
        if (OpenTriggerRecord* const refused = m_orders.Find(number)) CopyText(refused->status, TriggerStatus::kFailed);
        break;
    }
    SaveAndRefresh();
}

void CQueryOpenTriggerDlg::OnSendResult(const BusCall& call) {
    const LinkedOrderResult result = ReadLinkedOrderResult(call);
    if (result.replyKind != kLinkedOrderReply) return;
    if (OpenTriggerRecord* const record = m_orders.Find(result.reference)) {
        CopyText(record->status, result.Succeeded() ? TriggerStatus::kSent : TriggerStatus::kFailed);
        CopyText(record->orderNumber, SentOrderNumber(result));
        SaveAndRefresh();
    }
    SetHintText(HintType::OrderResult, result.Text());
    if (!result.Succeeded()) MessageBox(result.Text(), "提示", MB_SYSTEMMODAL);
}

// The opening is a push, which is lost while the link is down. The orders are not sent late, because the opening may be
// long past; the trader hears which of them did not go.
void CQueryOpenTriggerDlg::TellOfPassedOpenings() {
    if (std::ranges::none_of(m_orders.records, &OpenTriggerRecord::IsUnsent)) return;
    std::string error;
    const std::optional<RowChain> seats = QueryTradeSettleParams(kSessionStatesQuery, error);
    if (!seats) return WriteErrorLog(LogType::Failure, error);

    std::string numbers;
    for (const RowBlock& seat : *seats) {
        const std::string_view state = seat[TradeParamCell::Value];
        if (state != SessionState::kTrading && state != SessionState::kPaused) continue;
        for (const OpenTriggerRecord& record : m_orders.records) {
            if (record.IsUnsent() && FieldText(record.seat) == seat[TradeParamCell::Seat])
                numbers += Format(numbers.empty() ? "%s" : ",%s", FieldText(record.number));
        }
    }
    if (numbers.empty()) return;
    const std::string text = Format("开盘时未连接交易网关，这些开盘触发单没有发出：%s", numbers);
    WriteErrorLog(LogType::Operation, text);
    SetHintText(HintType::Warning, text);
}

void CQueryOpenTriggerDlg::OnTradingDayInit(const BusCall& call) {
    const std::string_view date = call.Text(0);
    if (date.empty()) return;
    const bool deleteUnsent =
        m_orders.HasUnsentOfOtherDays(date) &&
        ShowVXMessageBox("提示", "系统初始化，是否删除系统初始化日期之前未发出的开盘触发单?", MB_YESNO) == IDYES;
    m_orders.StartDay(date, !deleteUnsent);
    SaveAndRefresh();
}

void CQueryOpenTriggerDlg::Modify() {
    if (ShowsSummary()) return Tell("请选中“明细”再进行修改操作！");
    if (m_grid.GetCursorRow() < 0) return Tell("请选择一条要修改的记录");
    const std::string number = m_grid.GetCellText(m_grid.GetCursorRow(), TriggerKey::Number);
    OpenTriggerRecord* record = m_orders.Find(number);
    if (!record) return;
    if (!record->IsUnsent()) return Tell(kOnlyUnsentChange);

    CModifyOpenTriggerDlg dialog(*record, this);
    if (dialog.DoModal() != IDOK) return;
    record = m_orders.Find(number);  // the market may have opened meanwhile
    if (!record || !record->IsUnsent()) return Tell(kOnlyUnsentChange);

    const OrderTerms changed = dialog.Order().Terms();
    record->SetPriceAndQuantity(changed.price, changed.quantity);
    WriteErrorLog(LogType::Operation,
                  Format("操作：修改开盘触发单：%s，价格->%s，手数->%s", number, changed.price, changed.quantity));
    SaveAndRefresh();
}

void CQueryOpenTriggerDlg::Delete() {
    if (ShowsSummary()) return Tell("请选中“明细”再进行删除操作！");
    const std::vector<int> rows = m_grid.GetSelectedRows();
    std::vector<std::string> numbers;
    for (const int row : rows) numbers.push_back(m_grid.GetCellText(row, TriggerKey::Number));
    if (rows.empty() || ShowVXMessageBox("提示", "确定删除选中的开盘触发单?", MB_YESNO) != IDYES) return;

    bool metSentOrder = false;
    for (const std::string& number : numbers) {
        const OpenTriggerRecord* const record = m_orders.Find(number);
        if (!record) continue;
        metSentOrder = !record->IsUnsent();
        if (metSentOrder) break;
        WriteErrorLog(LogType::Operation, Format("操作：删除开盘触发单：%s", number));
        m_orders.Remove(record);
    }
    SaveAndRefresh();
    if (metSentOrder) return Tell("只能对发出状态为“未发出”的单子进行删除操作！");
    m_grid.SetCursorRow(std::min(rows.front(), m_grid.GetRowCount()) - 1);
}

bool CQueryOpenTriggerDlg::ShowsSummary() const {
    return IsDlgButtonChecked(IDC_TRIGGERS_SUMMARY);
}

void CQueryOpenTriggerDlg::RefreshView() {
    const bool unsentOnly = IsDlgButtonChecked(IDC_TRIGGERS_UNSENT_ONLY);
    ShowsSummary() ? m_grid.ShowSummary(m_orders, unsentOnly) : m_grid.ShowDetails(m_orders, unsentOnly);
}

void CQueryOpenTriggerDlg::SaveFile() {
    if (!SaveOpenTriggerFile(GetLoginInfo(), m_orders)) {
        SetHintText(HintType::Error, "开盘触发单未能保存，重新登录后请核对列表！");
    }
}

void CQueryOpenTriggerDlg::SaveAndRefresh() {
    SaveFile();
    RefreshView();
}
