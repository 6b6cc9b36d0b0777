/*
 * Lists the combination orders and lets the trader cancel them or start a fishing order from one.
 * Routes set up in the constructor carry pushes and replies to the grid. Query opens a refill that
 * stays open until OnQueryReply stores the answer, repairs what later pushes had changed and
 * rebuilds the rows. The ways to cancel differ in how they pick and confirm orders, but all end in
 * SendCancels.
 */
#include "ledgerpane/combinations/combo_order_page.h"

#include <algorithm>
#include <numeric>

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/codes/trade_codes.h"
#include "bus/tables/combinations.h"
#include "ledgerpane/combinations/combination_trading.h"
#include "ledgerpane/orders/order_cancels.h"
#include "requests/combination_store.h"
#include "requests/combinations.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{13001, "查询(%s)"};
constexpr Shortcut kCancelAllKey{13002, "全部撤单(%s)"};

enum : UINT { kCancelItem = 1, kFishingItem };

constexpr std::pair<int, OrderView> kViews[] = {{IDC_COMBO_ORDERS_ALL, OrderView::All},
                                                {IDC_COMBO_ORDERS_CANCELLABLE, OrderView::Cancellable},
                                                {IDC_COMBO_ORDERS_FINISHED, OrderView::Finished}};

constexpr CancelWording kComboCancelWording{" 待撤组合委托单号: ", "待撤组合委托单号:  "};

OrderRef ReferenceOf(const CombineOrderRecord& order) {
    return {.number = FieldText(order.number),
            .seat = FieldText(order.seat),
            .orderingSeat = FieldText(order.orderingSeat)};
}

}  // namespace

CQueryComboOrderDlg::CQueryComboOrderDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::CombinationOrders) {
    QueryToCheck(ListsToCheck::Combinations);
    OnBusCommand(kQueryCombinationOrdersCommand, [this] { Query(); });
    Routes().OnReply(ReplyKind::CombinationOrders, [this](RequestRecord& record) { OnQueryReply(record); });
    AddOrderRoutes();
}

void CQueryComboOrderDlg::AddOrderRoutes() {
    // A send return must not overwrite a listed order, so it has its own handler. Reports and
    // delete pushes share one that compares progress.
    const std::pair<const char*, GridHandler> rowCommands[] = {
        {"_SendConbinedOrderReturn", &CComboOrderGrid::OnOrderReturn},
        {"_ConbineOrderReport", &CComboOrderGrid::OnOrderReport},
        {"_ConbineOrderDeletePush", &CComboOrderGrid::OnOrderReport},
    };
    for (const auto& [command, handler] : rowCommands) {
        Routes().OnCommand(
            command, [this, handler = handler](const BusCall& call) { Show(handler, call.Pointer<RowBlock>(0)); });
    }
    // This push carries a finished CombineOrderRecord rather than a RowBlock, so it needs no
    // parsing and does not pass through Show.
    Routes().OnCommand("_ConbineOrderDealPush", [this](const BusCall& call) {
        if (const auto* const order = call.Pointer<CombineOrderRecord>(0)) m_grid.OnDealPush(*order);
    });

    Routes().OnCheckedReply(ReplyKind::SendCombinationOrder, [this](RequestRecord& record) {
        std::string error;  // the reader tells the trader
        const SendResult<RowChain> sent = ReceiveSendCombinationOrder(record, error);
        // First() may give no row, which Show ignores. The row is shown before the outcome is
        // judged, and the result tells the route whether the order was sent.
        Show(&CComboOrderGrid::OnOrderReturn, sent.value.First());
        if (sent.IsUnknown()) TellToCheck(error);
        return sent.IsSent();
    });
    Routes().OnReply(ReplyKind::CancelCombinationOrder, [this](RequestRecord& record) {
        std::string error;
        const SendResult<RowChain> cancel = ReceiveCancelCombinationOrder(record, error);
        Show(&CComboOrderGrid::OnOrderReport, cancel.value.First());
        // Returns here so that the same error does not appear in a second box below. An unknown
        // cancel also gets a box, whereas an unknown send gets only the hint.
        if (cancel.IsUnknown()) return TellToCheck(error, true);
        if (!error.empty()) AppMessageBox(error);
    });
}

