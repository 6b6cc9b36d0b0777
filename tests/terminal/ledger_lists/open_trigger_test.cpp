/*
 * Follows orders that wait in the terminal for their seat's market to open, through openings,
 * crashes, edits, a new trading day and a damaged file. Orders are added over the bus; an opening
 * comes over the bus too, or as a market state that the gateway pushes. The outcome is read from
 * the page's columns and, where sending matters, from what the gateway received. The orders
 * outlast the terminal in a file, so a kill or a restart is followed by another look, and no order
 * may go out twice.
 */
#include "bus/files.h"
#include "ledgerpane/open_trigger/open_trigger_grid.h"
#include "resources/ledgerpane_open_trigger_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class OpenTriggerPage : public LedgerTest {
protected:
    // Adds a buy that opens rb2705 on seat S001. Lots and price stay text, as the bus message
    // carries them, and hedge 0 is shown as 投机.
    void Add(const char* lots, const char* price = "3450", const char* hedge = "0") {
        terminal.Bus(kLedgerpane, "_OpenTrigger_Order",
                     {"rb2705", "S", "0", "0", hedge, lots, price, "81000001", "S001"});
    }
    void OpenMarket(const char* seat = "S001") { terminal.Bus(kLedgerpane, "_TradeStatus_Open", {seat}); }
    // Clears the filter on each call, so that sent orders are listed too; with it set, a wait for
    // the status 已发出 would find no row.
    GridControl ShowAll() {
        PressTabKey(PageKind::OpenTriggerOrders);
        terminal.Find(IDC_TRIGGERS_UNSENT_ONLY).SetChecked(false);
        return terminal.Grid(IDC_TRIGGERS_GRID);
    }
};

TEST_F(OpenTriggerPage, AnOrderOutlastsARestartAndIsSentOnce) {
    Start();
    Add("2");
    terminal.WaitForHint("开盘触发单：1|rb2705|S|买入|开仓|投机|3450|2");
    terminal.Restart();
    OpenMarket("D001");
    WaitForColumn(ShowAll(), TriggerKey::Status, {"未发出"});
    OpenMarket();
    WaitForColumn(ShowAll(), TriggerKey::OrderNumber, {"1001"});
    WaitForColumn(ShowAll(), TriggerKey::Status, {"已发出"});

    // The terminal dies while the second order is still unanswered.
    gateway.SpoilReply(FunctionCode::SendOrder, PracticeGateway::Fault::Hold);
    Add("3");
    OpenMarket();
    // The result is dropped: the call stands here so that the gateway has the second order before
    // the terminal is killed.
    SentOrders(2);
    terminal.Kill();
    terminal.Start();
    Add("4");
    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    OpenMarket();
    terminal.Answer("资金不足");
    WaitForColumn(ShowAll(), TriggerKey::Status, {"已发出", "已发出", "发送失败"});
    // The lots 2, 3 and 4 occur once each: the 3-lot order, unanswered at the kill, counts as sent
    // and is not repeated at the next opening.
    EXPECT_THAT(SentOrders(3), ElementsAre(HasSubstr("|2|3450|"), HasSubstr("|3|3450|"), HasSubstr("|4|3450|")));
}

TEST_F(OpenTriggerPage, AnOpeningThatIsCutShortRepeatsNoOrder) {
    Start();
    // The exchange takes no market orders, so the frame needs a quote for those with price 0.
    Add("1");
    Add("2", "0");
    Add("3", "0");
    Add("4");
    gateway.SpoilReply(FunctionCode::QueryQuote, PracticeGateway::Fault::Hold);
    // Forgets earlier quote queries, so that the wait below ends on the one that this opening
    // causes.
    gateway.ForgetReceived();
    gateway.SetMarketState("S001", "4");
    gateway.SetMarketState("S001", "1");
    gateway.WaitForReceived(FunctionCode::QueryQuote);
    terminal.Kill();
    terminal.Start();

    gateway.Refuse(FunctionCode::QueryQuote, "无行情", PracticeGateway::kForEver);
    OpenMarket();
    terminal.Restart();
    // Order 1 went out, and order 2 was waiting for its quote at the kill, so it counts as sent
    // and is not tried again. Order 3 fails because its quote is refused, and order 4 is still
    // unsent after the second restart.
    WaitForColumn(ShowAll(), TriggerKey::Status, {"已发出", "已发出", "发送失败", "未发出"});
}

