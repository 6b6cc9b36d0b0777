/*
 * Drives the batch window, which splits an order into parts and sends them one after another while
 * a progress window reports on them. The fixture enters an order of ten lots in threes; the tests
 * vary it and make the gateway hold, drop, cut or refuse its answers. The progress window tells
 * only what the terminal knows, so the gateway's own orders decide what was really sent. Faults
 * are set before the step they are to hit, and several tests exit the terminal before the last
 * look at the orders, so that nothing more can follow.
 */
#include <gmock/gmock.h>

#include "bus/cells/order_cells.h"
#include "ledgerpane/batch/batch_page.h"
#include "resources/ledgerpane_batch_ids.h"
#include "resources/ledgerpane_ids.h"
#include "tests/terminal/special_orders/special_order_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Fault = PracticeGateway::Fault;

class BatchWindow : public SpecialOrderTest {
protected:
    // Ten lots that rest in the book, three at a time and without a pause.
    void EnterBatch() {
        terminal.Start();
        Open(IDC_OPEN_BATCH_ORDER, "批量下单");
        EnterOrder("rb2705", "3450", "10");
        window.Find(IDC_BATCH_LOTS).Enter("3");
        window.Find(IDC_BATCH_INTERVAL).Enter("0");
    }

    Control StartBatch() {
        window.Find(IDC_BATCH_START).Click();
        return terminal.Window("批量下单进度");
    }

    // Gives the quantities as texts in the gateway's own sequence. The tests compare them with
    // ElementsAre, so the sequence of the parts counts as well as their sizes.
    Texts LotsInTheBooks() {
        Texts lots;
        for (const GatewayRow& order : gateway.Orders()) lots.push_back(order[OrderCell::Quantity]);
        return lots;
    }

    static Texts Messages(const Control& progress) { return progress.Grid(IDC_PROGRESS_MESSAGES).Column(0); }
};

TEST_F(BatchWindow, SendsTenLotsByThree) {
    EnterBatch();
    // Both refused values lie just past their limit: 11 lots a batch against a total of 10, and 61
    // seconds against 60.
    window.Find(IDC_BATCH_LOTS).Enter("11");
    ExpectRefusal(IDC_BATCH_START, "每批手数 应不小于1，并且不大于总手数!");
    window.Find(IDC_BATCH_LOTS).Enter("3");
    window.Find(IDC_BATCH_INTERVAL).Enter("61");
    ExpectRefusal(IDC_BATCH_START, "批次间隔 应在介于0～60秒之间!");
    window.Find(IDC_BATCH_INTERVAL).Enter("0");
    window.Screenshot("batch_window");

    // Without the pushes, only the sender's own rows can bring the orders into the table.
    gateway.SpoilPush(Fault::Drop, PracticeGateway::kForEver);
    const Control progress = StartBatch();
    // The cancel button turns into a close button once the batch is over, so its text marks the
    // end. Clicking it further down closes the window without a question.
    ASSERT_TRUE(progress.Find(IDC_PROGRESS_CANCEL).WaitForText("关闭"));
    // Ten lots by three make three full parts and a last one with the remaining lot.
    EXPECT_THAT(LotsInTheBooks(), ElementsAre("3", "3", "3", "1"));
    EXPECT_EQ(Messages(progress).back(), "第4批委托发送成功。");
    EXPECT_TRUE(terminal.WaitForLog("操作：批量下单"));
    terminal.WaitUntil("four orders in the table", [&] { return terminal.Table(kOrderTable).size() == 4; });
    progress.Screenshot("batch_progress");
    progress.Find(IDC_PROGRESS_CANCEL).Click();
    progress.WaitUntilGone();

    window.Close();
    terminal.Main().Find(IDC_ACCOUNT_TABS).Choose("查批量");
    const GridControl relations = terminal.Grid(IDC_BATCH_LIST_GRID);
    relations.WaitForRowCount(4);
    // Four orders of one batch give the places 1 to 4. The grid's row order is left open.
    EXPECT_THAT(relations.Column(BatchKey::Place), UnorderedElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(relations.Column(BatchKey::Number), UnorderedElementsAre("1001", "1002", "1003", "1004"));
}

TEST_F(BatchWindow, APausedBatchWaitsWhileAnotherRunsAndADoubleClickStartsOne) {
    EnterBatch();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) {
        settings.afterSendMode = AfterSendMode::Reapply;
        settings.reverseAfterSend = false;
    });
    // Six lots by three make two parts, with a second between them in which the pause can take
    // hold.
    window.Find(IDC_ORDER_QUANTITY).Enter("6");
    window.Find(IDC_BATCH_INTERVAL).Enter("1");
    // The first reply is held so that the pause falls while the first order is still under way.
    // Waiting for the request before the click makes sure that this order is out.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    const Control progress = StartBatch();
    const Control pause = progress.Find(IDC_PROGRESS_PAUSE);
    terminal.WaitForRequests(FunctionCode::SendOrder);
    pause.Click();
    EXPECT_EQ(pause.Text(), "继续");
    gateway.Release();
    ASSERT_TRUE(progress.Find(IDC_PROGRESS_STATUS).WaitForText("等待发送第2批......"));

    // The second batch takes two of the first one's intervals.
    window.Find(IDC_ORDER_QUANTITY).Enter("2");
    window.Find(IDC_BATCH_LOTS).Enter("1");
    const Control start = window.Find(IDC_BATCH_START);
    // Both clicks are posted, so the second can already be queued while the window deals with the
    // first. Only one new batch may come of them.
    for (int click = 0; click < 2; ++click) {
        ::PostMessageA(start.Parent().Handle(), WM_COMMAND, MAKEWPARAM(IDC_BATCH_START, BN_CLICKED),
                       reinterpret_cast<LPARAM>(start.Handle()));
    }
    // Waits for at least three orders rather than exactly three, so that a surplus order shows up
    // in the comparison below instead of as a timeout.
    terminal.WaitUntil("the second batch", [&] { return gateway.Orders().size() >= 3; });
    // One progress window belongs to the paused batch and one to the new batch. A third would mean
    // that the double click started two.
    EXPECT_EQ(std::ranges::count(terminal.Windows(), std::string("批量下单进度"), &Control::Text), 2);
    EXPECT_THAT(LotsInTheBooks(), ElementsAre("3", "1", "1"));

    // The button now reads 继续, so this click resumes the first batch, whose second part of 3 goes
    // out last.
    pause.Click();
    ASSERT_TRUE(progress.Find(IDC_PROGRESS_CANCEL).WaitForText("关闭"));
    EXPECT_THAT(LotsInTheBooks(), ElementsAre("3", "1", "1", "3"));
}

