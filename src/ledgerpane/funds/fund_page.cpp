#include "ledgerpane/funds/fund_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/codes/code_texts.h"
#include "ledgerpane/funds/fund_table.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/positions/position_page.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{6001, "查询(%s)"};
constexpr Shortcut kWithdrawableKey{6002, "查可提金(%s)"};

enum CurrencyEntry { kRenminbiEntry, kUsDollarEntry };

// In pixels, for the narrowest main window.
constexpr int kRowHeight = 21;
constexpr int kLabelWidths[kFundEntriesPerRow] = {146, 88, 146};
constexpr int kValueWidth = 100;
constexpr int kFontHeight = -12;

constexpr int kCellBytes = 64;
constexpr COLORREF kLabelBack = 0xE0FFE0;
constexpr COLORREF kValueBack = 0xE0FFFF;
constexpr COLORREF kNegativeText = RGB(255, 0, 0);

bool IsShown(const FundEntry& entry) {
    return entry.label && (!entry.right || QueryAvailableMenuItem(*entry.right));
}

bool OnWithdrawableReply(RequestRecord& record) {
    std::string error;
    const std::optional<WithdrawableFunds> funds = ReceiveQueryWithdrawableFunds(record, error);
    if (funds) {
        AppMessageBox(Format("可提资金：%s", funds->amount), MB_ICONINFORMATION);
    } else {
        AppMessageBox(error);
    }
    return funds.has_value();
}

}  // namespace

CQueryFundDlg::CQueryFundDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::Funds) {
    OnBusCommand(kQueryFundsCommand, [this] { Query(); });
    Routes().OnCheckedReply(ReplyKind::Funds, [this](RequestRecord& record) { return OnFundsReply(record); });
    Routes().OnCheckedReply(ReplyKind::WithdrawableFunds, OnWithdrawableReply);
}

void CQueryFundDlg::InitPage() {
    AddQueryButton(
        IDC_FUNDS_QUERY, [this] { Query(); }, kQueryKey);
    AddQueryButton(
        IDC_FUNDS_WITHDRAWABLE, [this] { QueryWithdrawable(); }, kWithdrawableKey);
    AddLabel(IDC_FUNDS_CURRENCY_LABEL);
    BindControl(IDC_FUNDS_CURRENCY, m_currency);
    m_currency.AddString(GetCurrencyName(Currency::kRenminbi));
    m_currency.AddString(GetCurrencyName(Currency::kUsDollar));
    m_currency.SetCurSel(kRenminbiEntry);
    AddNotification(IDC_FUNDS_CURRENCY, CBN_SELCHANGE, [this] {
        ShowFund();  // the other currency's figures must not stand under this one's name
        Query();
    });
    SetButtonRow({IDC_FUNDS_QUERY, IDC_FUNDS_WITHDRAWABLE, kRowGap, IDC_FUNDS_CURRENCY_LABEL, IDC_FUNDS_CURRENCY});
    CreateTable();
    ShowFund();
}

void CQueryFundDlg::CreateTable() {
    m_table.Create(2 * kFundEntriesPerRow, 0, {}, this, IDC_FUNDS_TABLE, WS_CHILD | WS_VISIBLE | WS_BORDER);
    m_table.SetTitleRowHeight(0);
    m_table.SetTextRowHeight(kRowHeight);
    m_table.SetTextFont(MakeLogFont(kFontFace, kFontHeight));
    m_table.DisableCursorBar();
    m_table.SetColumnSort(false);
    for (int place = 0; place < kFundEntriesPerRow; ++place) {
        m_table.AddColumn(Format("项目%d", place), kCellBytes, GridAlign::Left, kLabelWidths[place]);
        m_table.AddColumn(Format("金额%d", place), kCellBytes, GridAlign::Right, kValueWidth, 'N');
    }
    for (int row = 0; row < kFundRowCount; ++row) m_table.InsertRow(row);
}

bool CQueryFundDlg::OnPageActivate(int activate, int) {
    if (activate == 1) GetDlgItem(IDC_FUNDS_QUERY).SetFocus();
    return true;
}

bool CQueryFundDlg::ShowsDollars() const {
    return m_currency.GetCurSel() == kUsDollarEntry;
}

void CQueryFundDlg::Query() {
    std::string error;
    if (!QueryFunds(ReplyTo(ReplyKind::Funds), error)) MessageBox(error, "");
}

bool CQueryFundDlg::OnFundsReply(RequestRecord& record) {
    std::string error;
    const std::optional<FundsBlock> funds = ReceiveQueryFunds(record, error);
    if (!funds) {
        SetHintText(HintType::Error, error);
        return false;
    }
    m_funds = funds;
    MainWindow().GetPage<CQueryAccountDlg>().ShowFundStrip(*funds);
    ShowFund();
    return true;
}

void CQueryFundDlg::ShowFund() {
    const FundsRow* const funds = !m_funds ? nullptr : ShowsDollars() ? &m_funds->usDollar : &m_funds->renminbi;
    for (int row = 0; row < kFundRowCount; ++row) {
        for (int column = 0; const FundEntry& entry : kFundTable[row]) {
            const bool shown = IsShown(entry);
            m_table.SetCellText(row, column, shown ? entry.label : "");
            m_table.SetCellColors(row, column++, kBlack, kLabelBack);

            const std::string value = shown && funds ? FundValueText(entry, *funds) : "";
            m_table.SetCellText(row, column, value);
            m_table.SetCellColors(row, column++, ToDouble(value) < 0 ? kNegativeText : kBlack, kValueBack);
        }
    }
}

void CQueryFundDlg::QueryWithdrawable() {
    const std::string_view currency = ShowsDollars() ? Currency::kUsDollar : Currency::kRenminbi;
    std::string error;
    if (!QueryWithdrawableFunds(ReplyTo(ReplyKind::WithdrawableFunds), currency, error)) AppMessageBox(error);
}
