#include "ledgerpane/pre_orders/pre_order_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "ledgerpane/pre_orders/pre_order_dialogs.h"
#include "ledgerpane/pre_orders/pre_order_margin_dialog.h"
#include "ledgerpane/pre_orders/pre_order_replies.h"
#include "requests/pre_orders.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{5001, "查询(%s)"};
constexpr Shortcut kSendKey{5002, "发出(%s)"};
constexpr Shortcut kModifyKey{5003, "修改(%s)"};
constexpr Shortcut kDeleteKey{5004, "删除(%s)"};
constexpr Shortcut kUpKey{5005, "上移(%s)"};
constexpr Shortcut kDownKey{5006, "下移(%s)"};
constexpr Shortcut kCheckAllKey{5007, "全选(%s)"};
constexpr Shortcut kCheckNoneKey{5008, "全清(%s)"};
constexpr Shortcut kMarginKey{5009, "查冻结保证金(%s)"};

constexpr char kCheckSomeFirst[] = "请选中一条或多条预埋单!";

}  // namespace

CQueryPreOrderDlg::CQueryPreOrderDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::PreOrders) {
    QueryToCheck(ListsToCheck::PreOrders);
    OnBusCommand(kQueryPreOrdersCommand, [this] { Query(); });
    Watch(TableWatch::PreOrders, [this](const TableEvent& event) {
        m_grid.OnTableChange(event);
        UpdateMoveButtons();
    });
    Routes().OnReply(ReplyKind::PreOrders,
                     [this](RequestRecord& record) { m_grid.ReadQueryReply(ReceiveQueryPreOrders, record); });
    AddPreOrderReplyRoutes(Routes());
}

void CQueryPreOrderDlg::InitPage() {
    AddQueryButton(
        IDC_PRE_ORDERS_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_PRE_ORDERS_SEND, [this] { OnSend(); }, kSendKey);
    AddButton(
        IDC_PRE_ORDERS_MODIFY, [this] { OnModify(); }, kModifyKey);
    AddButton(
        IDC_PRE_ORDERS_DELETE, [this] { OnDelete(); }, kDeleteKey);
    AddButton(
        IDC_PRE_ORDERS_UP, [this] { OnMove(-1); }, kUpKey);
    AddButton(
        IDC_PRE_ORDERS_DOWN, [this] { OnMove(1); }, kDownKey);
    AddButton(
        IDC_PRE_ORDERS_CHECK_ALL, [this] { m_grid.CheckAll(true); }, kCheckAllKey);
    AddButton(
        IDC_PRE_ORDERS_CHECK_NONE, [this] { m_grid.CheckAll(false); }, kCheckNoneKey);
    AddButton(
        IDC_PRE_ORDERS_MARGIN, [this] { OnEstimate(); }, kMarginKey);
    AddRadio(
        IDC_PRE_ORDERS_DETAIL, [this] { SetGrouped(false); }, true);
    AddRadio(IDC_PRE_ORDERS_GROUPED, [this] { SetGrouped(true); });
    SetButtonRow({IDC_PRE_ORDERS_QUERY, IDC_PRE_ORDERS_SEND, IDC_PRE_ORDERS_MODIFY, IDC_PRE_ORDERS_DELETE,
                  IDC_PRE_ORDERS_UP, IDC_PRE_ORDERS_DOWN, IDC_PRE_ORDERS_CHECK_ALL, IDC_PRE_ORDERS_CHECK_NONE,
                  IDC_PRE_ORDERS_MARGIN, kRowGap, IDC_PRE_ORDERS_DETAIL, IDC_PRE_ORDERS_GROUPED});
    InitGrid();
}

void CQueryPreOrderDlg::InitGrid() {
    CreateGrid(m_grid, IDC_PRE_ORDERS_GRID, "QueryPreOrder", "右键：设置列表。");
    m_grid.SetShowsFees(QueryAvailableMenuItem(MenuItem::Fees));
    m_grid.SetDoubleClickAction([this](int row) {
        if (!m_grid.IsGrouped()) CSendPreOrderDlg({m_grid.ItemAt(row)}, this).Ask();
    });
}