TEST_F(OpenTriggerPage, OnlyUnsentOrdersAreChangedDeletedOrCarriedOver) {
    Start();
    terminal.Bus(kLedgerpane, "_OpenTrigger_Order", {"m2705", "D", "1", "0", "2", "5", "3100", "82000001", "D001"});
    Add("1");
    Add("2");
    const GridControl orders = ShowAll();
    const Control modify = terminal.Find(IDC_TRIGGERS_MODIFY), remove = terminal.Find(IDC_TRIGGERS_DELETE);
    EXPECT_THAT(orders.Column(TriggerKey::Hedge), ElementsAre("套利", "投机", "投机"));
    terminal.Find(IDC_TRIGGERS_SUMMARY).Click();
    // The summary adds up the two rb2705 orders, 1 + 2 = 3 lots, while m2705 keeps its 5.
    WaitForColumn(orders, TriggerKey::Quantity, {"5", "3"});
    remove.Click();
    terminal.Answer("请选中“明细”再进行删除操作！");
    terminal.Find(IDC_TRIGGERS_DETAIL).Click();
    modify.Click();
    terminal.Answer("请选择一条要修改的记录");

    orders.ClickCell(1, TriggerKey::Contract);
    terminal.Press('G', VK_CONTROL);
    Control dialog = terminal.Window("修改开盘触发单");
    dialog.Screenshot("ledger_modify_open_trigger");
    dialog.Find(IDC_MODIFY_TRIGGER_PRICE).Enter("");
    dialog.Find(IDC_MODIFY_TRIGGER_CONFIRM).Click();
    terminal.Answer("价格不能为空!");
    dialog.Find(IDC_MODIFY_TRIGGER_PRICE).Enter("3440");
    dialog.Find(IDC_MODIFY_TRIGGER_QUANTITY).Enter("0");
    dialog.Find(IDC_MODIFY_TRIGGER_CONFIRM).Click();
    terminal.Answer("手数不能为空或零!");
    dialog.Find(IDC_MODIFY_TRIGGER_QUANTITY).Enter("7");
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);
    WaitForColumn(orders, TriggerKey::Quantity, {"5", "7", "2"});

    // The market opens behind the dialog.
    modify.Click();
    dialog = terminal.Window("修改开盘触发单");
    dialog.Find(IDC_MODIFY_TRIGGER_QUANTITY).Enter("9");
    // Sends the S001 orders with the stored 7 lots, not the 9 typed into the open dialog. Row 1 is
    // thus sent before the change is confirmed, and the change is turned down.
    OpenMarket();
    EXPECT_THAT(SentOrders(2), ElementsAre(HasSubstr("|7|3440|"), HasSubstr("|2|3450|")));
    WaitForColumn(orders, TriggerKey::OrderNumber, {"", "1001", "1002"});
    dialog.Find(IDC_MODIFY_TRIGGER_CONFIRM).Click();
    terminal.Answer("进行修改操作！");
    terminal.Main().Screenshot("ledger_open_trigger");

    Add("6");
    orders.ClickCell(0, TriggerKey::Contract);
    orders.ClickCell(3, TriggerKey::Contract, VK_SHIFT);
    terminal.Press('D', VK_CONTROL);
    terminal.Answer("确定删除选中的开盘触发单?", IDYES);
    terminal.Answer("进行删除操作！");
    terminal.Restart();
    // The 5-lot order is gone. The two sent orders stay, and so does the 6-lot order below them,
    // although it was selected and unsent.
    WaitForColumn(ShowAll(), TriggerKey::Quantity, {"7", "2", "6"});

    gateway.StartTradingDay(DaysAfter(gateway.TradingDate(), 1));
    terminal.Answer("系统初始化", IDNO);
    terminal.Restart();
    // Sent orders end with their trading day; the unsent one is carried over and keeps its number
    // 4.
    WaitForColumn(ShowAll(), TriggerKey::Number, {"4"});
}

