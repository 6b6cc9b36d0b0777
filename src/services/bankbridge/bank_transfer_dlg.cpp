/*
 * Lets the trader choose a bank account in the grid, fill in a transfer and send it. Cursor moves,
 * clicks and sorting all lead to OnAccountClicked, which copies the chosen account into m_shown;
 * the fields, the checks and the request then work from that copy. Submit checks the input, sends
 * it while the button is disabled, and passes the outcome to the records page. After an unknown
 * outcome the button stays disabled until that page reports its check through onChecked.
 */
#include "services/bankbridge/bank_transfer_dlg.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/codes/code_texts.h"
#include "resources/bankbridge_ids.h"
#include "winkit/app.h"

namespace {

enum class AccountKey { Blank, BankCode, BankName, Account, Currency };

struct InfoField {
    int id;
    BankInfoCell cell;
};
// m_infoFields[i] is bound to the control in entry i, so this table needs an entry for each
// element of that array. The same table later says which reply cell fills which control.
constexpr InfoField kInfoFields[] = {
    {IDC_INFO_BANK_NAME, BankInfoCell::BankName},          {IDC_INFO_BALANCE, BankInfoCell::Balance},
    {IDC_INFO_SINGLE_LIMIT, BankInfoCell::SingleLimit},    {IDC_INFO_DAILY_LIMIT, BankInfoCell::DailyLimit},
    {IDC_INFO_COUNT_LIMIT, BankInfoCell::DailyCountLimit}, {IDC_INFO_COUNT_TODAY, BankInfoCell::CountToday}};

constexpr CSize kGridSize(343, 99);
constexpr int kAmountDecimals = 2;

}  // namespace

bool CBankTransferDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_BANK_CODE, m_bankCode);
    BindControl(IDC_BANK_NAME, m_bankName);
    BindControl(IDC_BANK_ACCOUNT, m_account);
    BindControl(IDC_BANK_CURRENCY, m_currency);
    BindControl(IDC_TRANSFER_KIND, m_kind);
    BindControl(IDC_TRANSFER_AMOUNT, m_amount);
    BindControl(IDC_TRANSFER_SUBMIT, m_submit);
    BindControl(IDC_INFO_GROUP, m_infoGroup);
    BindControl(IDC_INFO_HOURS, m_hours);
    BindControl(IDC_INFO_QUERY, m_queryInfo);
    for (std::size_t i = 0; i < m_infoFields.size(); ++i) BindControl(kInfoFields[i].id, m_infoFields[i]);
    m_fundPassword.Bind(*this, IDC_FUND_PASSWORD, IDC_FUND_PASSWORD_KEYBOARD, IDB_TRANSFER_KEYBOARD);
    m_bankPassword.Bind(*this, IDC_BANK_PASSWORD, IDC_BANK_PASSWORD_KEYBOARD, IDB_TRANSFER_KEYBOARD);
    m_labels.BindUnbound(*this);

    // The position in this list is the TransferKind value, since SelectedKind casts the selected
    // index. Reordering the texts would send a different kind of transfer from the one shown.
    for (const char* kind : {"银转期(入金)", "期转银(出金)", "查询银行余额"}) m_kind.AddString(kind);
    m_kind.SetCurSel(0);
    m_amount.SetDecimals(kAmountDecimals);
    m_grid.Create(GridArea(), this, IDC_BANK_ACCOUNTS, "QueryBankAccount");
    m_grid.CreateHoverTip(kBankGridTip);
    // No account is listed yet, so this blanks the fields and disables both passwords until one is
    // chosen.
    OnAccountClicked();
    return true;
}

// Derived from two other controls and not stored, so that OnSize can place the grid again from
// where they are now.
CRect CBankTransferDlg::GridArea() const {
    const CPoint corner(GetDlgItem(IDC_TRANSFER_GROUP).GetRectInParent().left + 14,
                        GetDlgItem(IDC_BANK_ACCOUNTS_LABEL).GetRectInParent().bottom + 3);
    return {corner, kGridSize};
}

void CBankTransferDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    m_grid.MoveWindow(GridArea());
}

