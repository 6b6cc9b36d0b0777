/*
 * Runs the condition order page: it queries the orders, shows them in a filtered list and sends
 * changes for the chosen row. Table events go to the list, while replies to requests come in
 * through the routes set up in the constructor. Delete and Switch identify an order by the number
 * in its grid cell and return once the request is sent, so the outcome arrives later in
 * OnChangeReply. Modify sends no such request but hands a filled record over the bus.
 */
#include "ledgerpane/conditions/condition_page.h"

#include "ledgerpane/conditions/condition_row.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/profit_loss/profit_loss_page.h"
#include "ledgerpane/related/related_page.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{10001, "查询(%s)"};
constexpr Shortcut kModifyKey{10002, "修改(%s)"};
constexpr Shortcut kDeleteKey{10003, "删除(%s)"};
constexpr Shortcut kPauseKey{10004, "暂停(%s)"};
constexpr Shortcut kActivateKey{10005, "激活(%s)"};

// Menu item ids start at 1, since a Windows popup menu that returns its choice gives 0 for none.
enum : UINT { kDeleteItem = 1, kPauseItem, kActivateItem, kModifyItem };

// The readers store the change and give the hint.
template <auto reader>
void OnChangeReply(RequestRecord& record) {
    std::string error;
    const auto reply = reader(record, error);
    // Settled at compile time for each reader: a reply type with IsUnknown can also say that the
    // outcome is not known, while other types are simply tested as true or false.
    if constexpr (requires { reply.IsUnknown(); }) {
        if (reply.IsUnknown()) {
            // The outcome is open here, so the message also names the lists to check. The return
            // keeps a second box from following.
            AppMessageBox(error + QueryListsToCheck(ListsToCheck::Conditions), kSuccessBox);
            return;
        }
        if (!reply.IsSent()) AppMessageBox(error);
    } else {
        if (!reply) AppMessageBox(error);
    }
}

}  // namespace

CQueryConditionDlg::CQueryConditionDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::ConditionOrders) {
    QueryToCheck(ListsToCheck::Conditions);
    Watch(TableWatch::ConditionOrders, [this](const TableEvent& event) { m_grid.OnTableChange(event); });
    // Only the remembered set of numbers is dropped here; the list reads it anew when it next
    // needs it.
    Watch(TableWatch::ProfitLossOrders, [this](const TableEvent&) { m_grid.OnProfitLossChange(); });
    Routes().OnReply(ReplyKind::ConditionOrders, [this](RequestRecord& record) {
        // The list takes in the reply first, so the related page is told only after the condition
        // orders have been read.
        m_grid.ReadQueryReply(ReceiveQueryConditionOrders, record);
        MainWindow().GetPage<CQueryRelatedDlg>().OnConditionReply();
    });
    Routes().OnReply(ReplyKind::DeleteConditionOrder, OnChangeReply<ReceiveDropConditionOrder>);
    Routes().OnReply(ReplyKind::SetConditionOrderState, OnChangeReply<ReceiveSetConditionOrderState>);
    // Both kinds of state reply are read by the same reader.
    Routes().OnReply(ReplyKind::ActivateConditionOrder, OnChangeReply<ReceiveSetConditionOrderState>);
}

