#include "ledgerpane/page_list.h"

#include "ledgerpane/deals/deal_page.h"
#include "ledgerpane/funds/fund_page.h"
#include "ledgerpane/orders/order_page.h"
#include "ledgerpane/positions/position_page.h"

std::vector<std::unique_ptr<CQueryPage>> MakePages(CQueryMainDlg& window) {
    std::vector<std::unique_ptr<CQueryPage>> pages;

    // The account itself.
    pages.push_back(std::make_unique<CQueryOrderDlg>(window));
    pages.push_back(std::make_unique<CQueryDealDlg>(window));
    pages.push_back(std::make_unique<CQueryAccountDlg>(window));
    pages.push_back(std::make_unique<CQueryFundDlg>(window));

    // Contracts, and orders that wait for their moment.

    // Combinations, and orders for the market's opening.

    return pages;
}
