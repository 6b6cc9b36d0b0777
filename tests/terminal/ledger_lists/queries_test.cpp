/*
 * Checks that each list page sends its own query to the server, once by its button and once by F8.
 * One table drives both rounds, and the gateway's record is emptied before each page, so that a
 * page is judged by its own requests.
 */
#include "resources/ledgerpane_batch_ids.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "resources/ledgerpane_contracts_ids.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

using ListQueries = LedgerTest;

TEST_F(ListQueries, EachPageAsksTheServerByButtonAndByKey) {
    struct Page {
        const char* tab;
        int button;
        FunctionCode query;
        // Set for a page that sends a query by itself when it is first chosen; the button or key
        // then adds a second.
        bool queriesWhenFirstChosen;
    };
    // The contracts come first: their query is urgent, and would displace another page's.
    const Page pages[] = {
        {"查合约", IDC_CONTRACTS_QUERY, FunctionCode::QueryContracts, true},
        {"查预埋", IDC_PRE_ORDERS_QUERY, FunctionCode::QueryPreOrders, true},
        {"查批量", IDC_BATCH_LIST_QUERY, FunctionCode::QueryOrders, false},
        {"查盈损单", IDC_PROFIT_LOSSES_QUERY, FunctionCode::QueryProfitLossOrders, false},
        {"查条件单", IDC_CONDITIONS_QUERY, FunctionCode::QueryConditionOrders, false},
        {"查组合委托", IDC_COMBO_ORDERS_QUERY, FunctionCode::QueryCombinationOrders, true},
        {"查组合持仓", IDC_COMBO_POSITIONS_QUERY, FunctionCode::QueryCombinationPositions, true},
    };
    Start();
    for (const bool byKey : {false, true}) {
        // The restart also makes every page unvisited again, so queriesWhenFirstChosen holds in
        // the second round too.
        if (byKey) terminal.Restart();  // button and key share the least interval between two queries
        for (const Page& page : pages) {
            SCOPED_TRACE(page.tab);
            gateway.ForgetReceived();
            ClickTab(page.tab);
            const Control button = terminal.Find(page.button);
            // The key goes to the window that has the focus, so the button is given it first.
            byKey ? (button.Focus(), terminal.Press(VK_F8)) : button.Click();
            // The flag counts as 0 or 1: 查合约 has to send two queries, 查批量 one.
            terminal.WaitForRequests(page.query, 1 + page.queriesWhenFirstChosen);
        }
    }
}
