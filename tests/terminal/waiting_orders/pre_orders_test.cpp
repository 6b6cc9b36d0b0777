/*
 * Drives the terminal's pre-order list through buttons, keys and dialogs, and compares what the
 * grid shows with what the gateway received. The tests start from the same three rows, then check
 * rows, act on them and answer the message boxes one by one in the order they come up. A request
 * reads number, price, lots, so "2002|3480|4|" is four lots of 2002 at 3480. Row indexes mean the
 * position shown at that moment, so moving, sending or deleting rows changes which order an index
 * stands for.
 */
#include "ledgerpane/pre_orders/pre_order_grid.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class PreOrderPage : public LedgerTest {
protected:
    // 2001 and 2002 differ only in their lots.
    GridControl StartWithThreePreOrders() {
        // The rows get the numbers 2001, 2002 and 2003 in this order. The last two fields are lots
        // and price.
        return StartWithPreOrders(
            {"S|||rb2705|0|0|0|1|3480|", "S|||rb2705|0|0|0|2|3480|", "J|||IF2703|1|0|0|1|3950.2|"});
    }

    // The click makes the row current, which the up and down commands depend on, and Space then
    // checks it.
    void Check(const GridControl& list, int row) {
        list.ClickCell(row, PreOrderKey::Number);
        terminal.Press(VK_SPACE);
    }
};

TEST_F(PreOrderPage, SendsTheCheckedOnesInTheOrderShown) {
    const GridControl list = StartWithThreePreOrders();
    // Nothing to move before a row is chosen.
    ASSERT_EQ(list.CursorRow(), -1);
    // Both buttons have to be disabled: one enabled button would make the condition true.
    EXPECT_FALSE(terminal.Find(IDC_PRE_ORDERS_UP).IsEnabled() || terminal.Find(IDC_PRE_ORDERS_DOWN).IsEnabled());
    terminal.Find(IDC_PRE_ORDERS_SEND).Click();
    terminal.Answer("请选中一条或多条预埋单!");
    Check(list, 0);
    Check(list, 2);
    // Row 2 is current after the last check. Ctrl+U takes 2003 to row 1 and the button takes it to
    // row 0, where going up ends.
    terminal.Press('U', VK_CONTROL);
    terminal.Find(IDC_PRE_ORDERS_UP).Click();
    EXPECT_THAT(list.Column(PreOrderKey::Number), ElementsAre("2003", "2001", "2002"));
    EXPECT_FALSE(terminal.Find(IDC_PRE_ORDERS_UP).IsEnabled());
    terminal.Main().Screenshot("ledger_pre_orders");

    terminal.Find(IDC_PRE_ORDERS_SEND).Click();
    const Control dialog = terminal.Window("发出预埋单");
    EXPECT_THAT(dialog.AllText(), HasSubstr("发出 2 条预埋单"));
    dialog.Find(IDC_PRE_SEND_CONFIRM).Click();
    terminal.Answer("批量发出预埋单：总共发出2笔，成功2笔，失败0笔。");
    // 2003 goes first because it is shown first, although 2001 was checked before it.
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendPreOrder), ElementsAre("2003|3950.2|1|", "2001|3480|1|"));
    // Sent orders leave the list, so row 0 is now 2002.
    WaitForColumn(list, PreOrderKey::Number, {"2002"});

    list.DoubleClickCell(0, PreOrderKey::Contract);
    const Control single = terminal.Window("发出预埋单");
    single.Screenshot("ledger_send_pre_order");
    // A refused quantity leaves the dialog open, so the same control serves all three attempts.
    single.Find(IDC_PRE_SEND_QUANTITY).Enter("0");
    single.Find(IDC_PRE_SEND_CONFIRM).Click();
    terminal.Answer("手数不能为空或0!");
    single.Find(IDC_PRE_SEND_QUANTITY).Enter("2.5");  // neither 25 nor 2
    single.Find(IDC_PRE_SEND_CONFIRM).Click();
    terminal.Answer("您输入的手数不合法，请重新输入");
    single.Find(IDC_PRE_SEND_QUANTITY).Enter("4");
    single.Find(IDC_PRE_SEND_CONFIRM).Click();
    terminal.WaitForHint("发出预埋单成功!2002");
    // The third request overall, after the two of the batch: the refused quantities sent nothing.
    // The typed 4 replaces the order's own 2 lots.
    EXPECT_EQ(terminal.WaitForRequests(FunctionCode::SendPreOrder, 3).back(), "2002|3480|4|");
    list.WaitForRowCount(0);
}

