/*
 * Hosts the transfer page and the records page as two tabs, and loads their data when the window
 * is first shown. Showing it fetches the bank accounts into the global table, from which the
 * transfer page then fills its grid, and starts the records query. Replies that arrive later come
 * in through OnReply, which sends each to the page it concerns.
 */
#include "services/bankbridge/bank_transfer_sheet.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/tables/global_table_set.h"
#include "resources/bankbridge_ids.h"
#include "winkit/app.h"

namespace {

constexpr CRect kTabMargins(2, 40, 0, 0);

// True only when the query was answered and its rows were also taken into the table; either
// failure leaves its reason in `error`.
bool FetchBankAccounts(std::string& error) {
    WriteErrorLog(LogType::Operation, "查询银行帐号。");
    const OwnedRequest record = QueryBankAccounts(error);
    return record && ReceiveTableQuery(kBankAccountTable, kFirstListField, kBankAccountCellCount, *record, error);
}

}  // namespace

bool CBankTransferSheet::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_BANK_TABS, m_tabs);
    BindHeading(IDC_BANK_HEADING, IDC_BANK_BACK);
    // The pages are created as children of the tab control before they are inserted, so their
    // controls exist by the time data is put into them.
    m_transferPage.Create(IDD_BANK_TRANSFER, &m_tabs);
    m_recordsPage.Create(IDD_TRANSFER_QUERY, &m_tabs);
    m_tabs.InsertPage(0, "&1银期转账", &m_transferPage);
    m_tabs.InsertPage(1, "&2查询银期转账", &m_recordsPage);
    m_tabs.SelectPage(0);
    FillWith(m_tabs, kTabMargins);
    return true;
}

void CBankTransferSheet::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    FillWith(m_tabs, kTabMargins);
}

bool CBankTransferSheet::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_BANK_TABS || header.code != TCN_SELCHANGE) return CxDialog::OnNotify(header, result);
    m_tabs.SelectPage(m_tabs.GetCurSel());
    return true;
}

void CBankTransferSheet::OnWindowShow() {
    // Without the flags nothing remembers an earlier fetch, so each showing of the window queries
    // again.
    QueryOnceFlags* const fetched = GetQueryOnceFlags();
    if (fetched && fetched->bankAccounts) return;

    std::string error;
    if (!FetchBankAccounts(error)) {
        ShowVXMessageBox("错误", error);
        return;
    }
    // Set only after success: a failed fetch is tried again the next time the window is shown.
    if (fetched) fetched->bankAccounts = true;
    // The order matters: OnBankSelected puts the cursor on the first row, which must be in the
    // grid by then.
    m_transferPage.FillBankList();
    m_transferPage.OnBankSelected();
    m_recordsPage.Query();
}

bool CBankTransferSheet::IsPageKey(UINT message, UINT key) {
    // WM_SYSKEYDOWN means that Alt is held. The virtual key codes of digits and letters equal the
    // characters '0' to '9' and 'A' to 'Z', so plain comparisons do; Alt+0 is left out.
    return message == WM_SYSKEYDOWN && ((key >= '1' && key <= '9') || (key >= 'A' && key <= 'Z'));
}

bool CBankTransferSheet::SelectPageByKey(UINT message, UINT key) {
    constexpr int kDigitPages = 9;
    if (!IsPageKey(message, key)) return false;
    // Alt+1 gives page 0, Alt+9 page 8, and the letters carry on from there: Alt+A gives page 9.
    m_tabs.SelectPage(key <= '9' ? key - '1' : key - 'A' + kDigitPages);
    return true;
}

// True only when a reply was read and passed on. A reply that cannot be used shows its error and
// gives false; a kind that is not listed gives false without a message.
bool CBankTransferSheet::OnReply(RequestRecord& record) {
    std::string error;
    switch (static_cast<BankReply>(record.replyKind)) {
        case BankReply::Transfer:
            if (const RowChain result = ReceiveBankFuturesTransfer(record, error).value) {
                OnTransferReply(*result);
                return true;
            }
            break;
        case BankReply::Records:
            if (const std::optional<RowChain> records = ReceiveQueryBankFuturesTransfers(record, error)) {
                m_recordsPage.OnRecordsReply(*records);
                return true;
            }
            break;
        default: return false;
    }
    AppMessageBox(error);
    return false;
}

void CBankTransferSheet::OnTransferReply(const RowBlock& result) {
    SetHintText(HintType::Warning, result[TransferResultCell::Message]);
    // The server's message has been shown by now; a result without a valid status changes neither
    // page.
    if (!IsValidBankStatus(result[TransferResultCell::Status])) return;
    const std::string_view kind = result[TransferResultCell::Kind];
    // For a balance query the amount cell carries the balance, so it goes to the transfer page and
    // is not listed as a movement of money.
    if (kind == TransferKindCode(TransferKind::BalanceQuery)) {
        m_transferPage.ShowBankBalance(result[TransferResultCell::Amount]);
    } else if (kind == TransferKindCode(TransferKind::Deposit) || kind == TransferKindCode(TransferKind::Withdrawal)) {
        m_recordsPage.AddReported(result);
    }
}
