/*
 * Declares the page that queries the account's funds and shows them in either of two currencies.
 */
#pragma once

#include "controls/combo_box.h"
#include "ledgerpane/funds/fund_grid.h"
#include "ledgerpane/page/query_page.h"
#include "requests/account_queries.h"

// The account's funds in one currency.
class CQueryFundDlg : public CQueryPage {
public:
    explicit CQueryFundDlg(CQueryMainDlg& window);

    void Query() override;
    bool OnPageActivate(int activate, int reserved) override;

protected:
    void InitPage() override;
    void LayOutContent(const CRect& area) override;

private:
    bool ShowsDollars() const;
    bool OnFundsReply(RequestRecord& record);
    void ShowFund();
    void QueryWithdrawable();

    FundGrid m_table;
    CxComboBox m_currency;
    // Empty until the first reply that can be read. It holds both currencies, so switching need
    // not wait for the server.
    std::optional<FundsBlock> m_funds;  // as last received
};