void CQueryPreOrderDlg::Query() {
    if (std::string error; !QueryPreOrders(ReplyTo(ReplyKind::PreOrders), error)) MessageBox(error, "");
}

bool CQueryPreOrderDlg::PreTranslateMessage(MSG& message) {
    if (CQueryPage::PreTranslateMessage(message)) return true;
    if (message.message != WM_KEYDOWN || message.wParam != VK_SPACE || !m_grid.HasFocus()) return false;
    m_grid.ToggleCheck(m_grid.GetCursorRow());
    return true;
}

bool CQueryPreOrderDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_grid.AsEvent(header, GridEvent::CursorMoved)) return CQueryPage::OnNotify(header, result);
    UpdateMoveButtons();
    return true;
}

void CQueryPreOrderDlg::SetGrouped(bool grouped) {
    m_grid.SetGrouped(grouped);
    for (const int id : {IDC_PRE_ORDERS_SEND, IDC_PRE_ORDERS_MODIFY, IDC_PRE_ORDERS_DELETE, IDC_PRE_ORDERS_UP,
                         IDC_PRE_ORDERS_DOWN, IDC_PRE_ORDERS_CHECK_ALL, IDC_PRE_ORDERS_CHECK_NONE}) {
        GetDlgItem(id).EnableWindow(!grouped);
    }
}

void CQueryPreOrderDlg::UpdateMoveButtons() {
    const int row = m_grid.GetCursorRow(), rows = m_grid.GetRowCount();
    const bool movable = row >= 0 && rows > 1;
    GetDlgItem(IDC_PRE_ORDERS_UP).EnableWindow(movable && row > 0);
    GetDlgItem(IDC_PRE_ORDERS_DOWN).EnableWindow(movable && row + 1 < rows);
}

std::vector<PreOrderItem> CQueryPreOrderDlg::CheckedItems(std::string_view refusal) const {
    std::vector<PreOrderItem> items;
    if (m_grid.IsGrouped()) return items;
    for (const int row : m_grid.ChosenRows()) items.push_back(m_grid.ItemAt(row));
    if (items.empty()) ShowVXMessageBox("提示", refusal);
    return items;
}

void CQueryPreOrderDlg::OnSend() {
    std::vector<PreOrderItem> items = CheckedItems(kCheckSomeFirst);
    if (!items.empty()) CSendPreOrderDlg(std::move(items), this).Run();
}

void CQueryPreOrderDlg::OnModify() {
    const std::vector<PreOrderItem> items = CheckedItems("请选中一条预埋单!");
    if (items.size() == 1) CModifyPreOrderDlg(items.front(), this).DoModal();
    if (items.size() > 1) ShowVXMessageBox("提示", "一次只能修改一条预埋单");
}

void CQueryPreOrderDlg::OnDelete() {
    std::vector<std::string> numbers;
    for (const PreOrderItem& item : CheckedItems(kCheckSomeFirst)) numbers.push_back(item.number);
    if (numbers.empty() || ShowVXMessageBox("删除预埋单", "确定删除选中的预埋单?", MB_YESNO) != IDYES) return;
    std::string error;
    if (!DeletePreOrders(ReplyTo(ReplyKind::DeletePreOrders), numbers, error)) SetHintText(HintType::Error, error);
}

void CQueryPreOrderDlg::OnMove(int step) {
    if (m_grid.GetCursorRow() < 0) {
        ShowVXMessageBox("提示", "请选择要移动的预埋单");
        return;
    }
    m_grid.SetFocus();  // the button is disabled once the row has reached the end
    m_grid.MoveCursorRow(step);
}

void CQueryPreOrderDlg::OnEstimate() {
    if (m_grid.IsGrouped() || !CheckedItems("请选择要查询的一条或多条预埋单").empty()) {
        CPreOrderMarginDlg(m_grid, this).DoModal();
    }
}