// A combination order or cancel of unknown outcome: `error` names it and says to check it.
void CQueryComboOrderDlg::TellToCheck(std::string error, bool inBox) {
    error += QueryListsToCheck(ListsToCheck::Combinations);
    SetHintText(HintType::OrderResult, error);
    if (inBox) AppMessageBox(error, kSuccessBox);
}

// Parses the row and calls the given grid method. Does nothing without a row, or while the page
// has no window and so no grid to fill.
void CQueryComboOrderDlg::Show(GridHandler handler, const RowBlock* order) {
    if (order && Handle()) (m_grid.*handler)(ParseCombinationOrderRow(*order));
}

void CQueryComboOrderDlg::InitPage() {
    AddQueryButton(
        IDC_COMBO_ORDERS_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_COMBO_ORDERS_CANCEL_ALL, [this] { CancelAll(); }, kCancelAllKey);
    std::vector<int> buttonRow{IDC_COMBO_ORDERS_QUERY, IDC_COMBO_ORDERS_CANCEL_ALL, kRowGap};
    // The radio buttons take their order from kViews. All starts checked, which matches the view
    // that the grid begins with.
    for (const auto& [id, view] : kViews) {
        AddRadio(
            id, [this, view = view] { m_grid.SetView(view); }, view == OrderView::All);
        buttonRow.push_back(id);
    }
    SetButtonRow(std::move(buttonRow));

    CreateGrid(m_grid, IDC_COMBO_ORDERS_GRID, "QueryConbineOrder", "右键：设置列表、撤单、钓鱼下单；双击：撤单。");
    m_grid.UseStatusImages();
    m_grid.SetDoubleClickAction([this](int row) {
        const std::string legs = LegsText(m_grid.OrderAt(row));
        // A row without legs, or one whose legs text marks a total, is no order to cancel.
        if (!legs.empty() && legs != "合计") CancelOne(row);
    });
    // Works on the whole selection and ignores the row passed to it.
    m_grid.AddMenuAction(
        "撤单", kCancelItem, [this](int) { CancelSelected(); }, TellNoOrderToCancel);
    m_grid.AddMenuAction("钓鱼下单", kFishingItem, [this](int row) { FishingOrder(row); });
}

// After a failure the rows come back from the table set: live orders must not stay hidden.
void CQueryComboOrderDlg::Query() {
    if (!Handle()) return;
    m_grid.BeginRefill();
    std::string error;
    // On success the refill is left open on purpose: the rebuild in OnQueryReply ends it.
    if (QueryCombinationOrders(ReplyTo(ReplyKind::CombinationOrders), error)) return;
    m_grid.RebuildRows();
    AppMessageBox(error);
}

void CQueryComboOrderDlg::OnQueryReply(RequestRecord& record) {
    const std::span<const CombineOrderRecord> stored = GetCombineOrders();
    // Copied before the reply is read, because RestoreLaterStates compares the orders as they were
    // with what the reply leaves in the table set.
    const std::vector<CombineOrderRecord> earlier(stored.begin(), stored.end());
    std::string error;
    const bool read = ReceiveQueryCombinationOrders(record, error).has_value();
    if (read) RestoreLaterStates(earlier);
    // Runs after a failed read too, as the refill that Query began must end. It has to follow
    // RestoreLaterStates, which still needs the rows pushed in the meantime.
    if (Handle()) m_grid.RebuildRows();
    if (!read) AppMessageBox(error);
}

