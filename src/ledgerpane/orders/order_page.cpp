#include "ledgerpane/orders/order_page.h"

#include "bus/calls/host_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/displacement.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/orders/order_cancels.h"
#include "ledgerpane/orders/order_row.h"
#include "ledgerpane/page/order_window.h"
#include "ledgerpane/positions/position_page.h"
#include "requests/account_queries.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{2001, "查询(%s)"};
constexpr Shortcut kChangePriceKey{2002, "改价下单(%s)"};
constexpr int kCancelKey = 2003;
constexpr Shortcut kCancelAllKey{2004, "全部撤单(%s)"};

enum : UINT { kCancelItem = 1, kFishingItem };

}  // namespace

CQueryOrderDlg::CQueryOrderDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::Orders) {
    QueryToCheck();
    OnBusCommand(kQueryOrdersCommand, [this] { Query(); });
    OnBusCommand("__DelAllOrder", [this] { CancelAll(m_grid, CancelAllScope::WholeDay); });
    Watch(TableWatch::Orders, [this](const TableEvent& event) { m_grid.OnTableChange(event); });
    Routes().OnReply(ReplyKind::Orders, [this](RequestRecord& record) { OnQueryReply(record); });
    AddCancelRoutes(Routes());
}

void CQueryOrderDlg::InitPage() {
    AddQueryButton(
        IDC_ORDERS_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_ORDERS_CHANGE_PRICE, [this] { OnChangePrice(); }, kChangePriceKey);
    AddButton(
        IDC_ORDERS_CANCEL_ALL, [this] { CancelAll(m_grid, CancelAllScope::ListedRows); }, kCancelAllKey);
    AddShortcut(kCancelKey, [this] { OnGridDoubleClick(m_grid.GetCursorRow()); });
    AddRadio(
        IDC_ORDERS_ALL, [this] { m_grid.SetView(OrderView::All); }, true);
    AddRadio(IDC_ORDERS_CANCELLABLE, [this] { m_grid.SetView(OrderView::Cancellable); });
    AddRadio(IDC_ORDERS_FINISHED, [this] { m_grid.SetView(OrderView::Finished); });
    SetButtonRow({IDC_ORDERS_QUERY, IDC_ORDERS_CHANGE_PRICE, IDC_ORDERS_CANCEL_ALL, kRowGap, IDC_ORDERS_ALL,
                  IDC_ORDERS_CANCELLABLE, IDC_ORDERS_FINISHED});
    InitGrid();
}

void CQueryOrderDlg::InitGrid() {
    CreateGrid(m_grid, IDC_ORDERS_GRID, "QueryOrder", "右键：设置列表、撤单、钓鱼下单；双击：撤单。");
    m_grid.UseStatusImages();
    m_grid.SetDoubleClickAction([this](int row) { OnGridDoubleClick(row); });
    m_grid.AddMenuAction(
        "撤单", kCancelItem, [this](int) { CancelSelectedOrders(m_grid); }, TellNoOrderToCancel);
    m_grid.AddMenuAction(
        "钓鱼下单", kFishingItem, [this](int row) { FishingOrder(row); }, TellNoRowSelected);
}

bool CQueryOrderDlg::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RIGHT) {
        for (const auto& [from, to] : {std::pair{IDC_ORDERS_ALL, IDC_ORDERS_CANCELLABLE},
                                       std::pair{IDC_ORDERS_CANCELLABLE, IDC_ORDERS_FINISHED}}) {
            if (!GetDlgItem(from).HasFocus()) continue;
            GotoDlgCtrl(GetDlgItem(to));
            return true;
        }
    }
    return CQueryPage::PreTranslateMessage(message);
}

void CQueryOrderDlg::OnQueryReply(RequestRecord& record) {
    std::string error;
    const bool read = ReceiveQueryOrders(record, error);
    if (!read && IsDisplacement(record.errorText)) return Query();  // it only gave way to an urgent request
    m_grid.AbandonRefill();
    MainWindow().GetPage<CQueryAccountDlg>().CancellableOrders().AbandonRefill();
    if (!read) AppMessageBox(error);
}

void CQueryOrderDlg::OnChangePrice() {
    const std::vector<int> rows = m_grid.GetSelectedRows();
    if (rows.size() > 1) {
        ShowVXMessageBox("信息", "一次请选择一条记录");
        return;
    }
    m_grid.OrderAction(OrderRowAction::ChangePrice, rows.empty() ? m_grid.GetCursorRow() : rows.front());
}

void CQueryOrderDlg::OnGridDoubleClick(int row) {
    m_grid.OrderAction(OrderRowAction::Cancel, row);
}

void CQueryOrderDlg::FishingOrder(int row) {
    if (const RowChain order = m_grid.OrderAt(row)) FillOrderWindow(TermsOfOrderRow(*order));
}
