/*
 * Requests the account's funds and shows the last ones received in the currency chosen in the
 * combo box. A reply brings both currencies, so a change of currency is first drawn from m_funds
 * and then followed by a new query. Replies arrive through the handlers registered in the
 * constructor; one with funds also updates the strip on another page. The withdrawable amount has
 * its own request and appears only in a message box.
 */
#include "ledgerpane/funds/fund_page.h"

#include "bus/calls/frame_calls.h"
#include "bus/codes/code_texts.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/positions/position_page.h"
#include "resources/ledgerpane_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kQueryKey{6001, "查询(%s)"};
constexpr Shortcut kWithdrawableKey{6002, "查可提金(%s)"};

// Places in the combo box, so InitPage must add the currencies in this order.
enum CurrencyEntry { kRenminbiEntry, kUsDollarEntry };

// In pixels from the page's left, top, right and bottom: the table starts just below its button row.
constexpr CRect kTableMargins(8, 30, 4, 4);

// Tells the user the amount or the error, and returns whether the reply could be read.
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
    m_table.Create(this, IDC_FUNDS_TABLE);
    // Draws the labels. The values stay empty as long as m_funds is.
    ShowFund();
}

void CQueryFundDlg::LayOutContent(const CRect& area) {
    const CRect table = FixedContent(area, kTableMargins);
    m_table.MoveWindow(table);
    // Fitting also recalculates the grid's layout, here for its new size.
    m_table.FitColumns();
}

bool CQueryFundDlg::OnPageActivate(int activate, int) {
    if (activate == 1) GetDlgItem(IDC_FUNDS_QUERY).SetFocus();
    return true;
}

// With nothing selected this is false, so renminbi is the fallback.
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
    // A failed query leaves m_funds alone, so the earlier figures stay on display beside the error
    // hint.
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
    // The pointer leads into m_funds, which is replaced by the next reply; Show uses it only
    // during the call.
    m_table.Show(!m_funds ? nullptr : ShowsDollars() ? &m_funds->usDollar : &m_funds->renminbi);
}

void CQueryFundDlg::QueryWithdrawable() {
    // Unlike the query for funds, this one is for a single currency, the one on display.
    const std::string_view currency = ShowsDollars() ? Currency::kUsDollar : Currency::kRenminbi;
    std::string error;
    if (!QueryWithdrawableFunds(ReplyTo(ReplyKind::WithdrawableFunds), currency, error)) AppMessageBox(error);
}