// A push can overtake the reply to a query. While that is awaited, the grid lists only what was pushed since.
void CQueryComboOrderDlg::RestoreLaterStates(std::span<const CombineOrderRecord> earlier) {
    for (const CombineOrderRecord& order : earlier) {
        const std::optional<CombineOrderRecord> replied =
            FindCombineOrder(FieldText(order.exchange), FieldText(order.orderingSeat), FieldText(order.number));
        // The reply loses if it is older: with progress 3 in the reply and 5 before it, the
        // earlier record is put back. With equal progress the reply stands.
        if (replied && replied->progress < order.progress) UpdateCombineOrder(order);
        // An order that the reply lacks is kept only if it was pushed during this refill. Any
        // other has gone from the list and stays out.
        if (!replied && m_grid.IsRefilling() && m_grid.RowOf(order) >= 0) AddCombineOrder(order);
    }
}

void CQueryComboOrderDlg::CancelOne(int row) {
    const CombineOrderRecord order = m_grid.OrderAt(row);
    const OrderRef reference = ReferenceOf(order);
    // The status is passed to the confirmation rather than tested here, so an order that can no
    // longer be cancelled is dealt with there.
    if (ConfirmSingleCancel(kComboCancelWording, reference, IsCancellable(FieldText(order.status))))
        SendCancels({&reference, 1});
}

void CQueryComboOrderDlg::CancelSelected() {
    const std::vector<int> rows = m_grid.GetSelectedRows();
    // A single row goes to CancelOne whatever its status. With several rows, those that cannot be
    // cancelled drop out before the question is asked.
    if (rows.size() == 1) return CancelOne(rows.front());
    const std::vector<OrderRef> orders = CancellableOrdersIn(rows);
    if (ConfirmSelectedCancels(m_grid, kComboCancelWording, orders)) SendCancels(orders);
}

void CQueryComboOrderDlg::CancelAll() {
    std::vector<int> rows(m_grid.GetRowCount());
    std::iota(rows.begin(), rows.end(), 0);
    // Covers only the rows that the current view lists. They are picked before the question, so an
    // order that arrives while it is open is not cancelled.
    const std::vector<OrderRef> orders = CancellableOrdersIn(rows);
    if (ShowVXMessageBox("全部撤单确认", "撤销列表中可撤的全部委托？", MB_YESNO) != IDYES) return;
    if (!orders.empty()) return SendCancels(orders);
    // Counts cancellable orders in the whole table set, because the view may hide some: if the
    // finished view lists none but the table holds 2, the message gets 2.
    TellNothingListedToCancel(std::ranges::count_if(
        GetCombineOrders(), [](const CombineOrderRecord& order) { return IsCancellable(FieldText(order.status)); }));
}

std::vector<OrderRef> CQueryComboOrderDlg::CancellableOrdersIn(std::span<const int> rows) const {
    std::vector<OrderRef> orders;
    for (const int row : rows) {
        const CombineOrderRecord order = m_grid.OrderAt(row);
        if (IsCancellable(FieldText(order.status))) orders.push_back(ReferenceOf(order));
    }
    return orders;
}

void CQueryComboOrderDlg::SendCancels(std::span<const OrderRef> orders) {
    WriteErrorLog(LogType::Operation, "组合委托撤单。");
    // Stops at the first cancel that cannot be sent. If the second of three fails, the first is
    // already on its way and the third is not tried.
    for (const OrderRef& order : orders) {
        std::string error;
        if (CancelCombinationOrder(ReplyTo(ReplyKind::CancelCombinationOrder), order, error)) continue;
        AppMessageBox(error);
        return;
    }
}

void CQueryComboOrderDlg::FishingOrder(int row) {
    const CombineOrderRecord order = m_grid.OrderAt(row);
    // Joins kind and legs into the whole code, such as "SP a&b", by which PriceOrder looks up the
    // combination. The quantity is that of the whole order, not what is left undealt, and the old
    // price is not passed on because a new one is worked out from the quotes.
    PrepareFishingOrder({.exchange = FieldText(order.exchange),
                         .contract = Format("%s %s", FieldText(order.kind), LegsText(order)),
                         .buySell = FieldText(order.buySell),
                         .openClose = FieldText(order.openClose),
                         .quantity = std::to_string(order.quantity),
                         .tradingCode = TrimText(FieldText(order.tradingCode)),
                         .seat = TrimText(FieldText(order.seat))});
}