bool CBankTransferDlg::PreTranslateMessage(MSG& message) {
    // Tab leaves the grid for the first input field, the kind of transfer. Shift is not looked at,
    // so Shift+Tab does the same.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && m_grid.HasFocus()) {
        m_kind.SetFocus();
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (m_submit.HasFocus()) {
            // A held Enter walks through the fields to this button, and must not go on to move the money.
            if (!(HIWORD(message.lParam) & KF_REPEAT)) Submit();
            return true;
        }
        if (m_kind.HasFocus()) m_kind.SendMessage(WM_KEYDOWN, VK_RETURN);  // closes its list
        // Outside the button, Enter is rewritten as Tab and handed on, so that it moves to the
        // next field.
        message.wParam = VK_TAB;
    }
    return CDialog::PreTranslateMessage(message);
}

bool CBankTransferDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (m_fundPassword.OnCommand(code, control) || m_bankPassword.OnCommand(code, control)) return true;
    if (id == IDC_BANK_ACCOUNTS && code == kGridClicked) {
        OnAccountClicked();
    } else if (id == IDC_TRANSFER_KIND && code == CBN_SELCHANGE) {
        OnKindSelChange();
    } else if (id == IDC_TRANSFER_SUBMIT && code == BN_CLICKED) {
        Submit();
    } else if (id == IDC_INFO_QUERY && code == BN_CLICKED) {
        OnBankSelected();
    } else {
        return CxDialog::OnCommand(id, code, control);
    }
    return true;
}

bool CBankTransferDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_grid.AsEvent(header, GridEvent::CursorMoved) && !m_grid.AsEvent(header, GridEvent::SortedByHeader)) {
        return CxDialog::OnNotify(header, result);
    }
    OnAccountClicked();
    return true;
}

void CBankTransferDlg::FillBankList() {
    m_grid.DeleteAllRows();
    m_accounts.clear();
    // Ends at the first index without a record. Unreadable records are skipped, so table and list
    // positions can differ: if record 1 is unreadable, record 2 becomes m_accounts[1].
    for (int index = 0; const RowChain row = GetTableRecordWithNo(kBankAccountTable, index); ++index) {
        const std::optional<BankAccountEntry> account = ReadBankAccount(*row);
        if (!account) continue;
        // The size before the push_back below is the index that the account is about to get.
        const int gridRow = m_grid.AppendRow(std::ssize(m_accounts));
        m_accounts.push_back(*account);
        m_grid.SetCellText(gridRow, AccountKey::BankCode, account->bankCode);
        m_grid.SetCellText(gridRow, AccountKey::BankName, account->bankName);
        m_grid.SetCellText(gridRow, AccountKey::Account, MaskAccount(account->account));
        m_grid.SetCellText(gridRow, AccountKey::Currency, account->ListedCurrencyName());
    }
}

// Shows the account under the cursor. What was typed for another one must not go to this one.
void CBankTransferDlg::OnAccountClicked() {
    // The grid may be sorted, so the cursor's row number says nothing about the position in
    // m_accounts; the row's data does. The range check below also covers a grid with no usable
    // row.
    const int index = m_grid.GetRowData(m_grid.GetCursorRow());
    m_shown.reset();
    if (index >= 0 && index < std::ssize(m_accounts)) m_shown = m_accounts[index];

    const BankAccountEntry account = m_shown.value_or(BankAccountEntry());
    m_bankCode.SetWindowText(account.bankCode);
    m_bankName.SetWindowText(account.bankName);
    // Only the masked number is shown, so the full one cannot be read back from this field; Submit
    // takes it from m_shown.
    m_account.SetWindowText(MaskAccount(account.account));
    m_currency.SetWindowText(m_shown ? GetCurrencyName(account.currency) : "");

    m_amount.SetWindowText("");
    m_bankPassword.Clear();
    m_bankPassword.Enable(m_shown && !account.bankPasswordFree);
    // OnKindSelChange returns early when no account is shown, so the fund password has to be
    // disabled before that call.
    m_fundPassword.Enable(false);
    OnKindSelChange();
}

