/*
 * Sends a batch from the batch window and follows its orders on the account window's batch page.
 * An ordinary order is placed first and must stay out of the list. A fill and a repeated query
 * then show how the rows are updated.
 */
#include "ledgerpane/batch/batch_page.h"
#include "resources/frame_ids.h"
#include "resources/ledgerpane_batch_ids.h"
#include "resources/skinvault_ids.h"
#include "resources/stopguard_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

using BatchPage = LedgerTest;

TEST_F(BatchPage, ListsTheBatchesOrdersNewestFirstAndFollowsThem) {
    PlaceOrder("S|rb2705|0|0|0|9|3400|");
    Start();
    terminal.Main().Find(IDC_OPEN_BATCH_ORDER).Click();
    const Control window = terminal.Window("批量");
    window.Find(IDC_ORDER_CONTRACT).Enter("rb2705");
    terminal.Press(VK_RETURN);
    window.Find(IDC_BATCH_ENTERED_PRICE).Click();
    window.Find(IDC_ORDER_PRICE).Enter("3450");
    window.Find(IDC_ORDER_QUANTITY).Enter("3");
    window.Find(IDC_BATCH_LOTS).Enter("2");
    window.Find(IDC_BATCH_INTERVAL).Enter("0");
    window.Find(IDC_BATCH_START).Click();
    // The same button cancels a running batch and closes a finished one. Clicking before its text
    // has changed could stop the batch.
    const Control finish = terminal.Window("批量下单进度").Find(IDC_PROGRESS_CANCEL);
    finish.WaitForText("关闭");
    finish.Click();
    finish.WaitUntilGone();
    window.Close();

    ClickTab("查批量");
    const GridControl orders = terminal.Grid(IDC_BATCH_LIST_GRID);
    // Three lots in orders of two make 1002 with 2 lots and 1003 with 1. The ordinary order 1001
    // is missing.
    WaitForColumn(orders, BatchKey::Number, {"1003", "1002"});
    EXPECT_THAT(orders.Column(BatchKey::Place), ElementsAre("2", "1"));
    gateway.Fill("1002", 2);
    WaitForColumn(orders, BatchKey::Status, {"已经报入", "全部成交"});
    terminal.Main().Screenshot("ledger_batch");

    gateway.SpoilReply(FunctionCode::QueryOrders, PracticeGateway::Fault::Hold);
    gateway.ForgetReceived();
    terminal.Find(IDC_BATCH_LIST_QUERY).Click();
    terminal.WaitForRequests(FunctionCode::QueryOrders);
    // While the reply is held, the rows stay but their cells are empty.
    EXPECT_THAT(orders.Column(BatchKey::Number), ElementsAre("", ""));
    gateway.Release();
    WaitForColumn(orders, BatchKey::Quantity, {"1", "2"});
}
