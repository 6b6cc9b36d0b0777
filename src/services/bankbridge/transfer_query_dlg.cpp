#include "services/bankbridge/transfer_query_dlg.h"

#include <utility>

#include "bus/calls/communication_calls.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/codes/code_texts.h"
#include "resources/bankbridge_ids.h"
#include "services/bankbridge/transfer_rules.h"

namespace {

enum class Key {
    SerialNumber,
    BankName,
    BankCode,
    BankAccount,
    Currency,
    Date,
    BankSerialNumber,
    Kind,
    Amount,
    Message,
    Time,
};

// The entries of the currency filter; the empty code asks for all.
constexpr std::string_view kCurrencies[] = {"", Currency::kRenminbi, Currency::kUsDollar};

}  // namespace

bool CTransferQueryDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_RECORDS_CURRENCY_LABEL, m_currencyLabel);
    BindControl(IDC_RECORDS_CURRENCY, m_currency);
    BindControl(IDC_RECORDS_QUERY, m_query);
    for (const std::string_view code : kCurrencies) m_currency.AddString(code.empty() ? "全部" : GetCurrencyName(code));
    m_currency.SetCurSel(0);
    m_grid.Create(GridArea(), this, IDC_RECORDS_GRID, "QueryBankbridge");
    m_grid.CreateHoverTip(kBankGridTip);
    return true;
}

CRect CTransferQueryDlg::GridArea() const {
    return GetClientRect().Deflated(4, 30, 10, 2);
}

void CTransferQueryDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    m_grid.MoveWindow(GridArea());
}

bool CTransferQueryDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id != IDC_RECORDS_QUERY || code != BN_CLICKED) return CxDialog::OnCommand(id, code, control);
    Query();
    return true;
}

void CTransferQueryDlg::Query() {
    const ReplyTarget target{kBankbridge, kReceiveComData, static_cast<std::uint16_t>(BankReply::Records)};
    std::string error;
    if (!QueryBankFuturesTransfers(target, kCurrencies[std::max(m_currency.GetCurSel(), 0)], error)) {
        ShowVXMessageBox("错误", error);
    }
    SetHintText(HintType::Progress, "正在查询转账流水...");
}

// Records and results tell the same things in different cells.
template <class Cell>
int CTransferQueryDlg::AppendTransfer(const RowBlock& transfer) {
    const int row = m_grid.AppendRow();
    m_grid.SetCellText(row, Key::SerialNumber, transfer[Cell::SerialNumber]);
    m_grid.SetCellText(row, Key::BankName, transfer[Cell::BankName]);
    m_grid.SetCellText(row, Key::BankCode, transfer[Cell::BankCode]);
    m_grid.SetCellText(row, Key::BankAccount, MaskAccount(transfer[Cell::BankAccount]));
    m_grid.SetCellText(row, Key::Currency, GetCurrencyName(transfer[Cell::Currency]));
    m_grid.SetCellText(row, Key::Date, transfer[Cell::Date]);
    m_grid.SetCellText(row, Key::Kind, transfer[Cell::Kind]);
    m_grid.SetCellText(row, Key::Amount, transfer[Cell::Amount]);
    m_grid.SetCellText(row, Key::Message, transfer[Cell::Message]);
    m_grid.SetCellText(row, Key::Time, transfer[Cell::Time]);
    return row;
}

void CTransferQueryDlg::OnRecordsReply(const RowChain& records) {
    m_grid.DeleteAllRows();
    if (!records) SetHintText(HintType::Progress, "没有查询结果！");
    for (const RowBlock& record : records) {
        if (!IsValidBankStatus(record[TransferRecordCell::Status])) continue;
        const int row = AppendTransfer<TransferRecordCell>(record);
        m_grid.SetCellText(row, Key::BankSerialNumber, record[TransferRecordCell::BankSerialNumber]);
    }
    m_grid.SortOnSortColumn();
    SetHintText(HintType::Progress, "查询转账流水完毕！");
    if (std::exchange(m_awaitsCheck, false) && onChecked) onChecked();
}

std::string_view CTransferQueryDlg::QueryToCheck() {
    m_awaitsCheck = true;
    if (!IsConnectionUp(kTradeConnection)) return "连接恢复后请查询转账流水。";
    Query();
    return "已重新查询转账流水，请查看。";
}

void CTransferQueryDlg::AddSubmitted(const RowBlock& result) {
    AddReported(result);
    m_grid.SortOnSortColumn();
}

void CTransferQueryDlg::AddReported(const RowBlock& result) {
    AppendTransfer<TransferResultCell>(result);
}