// The opening is pushed only to a linked terminal. The orders do not go late, but the trader hears of them.
TEST_F(OpenTriggerPage, AnOpeningThatPassedUnlinkedIsToldOfAndSendsNothing) {
    gateway.SetMarketState("S001", "0");
    gateway.SetMarketState("D001", "0");
    Start();
    Add("1");
    Add("2");
    // This third order belongs to D001, whose state stays at 0, so the hint at the last start
    // names 1 and 2 but not 3.
    terminal.Bus(kLedgerpane, "_OpenTrigger_Order", {"m2705", "D", "0", "0", "0", "3", "3100", "82000001", "D001"});
    terminal.Restart();
    // The control case: no opening has passed yet, so a restart alone must not raise the hint.
    EXPECT_THAT(terminal.Hints(), Not(HasSubstr("开盘触发单没有发出")));

    terminal.Kill();
    gateway.SetMarketState("S001", "1");
    Start();
    EXPECT_TRUE(terminal.WaitForHint("开盘时未连接交易网关，这些开盘触发单没有发出：1,2"));
    WaitForColumn(ShowAll(), TriggerKey::Status, {"未发出", "未发出", "未发出"});
    EXPECT_THAT(gateway.Received(FunctionCode::SendOrder), IsEmpty());
}

TEST_F(OpenTriggerPage, AnOpeningDuringACutIsToldOfAtTheReconnect) {
    gateway.SetMarketState("S001", "0");
    Start();
    Add("1");
    // The link goes down in place of the opening, so that the terminal hears of it only once it has linked again. A
    // cut before the opening would race the terminal's first relink, which does not wait.
    gateway.SpoilPush(PracticeGateway::Fault::Cut, 1, "MARKET");
    gateway.SetMarketState("S001", "1");
    EXPECT_TRUE(terminal.WaitForHint("开盘时未连接交易网关，这些开盘触发单没有发出：1"));
    WaitForColumn(ShowAll(), TriggerKey::Status, {"未发出"});
    EXPECT_THAT(gateway.Received(FunctionCode::SendOrder), IsEmpty());
}

// A damaged file costs no order that can still be read, and no file: the trader is told which file it was, and it is
// kept as it was found.
TEST_F(OpenTriggerPage, ADamagedFileIsNamedAndKeptAndItsReadableOrdersListed) {
    Start();
    for (const char* lots : {"1", "2", "3"}) Add(lots);
    const Texts files = terminal.FilesContaining("rb2705");
    const auto file =
        std::ranges::find_if(files, [](const std::string& name) { return name.find("OT_") != name.npos; });
    ASSERT_NE(file, files.end());
    const std::string path = terminal.Path(*file);
    // Closed before the file is cut, so that the terminal cannot write its own orders over the
    // damage.
    terminal.Exit();

    const std::string whole = ReadFileContents(path).value_or("");
    // Half of a file with three orders holds the first one whole and breaks off before the second
    // is complete, hence the one readable order that the box reports.
    const std::string half = whole.substr(0, whole.size() / 2);
    ASSERT_TRUE(ReplaceFileContents(path, half));
    terminal.Start();
    ASSERT_TRUE(terminal.WaitUntil("the box", [&] { return !terminal.UnansweredBoxes().empty(); }));
    terminal.Screenshot("open_trigger_damaged_file");
    const std::string text = terminal.Answer("开盘触发单文件已损坏");
    EXPECT_THAT(text, testing::AllOf(HasSubstr(path.substr(path.rfind('\\') + 1)), HasSubstr("能读出的1笔")));
    EXPECT_TRUE(terminal.WaitForHint("开盘触发单文件已损坏"));
    WaitForColumn(ShowAll(), TriggerKey::Quantity, {"1"});

    Add("4");
    WaitForColumn(ShowAll(), TriggerKey::Quantity, {"1", "4"});
    // The kept copy must equal the cut file exactly, without the 4-lot order added since. The
    // restart then reads both listed orders and raises no box.
    EXPECT_EQ(ReadFileContents(path + ".damaged1"), half);
    terminal.Restart();
    WaitForColumn(ShowAll(), TriggerKey::Quantity, {"1", "4"});
    EXPECT_TRUE(terminal.UnansweredBoxes().empty());
}