void CQueryConditionDlg::InitPage() {
    CreateGrid(m_grid, IDC_CONDITIONS_GRID, "QueryTJ", "右键：设置列表，删除，暂停，激活，修改。");
    AddButton(
        IDC_CONDITIONS_QUERY, [this] { Query(); }, kQueryKey);
    AddRowAction("删除", kDeleteItem, IDC_CONDITIONS_DELETE, kDeleteKey, [this](int row) { Delete(row); });
    AddRowAction("暂停", kPauseItem, IDC_CONDITIONS_PAUSE, kPauseKey,
                 [this](int row) { Switch(row, ConditionSwitch::Pause); });
    AddRowAction("激活", kActivateItem, IDC_CONDITIONS_ACTIVATE, kActivateKey,
                 [this](int row) { Switch(row, ConditionSwitch::Activate); });
    AddRowAction("修改", kModifyItem, IDC_CONDITIONS_MODIFY, kModifyKey, [this](int row) { Modify(row); });
    // The check boxes only change the filter of the list and send no query.
    AddCheckBox(IDC_CONDITIONS_SHOW_FINISHED, [this] { RebuildView(); });
    AddCheckBox(IDC_CONDITIONS_HIDE_PROFIT_LOSS, [this] { RebuildView(); });
    SetButtonRow({IDC_CONDITIONS_QUERY, IDC_CONDITIONS_MODIFY, IDC_CONDITIONS_DELETE, IDC_CONDITIONS_PAUSE,
                  IDC_CONDITIONS_ACTIVATE, kRowGap, IDC_CONDITIONS_SHOW_FINISHED, IDC_CONDITIONS_HIDE_PROFIT_LOSS});
}

void CQueryConditionDlg::AddRowAction(std::string_view menuText, UINT item, int buttonId, Shortcut shortcut,
                                      PageGrid::RowAction action) {
    m_grid.AddMenuAction(menuText, item, action);
    // The menu passes the row it was opened on, but a button or shortcut has none and takes the
    // cursor row. A negative row means no cursor, and the action is not run. The action is copied
    // into the lambda because it has to outlive this call.
    const auto onCursorRow = [this, action] {
        if (const int row = m_grid.GetCursorRow(); row >= 0) action(row);
    };
    AddButton(buttonId, onCursorRow, shortcut);
}

void CQueryConditionDlg::Query() {
    // The profit/loss page is asked only if the user is granted it. Its query goes first, as the
    // filter for hidden orders depends on its table.
    if (IsPageGranted(PageKind::ProfitLossOrders)) MainWindow().GetPage<CQueryProfitLossDlg>().Query();
    m_grid.BeginRefill();
    std::string error;
    if (QueryConditionOrders(ReplyTo(ReplyKind::ConditionOrders), error)) return;
    // Without a request no reply will come to end the refill, so it is given up here.
    m_grid.AbandonRefill();
    AppMessageBox(error);
}

void CQueryConditionDlg::RebuildView() {
    m_grid.SetFilter({.showFinished = IsDlgButtonChecked(IDC_CONDITIONS_SHOW_FINISHED),
                      .hideProfitLoss = IsDlgButtonChecked(IDC_CONDITIONS_HIDE_PROFIT_LOSS)});
}

void CQueryConditionDlg::Delete(int row) {
    const std::string number = m_grid.GetCellText(row, ConditionKey::Number);
    std::string error;
    if (!DropConditionOrder(ReplyTo(ReplyKind::DeleteConditionOrder), number, error)) AppMessageBox(error);
}

void CQueryConditionDlg::Switch(int row, ConditionSwitch change) {
    const std::string number = m_grid.GetCellText(row, ConditionKey::Number);
    std::string error;
    // Pausing and activating share this one request and differ only in the change passed along.
    if (!SetConditionOrderState(ReplyTo(ReplyKind::SetConditionOrderState), number, change, error)) {
        AppMessageBox(error);
    }
}

void CQueryConditionDlg::Modify(int row) {
    const RowChain condition = m_grid.RecordAt(row);
    // The record behind the row may be gone from the table, and there is then nothing to modify.
    if (!condition) return;
    // Only active and paused orders pass; one that has triggered, been handed over or been deleted
    // is refused.
    if (!IsConditionWaiting(*condition)) {
        AppMessageBox("条件单当前状态不能修改！");
        return;
    }
    ConditionModifyRecord record = ConditionModifyRecordOf(*condition);
    // The record is a local variable, so its address is good only until this method returns.
    SendBus(kStopguard, "_ModifyTermOdd", {&record});
}
