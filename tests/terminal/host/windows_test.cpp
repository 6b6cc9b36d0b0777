/*
 * These tests work the host's own windows as a user would, with keys, clicks and bus calls: the
 * question on leaving, the console lock, the choice of contracts and the stored order input. They
 * check both what a window shows and what the terminal does behind it, and some save a screenshot
 * on the way.
 */
#include "bus/records/order_input_record.h"
#include "resources/host_ids.h"
#include "tests/terminal/host/host_test.h"

using namespace testing;

using HostWindows = HostTest;

TEST_F(HostWindows, AQuestionIsRefusedByEscapeAndNotConfirmedByAHeldEnter) {
    ASSERT_TRUE(::DeleteFileA(terminal.Path("quorvane.CHM").c_str()));  // so that the help key answers with a box
    const Control main = terminal.Start();
    main.Close();
    const Control box = terminal.Window("退出确认");
    box.Screenshot("host_question");
    EXPECT_FALSE(main.IsEnabled());
    box.Find(IDOK).Focus();
    // KF_REPEAT marks the key as already held down, so an Enter still pressed from before must not
    // confirm the question.
    box.Find(IDOK).Post(WM_KEYDOWN, VK_RETURN, MAKELPARAM(1, KF_REPEAT));
    terminal.Press(VK_F1);  // the help key is no shortcut here
    EXPECT_THAT(terminal.Boxes(), ElementsAre("退出确认: 退出网上交易系统？"));
    terminal.Press(VK_ESCAPE);
    box.WaitUntilGone();

    main.Focus();
    terminal.Press(VK_F1);
    terminal.Answer("帮助");
}

TEST_F(HostWindows, TheIdleConsoleLocksAndOpensOnlyToThePassword) {
    terminal.Ini("Frame.ini", "FrameWindow").SetInt("LockConsoleTime", 2);
    terminal.Launch();
    terminal.LogIn();
    const Control lock = terminal.Window("屏幕已锁定");
    EXPECT_THAT(terminal.Windows(), SizeIs(1));
    // Closing the lock must not open the console: the same window is used again in the next lines.
    lock.Close();
    lock.Find(IDC_UNLOCK_PASSWORD).Enter("trade12");
    lock.Find(IDOK).Click();
    EXPECT_THAT(lock.AllText(), HasSubstr("密码错误"));
    lock.Screenshot("console_lock");
    EXPECT_EQ(terminal.Bus(kLockConsole, "_QueryLockConsole").result, 1);
    EXPECT_FALSE(terminal.Main().IsVisible());

    // Pushes are still taken in while the console is locked.
    gateway.Ask(FunctionCode::SendOrder, "S|rb2705|0|0|0|2|3450|");
    terminal.WaitUntil("the order behind the lock", [&] { return OrdersEqualTheBooks(); });

    // A far longer idle time, so that the console does not lock again before the checks below.
    terminal.Bus(kLockConsole, "_Initialize", {300'000});
    lock.Find(IDC_UNLOCK_PASSWORD).Enter(PracticeGateway::kPassword);
    lock.Find(IDC_UNLOCK_PASSWORD).Post(WM_KEYDOWN, VK_RETURN);
    lock.WaitUntilGone();
    EXPECT_TRUE(terminal.Main().IsVisible());
    EXPECT_EQ(terminal.Bus(kLockConsole, "_QueryLockConsole").result, 0);
}

TEST_F(HostWindows, ChosenContractsOutliveAKilledTerminal) {
    const auto open = [this] {
        terminal.Start();
        terminal.PostBus(kFrameWindow, "_SelectMenuItem", {kOptionalContract});
        return terminal.Window("自选合约设置");
    };
    const Control window = open();
    // Of four additions one is a double, and IF2703 is removed afterwards, which leaves rb2705 and
    // DCI.
    for (const char* contract : {"rb2705", "IF2703", "DCI", "rb2705"}) {
        window.Find(IDC_OPTIONAL_OFFERED).Choose(contract);
        window.Find(IDC_OPTIONAL_ADD).Click();
    }
    window.Find(IDC_OPTIONAL_CHOSEN).Choose("IF2703");
    window.Find(IDC_OPTIONAL_REMOVE).Click();
    window.Screenshot("optional_contracts");
    // The terminal gets no chance to save on leaving, so the choice must have been stored before
    // this.
    terminal.Kill();

    EXPECT_THAT(open().Find(IDC_OPTIONAL_CHOSEN).Entries(), ElementsAre("上期所 rb2705", "大商所 DCI"));
}

TEST_F(HostWindows, TheOrderInputKeepsEachCallersOrder) {
    terminal.Start();
    const HostOrderInput order{.contract = "rb2705"};
    EXPECT_TRUE(terminal.Bus(kOrderInput, "_SetOrderInput", {"one", 0}, BytesOf(order)).result);
    EXPECT_STREQ(terminal.Get<HostOrderInput>(kOrderInput, "_GetOrderInput", {"one"}).contract, "rb2705");
    // A caller that has stored nothing gets an empty order and not that of "one".
    EXPECT_STREQ(terminal.Get<HostOrderInput>(kOrderInput, "_GetOrderInput", {"other"}).contract, "");
}
