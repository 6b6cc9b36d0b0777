/*
 * Builds the full set of query pages for one main window and hands them to the caller, who owns
 * them through the unique pointers. Every page is constructed with the same window. Construction
 * already has effects: the position page, for one, registers its bus commands, replies and table
 * watches there, while its controls and timers wait for InitPage. The groups below only help the
 * reader, since callers are promised no order.
 */
#include "ledgerpane/page_list.h"

#include "ledgerpane/batch/batch_page.h"
#include "ledgerpane/combinations/combo_contract_page.h"
#include "ledgerpane/combinations/combo_order_page.h"
#include "ledgerpane/combinations/combo_position_page.h"
#include "ledgerpane/conditions/condition_page.h"
#include "ledgerpane/contracts/contract_page.h"
#include "ledgerpane/deals/deal_page.h"
#include "ledgerpane/funds/fund_page.h"
#include "ledgerpane/open_trigger/open_trigger_page.h"
#include "ledgerpane/orders/order_page.h"
#include "ledgerpane/positions/position_page.h"
#include "ledgerpane/pre_orders/pre_order_page.h"
#include "ledgerpane/profit_loss/profit_loss_page.h"
#include "ledgerpane/related/related_page.h"

std::vector<std::unique_ptr<CQueryPage>> MakePages(CQueryMainDlg& window) {
    std::vector<std::unique_ptr<CQueryPage>> pages;

    // The account itself.
    pages.push_back(std::make_unique<CQueryOrderDlg>(window));
    pages.push_back(std::make_unique<CQueryDealDlg>(window));
    // Despite its name this is the position page, PageKind::Positions. Constructing it also marks
    // the funds as due for a refresh.
    pages.push_back(std::make_unique<CQueryAccountDlg>(window));
    pages.push_back(std::make_unique<CQueryFundDlg>(window));
    pages.push_back(std::make_unique<CQueryBatchDlg>(window));

    // Contracts, and orders that wait for their moment.
    pages.push_back(std::make_unique<CQueryContractDlg>(window));
    pages.push_back(std::make_unique<CQueryPreOrderDlg>(window));
    pages.push_back(std::make_unique<CQueryConditionDlg>(window));
    pages.push_back(std::make_unique<CQueryProfitLossDlg>(window));
    pages.push_back(std::make_unique<CQueryRelatedDlg>(window));

    // Combinations, and orders for the market's opening.
    pages.push_back(std::make_unique<CQueryComboOrderDlg>(window));
    pages.push_back(std::make_unique<CQueryComboPositionDlg>(window));
    pages.push_back(std::make_unique<CQueryComboContractDlg>(window));
    pages.push_back(std::make_unique<CQueryOpenTriggerDlg>(window));

    return pages;
}