void CBankTransferDlg::OnKindSelChange() {
    if (!m_shown) return;
    const TransferKind kind = SelectedKind();
    // Only a change to or within deposits keeps a typed fund password. The other kinds start with
    // an empty field, even where they need one.
    if (kind != TransferKind::Deposit) m_fundPassword.Clear();
    m_fundPassword.Enable(m_shown->NeedsFundPassword(kind));
    // A balance query moves no money, so an amount left from another kind is wiped before the
    // field is locked.
    if (kind == TransferKind::BalanceQuery) m_amount.SetWindowText("");
    m_amount.EnableWindow(kind != TransferKind::BalanceQuery);
}

WindowRef& CBankTransferDlg::ControlOf(TransferObjection::Field field) {
    switch (field) {
        case TransferObjection::Field::BankPassword: return m_bankPassword.Edit();
        case TransferObjection::Field::FundPassword: return m_fundPassword.Edit();
        case TransferObjection::Field::Amount: return m_amount;
        default: return m_grid;
    }
}

void CBankTransferDlg::Submit() {
    // Enter reaches this without a click, so the button's state is tested here too. It is disabled
    // during a send and while an earlier outcome is unknown.
    if (!m_shown || !m_submit.IsWindowEnabled()) return;
    // Everything typed is copied once, so the values that pass the check are the very ones that
    // are sent.
    const TransferInput input{SelectedKind(), m_fundPassword.Text(), m_bankPassword.Text(), m_amount.GetWindowText()};
    if (const std::optional<TransferObjection> objection = CheckTransfer(input, *m_shown)) {
        ShowVXMessageBox("提示", objection->text);
        ControlOf(objection->field).SetFocus();
        return;
    }

    // Disabled before the synchronous call, so that a click or Enter handled meanwhile cannot
    // start a second transfer.
    m_submit.EnableWindow(false);
    std::string error;
    const SendResult<RowChain> sent = BankFuturesTransferSync(MakeTransfer(input, *m_shown), error);
    if (sent.IsSent()) {
        ShowVXMessageBox("提示", "发送请求已成功。请稍后手动查询结果！");
        // A request can be sent and still come back with a status that is not valid; such a row is
        // not added to the records.
        if (IsValidBankStatus((*sent.value)[TransferResultCell::Status])) m_records.AddSubmitted(*sent.value);
    } else if (sent.IsUnknown()) {
        // As after a sent one, and no second until the records tell whether this one was made.
        error += m_records.QueryToCheck();
        SetHintText(HintType::OrderResult, error);
        ShowVXMessageBox("提示", error);
    } else {
        ShowVXMessageBox("错误", error);  // what was typed stays, to be mended
        return FreeSubmit();
    }
    m_bankPassword.Clear();
    m_fundPassword.Clear();
    m_amount.SetWindowText("");
    FreeSubmit();
}

void CBankTransferDlg::FreeSubmit() {
    // After a sent or failed transfer the button normally comes back at once. After an unknown one
    // AwaitsCheck holds it disabled, and the constructor's onChecked callback enables it later.
    m_submit.EnableWindow(!m_records.AwaitsCheck());
    // The button lost the focus when it was disabled. It does not get it back: one Enter too many would send again.
    m_kind.SetFocus();
}

void CBankTransferDlg::OnBankSelected() {
    // Before the cursor is placed: the first query names no bank.
    const std::string bankCode = m_bankCode.GetWindowText();
    // Placing the cursor is expected to come back through OnNotify as CursorMoved, which fills
    // m_shown; with an empty list it stays empty and the test below stops the query.
    if (m_grid.GetCursorRow() < 0) m_grid.SetCursorRow(0);
    if (!m_shown) {
        AppMessageBox("请在列表中选择银行！", MB_OK);
        return;
    }

    std::string error;
    const RowChain info = QueryBankTransferInfo(bankCode, m_shown->ListedCurrency(), error);
    if (!info) {
        ShowVXMessageBox("错误", error);
        return;
    }
    // Written only after a successful query, so a failed one leaves the previous figures standing.
    for (const InfoField& field : kInfoFields) SetDlgItemText(field.id, (*info)[field.cell]);
    m_hours.SetWindowText(FormatTransferHours(*info));
    m_infoGroup.SetWindowText(Format(" %s相关信息 ", m_shown->ListedCurrencyName()));
}

void CBankTransferDlg::ShowBankBalance(std::string_view balance) {
    SetDlgItemText(IDC_INFO_BALANCE, balance);
}