TEST_F(BatchWindow, CancellingDoesNotWaitForASlowGatewayAndSendsNoMore) {
    EnterBatch();
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    gateway.SpoilPush(Fault::Drop, PracticeGateway::kForEver);
    const Control progress = StartBatch();
    terminal.WaitForRequests(FunctionCode::SendOrder);
    progress.Find(IDC_PROGRESS_CANCEL).Click();
    terminal.Answer("取消批量下单", IDYES);
    // The reply is still held here: the window has to go without waiting for it, and only then is
    // it released.
    ASSERT_TRUE(progress.WaitUntilGone());

    gateway.Release();
    // The pushes are dropped, so the row can come only from the late reply, which must still be
    // taken in after the window is gone.
    terminal.WaitUntil("the order that was under way", [&] { return terminal.Table(kOrderTable).size() == 1; });
    terminal.Exit();
    EXPECT_THAT(LotsInTheBooks(), ElementsAre("3"));
}

TEST_F(BatchWindow, ABatchWhoseReplyIsLostWithTheLinkIsNotRepeated) {
    EnterBatch();
    // The faults are used up in turn: the first reply passes and the second is cut off together
    // with the link.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Pass);
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Cut);
    const Control progress = StartBatch();
    ASSERT_TRUE(progress.Find(IDC_PROGRESS_CANCEL).WaitForText("关闭"));
    const Texts messages = Messages(progress);
    ASSERT_THAT(messages, SizeIs(4));
    EXPECT_THAT(messages[1], StartsWith("第2批委托发送失败。"));
    terminal.Exit();
    int total = 0;
    for (const std::string& lots : LotsInTheBooks()) total += ToInt(lots);
    // The first two parts reached the gateway, which makes at least 3 + 3 = 6. The later ones may
    // meet a broken link, so the total is a range; if all of them went out and the second were
    // repeated, it would be 13.
    EXPECT_GE(total, 6);
    EXPECT_LE(total, 10);
}

TEST_F(BatchWindow, WaitsForAQuotedPriceAndStopsWhenTheTerminalExits) {
    // The ask is 0, so a buy at the other side's price has nothing to go by until a later quote
    // brings 3502.
    gateway.SetQuote("rb2705", 3500, 3499, 0);
    EnterBatch();
    window.Find(IDC_BATCH_ENTERED_PRICE).Focus();
    // The arrow moves the choice from the entered price to the button before it, which also locks
    // the price field.
    terminal.Press(VK_LEFT);
    EXPECT_TRUE(window.Find(IDC_BATCH_OTHER_SIDE_PRICE).IsChecked());
    EXPECT_FALSE(window.Find(IDC_ORDER_PRICE).IsEnabled());
    gateway.Refuse(FunctionCode::QueryQuote, "行情服务忙", 2);
    const Control progress = StartBatch();
    EXPECT_EQ(progress.Find(IDC_PROGRESS_PRICE).Text(), "");
    terminal.WaitForHint("行情服务忙");
    terminal.WaitForHint("批量下单采用非指定价，查询行情失败！");
    EXPECT_THAT(LotsInTheBooks(), IsEmpty());
    // The server's reason goes to the hint bar; the list tells what it means for the batch.
    EXPECT_THAT(Messages(progress), testing::Each("批量下单采用非指定价，查询行情失败！"));
    EXPECT_THAT(terminal.Log(), testing::Not(HasSubstr("操作：批量下单")));  // logged only for a price of the trader's

    // Holding the reply keeps the first part under way when the terminal exits, so the remaining
    // parts must never be sent.
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    gateway.SetQuote("rb2705", 3500, 3499, 3502);
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::SendOrder)[0], HasSubstr("|3|3502.00|"));
    terminal.Exit();
    EXPECT_THAT(LotsInTheBooks(), ElementsAre("3"));
}
