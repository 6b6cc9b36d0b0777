/*
 * Runs the window of a summary from the query to the grid. Query drops the kept records and names
 * ReceiveComData as the place for the reply; from there the reply goes through OnQueryReply to
 * KeepRecords and BuildView. A change in a combo box goes straight to BuildView, which works on
 * the kept records. The derived class sends the query, keeps the records and shows them, while the
 * description supplies control ids, reply kind and texts.
 */
#include "services/tally/tally_dialog.h"

#include <set>

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "requests/reply.h"

namespace {

constexpr CRect kGridMargins(5, 104, 5, 2);
constexpr int kHeadingWeight = 2000;

std::string Chosen(const CxComboBox& list) {
    return list.GetItemText(list.GetCurSel());
}

}  // namespace

int CTallyDlg::ReceiveComData(const BusCall& call) {
    RequestRecord* const record = call.Pointer<RequestRecord>(0);
    std::string error;
    // OnQueryReply runs only for a record that is there and of this window's kind. The result 1
    // therefore stands for an ignored reply as well as for one that was shown.
    if (!record || record->replyKind != m_description.replyKind || OnQueryReply(*record, error)) return 1;
    ShowVXMessageBox("错误", error);
    return call.Fail(error);
}

bool CTallyDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(m_description.varietyId, m_variety);
    BindControl(m_description.contractId, m_contract);
    BindControl(m_description.buySellId, m_buySell);
    BindControl(m_description.openCloseId, m_openClose);
    BindControl(m_description.viewId, m_view);
    BindControl(m_description.queryId, m_query);
    BindHeading(m_description.headingId, m_description.backId, kHeadingWeight);
    FillFilterLists();
    m_grid.Create({}, this, m_description.gridId, m_description.gridName);
    FillWith(m_grid, kGridMargins);
    return true;
}

void CTallyDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    FillWith(m_grid, kGridMargins);
}

bool CTallyDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (control && control == m_query.Handle() && code == BN_CLICKED) {
        Query();
    } else if (code == CBN_SELCHANGE && dynamic_cast<CxComboBox*>(FromHandle(control))) {
        // This comes before BuildView because it refills the contract list, whose selection
        // BuildView reads as a filter.
        if (control == m_variety.Handle()) OnVarietyChange();
        BuildView();
    } else {
        return CxHeadedDialog::OnCommand(id, code, control);
    }
    return true;
}

void CTallyDlg::FillList(CxComboBox& list, std::initializer_list<std::string_view> entries) {
    list.ResetContent();
    for (const std::string_view entry : entries) list.AddString(entry);
    list.SetCurSel(0);
}

void CTallyDlg::FillFilterLists() {
    std::set<std::string> varieties;
    // The set drops repeats and sorts: contracts of the varieties rb, cu and rb give the entries
    // cu and rb, after the one for all.
    for (const RowBlock& contract : GetContractInfo()) varieties.emplace(contract[ContractCell::VarietyCode]);
    FillList(m_variety, {kAll});
    for (const std::string& variety : varieties) m_variety.AddString(variety);
    // The variety has just been set to the entry for all, so this call lists every contract.
    OnVarietyChange();
    FillList(m_buySell, {kAll, "买入", "卖出"});
    FillList(m_openClose, {kAll, "开仓", "平仓", "平今"});
}

// The chosen contract stays only when the variety is its own.
void CTallyDlg::OnVarietyChange() {
    const std::string variety = Chosen(m_variety);
    // Must be read before FillList empties the list and selects its first entry.
    const std::string previous = Chosen(m_contract);
    FillList(m_contract, {kAll});
    for (const RowBlock& contract : GetContractInfo()) {
        if (variety != kAll && contract[ContractCell::VarietyCode] != variety) continue;
        const int entry = m_contract.AddString(contract[ContractCell::Code]);
        if (variety != kAll && contract[ContractCell::Code] == previous) m_contract.SetCurSel(entry);
    }
}

void CTallyDlg::Query() {
    SetHintText(HintType::Progress, m_description.queryingHint);
    // Dropping the old records at once keeps a filter change during the wait, or after a failed
    // reply, from showing them again. The grid itself keeps its rows until the next BuildView.
    KeepRecords({});
    SendQuery({m_description.busName, kReceiveComData, m_description.replyKind});
}

// A refusal is told here and once more by ReceiveComData, as for every reply that fails.
bool CTallyDlg::OnQueryReply(RequestRecord& record, std::string& error) {
    if (!CheckReply(record, error)) {
        ShowVXMessageBox("错误", error);
        return false;
    }
    const std::optional<RowChain> rows =
        ReadListRows(record, ListLayout(m_description.cellCount), error, m_description.faultOfRow);
    // No value means that the list could not be read; a query without hits gives a value that
    // holds an empty chain, and goes on.
    if (!rows) return false;
    KeepRecords(*rows);
    if (!*rows) SetHintText(HintType::Progress, "没有查询结果！");
    BuildView();
    SetHintText(HintType::Progress, m_description.finishedHint);
    return true;
}

void CTallyDlg::BuildView() {
    m_grid.DeleteAllRows();
    // The order must be that of the fields of TallyFilter. All four are strings, so a swap would
    // still compile and filter by the wrong column.
    ShowRecords({Chosen(m_variety), Chosen(m_contract), Chosen(m_buySell), Chosen(m_openClose)});
}

void CTallyDlg::AppendRow(std::initializer_list<std::string_view> texts) {
    const int row = m_grid.AppendRow();
    int key = 0;
    for (const std::string_view text : texts) m_grid.SetCellText(row, key++, text);
}

void CTallyDlg::SortDetails(GridKey orderNumber) {
    m_grid.SetSortDirection(SortDirection::Descending);
    m_grid.SortAscending(m_grid.GetColumnIndex(orderNumber));
}
