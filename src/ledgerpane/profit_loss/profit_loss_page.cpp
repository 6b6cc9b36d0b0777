/*
 * Runs the page that queries, changes and deletes profit/loss orders. A query marks the grid for
 * refilling, sends the request and lets the routed reply fill it; table changes then reach the
 * grid, the stop order requests and the stop settings dialog if it is open. Changing an order
 * splits by what it guards, either handing a record to the order window or opening the dialog. The
 * page owns the stop order requests, and the dialog borrows them while it is open.
 */
#include "ledgerpane/profit_loss/profit_loss_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/profit_loss_cells.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"
#include "ledgerpane/profit_loss/stop_setting_dialog.h"
#include "requests/reply.h"
#include "requests/request.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "winkit/app.h"

namespace {

constexpr char kQueryProfitLossCommand[] = "_YSOrder";

constexpr Shortcut kQueryKey{11001, "查询(%s)"};
constexpr Shortcut kModifyKey{11002, "修改(%s)"};
constexpr Shortcut kDeleteKey{11003, "删除(%s)"};

}  // namespace

CQueryProfitLossDlg::CQueryProfitLossDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::ProfitLossOrders) {
    QueryToCheck(ListsToCheck::ProfitLoss);
    OnBusCommand(kQueryProfitLossCommand, [this] { Query(); });
    Watch(TableWatch::ProfitLossOrders, [this](const TableEvent& event) {
        m_grid.OnTableChange(event);
        m_stopOrders.OnTableChange(event);
        // The dialog has no watch of its own here: it hears of table changes through this page,
        // and only while the pointer is set.
        if (m_stopSettings) m_stopSettings->OnTableChange(event);
    });
    m_stopOrders.onCheckChange = [this] {
        if (m_stopSettings) m_stopSettings->UpdateButtons();
    };
    Routes().OnReply(ReplyKind::ProfitLossOrders,
                     [this](RequestRecord& record) { m_grid.ReadQueryReply(ReceiveQueryProfitLossOrders, record); });
    Routes().OnReply(ReplyKind::DeleteProfitLossOrder, [this](RequestRecord& record) { OnDeleteReply(record); });
    // Replies to stop orders sent from the dialog are routed by the page, so they are still
    // handled after the dialog has closed.
    m_stopOrders.AddRoutes(Routes());
}

void CQueryProfitLossDlg::InitPage() {
    AddButton(
        IDC_PROFIT_LOSSES_QUERY, [this] { Query(); }, kQueryKey);
    AddButton(
        IDC_PROFIT_LOSSES_MODIFY, [this] { OnModify(); }, kModifyKey);
    AddButton(
        IDC_PROFIT_LOSSES_DELETE, [this] { OnDelete(); }, kDeleteKey);
    SetButtonRow({IDC_PROFIT_LOSSES_QUERY, IDC_PROFIT_LOSSES_MODIFY, IDC_PROFIT_LOSSES_DELETE});
    CreateGrid(m_grid, IDC_PROFIT_LOSSES_GRID, "QueryYS", "右键：设置列表。");
}

// BeginRefill comes before the request and must be undone by AbandonRefill when the request cannot
// be sent, since no reply will then arrive to finish the refill. Without a window handle nothing
// is sent.
void CQueryProfitLossDlg::Query() {
    if (!Handle()) return;
    m_grid.BeginRefill();
    std::string error;
    if (QueryProfitLossOrders(ReplyTo(ReplyKind::ProfitLossOrders), error)) return;
    m_grid.AbandonRefill();
    AppMessageBox(error);
}

// Only an order that is still waiting can be changed; no selection and an order past that state
// get the same message.
void CQueryProfitLossDlg::OnModify() {
    const RowChain profitLoss = m_grid.RecordAt(m_grid.GetCursorRow());
    if (profitLoss && IsProfitLossWaiting(*profitLoss)) return Modify((*profitLoss)[ProfitLossCell::Number]);
    AppMessageBox("请选中有效的记录!");
}

void CQueryProfitLossDlg::Modify(std::string_view number) {
    // Read afresh by number, so the change starts from the table's record and not from the texts
    // in the grid. An order that the table does not hold is passed over silently.
    const RowChain profitLoss = GetTableRecord(kProfitLossOrderTable, {{ProfitLossCell::Number, number}});
    if (!profitLoss) return;
    if ((*profitLoss)[ProfitLossCell::OpenOrderNumber] == kNoOpeningOrder) return OpenStopSettings(*profitLoss);
    WinLossModifyRecord record = WinLossModifyRecordOf(*profitLoss);
    SendBus(kStopguard, "_ModifyYSOrder", {&record});
}

void CQueryProfitLossDlg::OpenStopSettings(const RowBlock& profitLoss) {
    // There is one pointer for the open dialog, so a second call while it is set is ignored.
    if (m_stopSettings) return;
    Query();
    CStopSettingDlg dialog(GuardedTermsOf(profitLoss), StopOrder::Of(profitLoss), m_stopOrders, this);
    // The dialog lives on this stack frame. The pointer is set just for the modal loop, during
    // which table events and check changes are forwarded through it, and must be cleared before
    // the dialog is destroyed.
    m_stopSettings = &dialog;
    dialog.DoModal();
    m_stopSettings = nullptr;
}

void CQueryProfitLossDlg::OnDelete() {
    const RowChain row = m_grid.RecordAt(m_grid.GetCursorRow());
    if (!row) {
        AppMessageBox("请选中一条记录");
        return;
    }
    const RowBlock& profitLoss = *row;
    // An order already deleted is ignored without a message; one in another state is sent to the
    // server, which decides.
    if (profitLoss[ProfitLossCell::State] == ProfitLossState::kDeleted) return;
    std::string error;
    if (!DeleteProfitLossOrder(ReplyTo(ReplyKind::DeleteProfitLossOrder), profitLoss[ProfitLossCell::Number],
                               profitLoss[ProfitLossCell::OpenOrderNumber], error)) {
        AppMessageBox(error);
    }
}

// Three outcomes: unknown queries the lists again and tells the trader to compare, refused shows
// the reason, and sent gives the hint and refreshes the grid.
void CQueryProfitLossDlg::OnDeleteReply(RequestRecord& record) {
    std::string error;
    const SendResult<std::string> deleted = ReceiveDeleteProfitLossOrder(record, error);
    if (deleted.IsUnknown()) {
        // The query that follows shows whether the order is gone.
        const std::string told = Format("删除盈损单%s：%s%s", SentField(record, kFirstItemField), error,
                                        QueryListsToCheck(ListsToCheck::ProfitLoss));
        SetHintText(HintType::CancelResult, told);
        AppMessageBox(told, kSuccessBox);
        return;
    }
    if (!deleted.IsSent()) {
        AppMessageBox(error);
        return;
    }
    SetHintText(HintType::CancelResult, "删除盈损单成功!盈损单号：" + deleted.value);
    Query();
}