TEST_F(PreOrderPage, ARefusalAsksWhetherToGoOn) {
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 0);
    StartWithThreePreOrders();
    // Two refusals are enough, as the answer No after the second keeps the third order from being
    // sent.
    gateway.Refuse(FunctionCode::SendPreOrder, "资金不足", 2);
    terminal.Find(IDC_PRE_ORDERS_CHECK_ALL).Click();
    terminal.Find(IDC_PRE_ORDERS_SEND).Click();
    terminal.Answer("发送第1笔预埋单时返回错误：资金不足", IDYES);
    terminal.Answer("发送第2笔预埋单时返回错误：资金不足", IDNO);
    // The total counts attempts, 2, and not the 3 checked rows.
    terminal.Answer("总共发出2笔，成功0笔，失败2笔。");
    EXPECT_THAT(gateway.Orders(), IsEmpty());
}

TEST_F(PreOrderPage, GroupsEstimatesModifiesAndDeletes) {
    const GridControl list = StartWithThreePreOrders();
    terminal.Find(IDC_PRE_ORDERS_GROUPED).Click();
    // 2001 and 2002 merge into one row of 1 + 2 = 3 lots. IF2703 stays alone with 1.
    EXPECT_THAT(list.Column(PreOrderKey::Quantity), ElementsAre("3", "1"));
    EXPECT_THAT(list.Column(PreOrderKey::Number), ElementsAre("", ""));
    list.DoubleClickCell(0, PreOrderKey::Contract);
    // In the grouped view neither the double click nor these keys may open anything, so the main
    // window stays the only one.
    for (const UINT key : {'A', 'S', 'G', 'D'}) terminal.Press(key, VK_CONTROL);
    EXPECT_THAT(terminal.Windows(), SizeIs(1));
    terminal.Main().Screenshot("ledger_pre_orders_grouped");

    terminal.Press(VK_F12);
    const Control estimate = terminal.Window("预计冻结保证金");
    EXPECT_EQ(estimate.Find(IDC_PRE_MARGIN_RENMINBI).Text(), "128946.00");
    EXPECT_EQ(estimate.Find(IDC_PRE_MARGIN_RENMINBI_FEE).Text(), "20.00");
    EXPECT_EQ(estimate.Find(IDC_PRE_MARGIN_RENMINBI_FUNDS).Text(), "1000000.00");
    estimate.Screenshot("ledger_pre_order_margin");
    terminal.Press(VK_ESCAPE);
    estimate.WaitUntilGone();

    terminal.Find(IDC_PRE_ORDERS_DETAIL).Click();
    Check(list, 1);
    // The same key that did nothing in the grouped view opens the dialog here.
    terminal.Press('G', VK_CONTROL);
    const Control dialog = terminal.Window("修改预埋单");
    EXPECT_THAT(dialog.AllText(), HasSubstr("预埋单号：2002,rb2705,买入,开仓,投机,未发"));
    dialog.Screenshot("ledger_modify_pre_order");
    dialog.Find(IDC_PRE_MODIFY_PRICE).Enter("3470");
    dialog.Find(IDC_PRE_MODIFY_CONFIRM).Click();
    terminal.Answer("预埋单修改成功");
    WaitForColumn(list, PreOrderKey::Price, {"3480", "3470", "3950.2"});

    terminal.Find(IDC_PRE_ORDERS_CHECK_ALL).Click();
    terminal.Find(IDC_PRE_ORDERS_MODIFY).Click();
    terminal.Answer("一次只能修改一条预埋单");
    terminal.Find(IDC_PRE_ORDERS_DELETE).Click();
    terminal.Answer("确定删除选中的预埋单?", IDNO);
    // Clears the checks left by the refused deletion, so that only 2001 is deleted next.
    terminal.Find(IDC_PRE_ORDERS_CHECK_NONE).Click();
    Check(list, 0);
    terminal.Press('D', VK_CONTROL);
    terminal.Answer("确定删除选中的预埋单?", IDYES);
    terminal.WaitForHint("删除预埋单成功!预埋单号：2001");
    WaitForColumn(list, PreOrderKey::Number, {"2002", "2003"});
}

// Two quick clicks on a row's check box make a double click, which must not send unasked.
TEST_F(PreOrderPage, ADoubleClickAsksAlsoWhenOrdersAreNotConfirmed) {
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 0);
    const GridControl list = StartWithThreePreOrders();
    list.DoubleClickCell(0, PreOrderKey::Check);
    const Control dialog = terminal.Window("发出预埋单");
    dialog.Find(IDC_PRE_SEND_CANCEL).Click();
    dialog.WaitUntilGone();

    // The send button goes as the settings say.
    terminal.Find(IDC_PRE_ORDERS_CHECK_NONE).Click();
    Check(list, 1);
    terminal.Find(IDC_PRE_ORDERS_SEND).Click();
    // Sent without a dialog, with the order's own 2 lots.
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::SendPreOrder), ElementsAre("2002|3480|2|"));
    terminal.WaitForHint("发出预埋单成功!2002");
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendPreOrder), SizeIs(1));
}
