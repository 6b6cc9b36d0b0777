/*
 * Takes the terminal through logins that succeed, fail, are cancelled or are repeated, against the
 * practice gateway. What a test wants changed in the gateway, the server lists or the modules is
 * arranged before the launch, except where a running terminal is to log in again. Results are read
 * from the windows, the terminal's tables, its exit code and the requests that the gateway
 * received.
 */
#include "resources/host_ids.h"
#include "tests/terminal/host/host_test.h"

using namespace testing;

using Login = HostTest;

TEST_F(Login, AWrongPasswordSaysSoAndAsksAgain) {
    terminal.Launch();
    const Control window = terminal.Window("用户登录");
    window.Find(IDOK).Click();
    EXPECT_EQ(window.Find(IDC_LOGIN_COMPLAINT).Text(), "请输入资金帐号！");
    window.Find(IDC_LOGIN_ACCOUNT).Enter("10001");
    // 17 characters, one more than the window accepts.
    window.Find(IDC_LOGIN_PASSWORD).Enter("seventeen-letters");
    window.Find(IDOK).Click();
    EXPECT_THAT(window.Find(IDC_LOGIN_COMPLAINT).Text(), HasSubstr("最多16位"));
    window.Screenshot("login");
    // Both complaints came from the window itself, before anything was sent.
    EXPECT_THAT(gateway.Received(), IsEmpty());

    terminal.LogIn("wrong999");
    terminal.Window("登录失败").Screenshot("host_box");
    terminal.Answer("客户号或密码错误");
    EXPECT_EQ(terminal.Find(IDC_LOGIN_ACCOUNT).Text(), "10001");
    EXPECT_EQ(terminal.Find(IDC_LOGIN_PASSWORD).Text(), "");
    // The refused password went out once and was not tried again unasked.
    EXPECT_THAT(gateway.Received(FunctionCode::Login), SizeIs(1));

    terminal.LogIn();
    terminal.WaitUntilOpen();
    EXPECT_THAT(terminal.Table(kContractTable), SizeIs(8));
    EXPECT_THAT(terminal.Table(kTradingCodeTable), SizeIs(4));
    terminal.Exit();
    EXPECT_THAT(gateway.Received(FunctionCode::Logout), SizeIs(1));
    // The account number has to turn up first: it shows that the search does find text in the
    // files, without which the empty results for the secrets would prove nothing.
    EXPECT_THAT(terminal.FilesContaining("10001"), Not(IsEmpty()));
    for (const char* secret : {PracticeGateway::kPassword, "wrong999", PracticeGateway::kQuoteToken}) {
        EXPECT_THAT(terminal.FilesContaining(secret), IsEmpty()) << secret;
    }
}

TEST_F(Login, TheRandomKeyboardTypesThePasswordThroughAPortal) {
    gateway.WriteServerLists(PracticeGateway::LoginMode::Portal, terminal.Path());
    terminal.Launch();
    terminal.Find(IDC_LOGIN_ACCOUNT).Enter("10001");
    terminal.Find(IDC_LOGIN_KEYBOARD).Click();
    const Control keyboard = terminal.Window("随机键盘");
    EXPECT_EQ(terminal.Bus(kLogin, "_QueryChecked").result, 1);
    // The capital A is typed and taken back at once, so the shift keys and the backspace are tried
    // without leaving a trace in the password.
    for (const char* key : {"t", "r", "上档", "A", "退格", "下档", "a", "d", "e", "1", "2", "3"})
        keyboard.Find(key).Click();
    terminal.Screenshot("random_keyboard");
    keyboard.Find(IDOK).Click();
    keyboard.WaitUntilGone();
    terminal.Window("用户登录").Find(IDOK).Click();
    terminal.WaitUntilOpen();
    EXPECT_EQ(terminal.Bus(kLogin, "_QueryChecked").result, 0);
    EXPECT_THAT(gateway.Received(FunctionCode::PortalParams), Not(IsEmpty()));
}

TEST_F(Login, MissingReferenceDataFailsTheLoginAndCancellingLeaves) {
    // The password is accepted here; the login fails on one of the queries that follow it.
    gateway.Refuse(FunctionCode::QueryExchangeDetails, "系统正在初始化");
    terminal.Launch();
    terminal.LogIn();
    terminal.Answer("系统正在初始化");
    terminal.Window("用户登录").Find(IDCANCEL).Click();
    // Leaving by choice ends with 0, while the missing module in the next test ends with 1.
    EXPECT_EQ(terminal.WaitForExit(), 0u);
}

TEST_F(Login, AMissingModuleIsShownAndFailsTheProgram) {
    terminal.AddModule("Absent.dll");
    terminal.Launch();
    terminal.Answer("装载功能模块的动态连接库失败：Absent.dll！");
    EXPECT_EQ(terminal.WaitForExit(), 1u);
}

TEST_F(Login, ASecondLoginCanBeCancelledOrStartsAfreshWithoutLeaking) {
    gateway.EnterSampleData();
    const Control first = terminal.Start();
    // The baseline for the check that a second login gives back all frame memory it took.
    const int blocks = terminal.FrameBlocks();
    EXPECT_GE(blocks, 0);
    terminal.Menu({"系统", "重新登录"});
    terminal.Window("用户登录").Close();
    EXPECT_TRUE(first.IsVisible());
    EXPECT_EQ(gateway.LoggedInLinks(), 2);

    // With every push dropped, the new trading day can reach the terminal only through the second
    // login.
    gateway.SpoilPush(PracticeGateway::Fault::Drop, PracticeGateway::kForEver);
    gateway.StartTradingDay(DaysAfter(gateway.TradingDate(), 1));
    terminal.LogInAgain();
    EXPECT_TRUE(OrdersEqualTheBooks());
    EXPECT_THAT(terminal.Table(kContractTable), SizeIs(8));
    terminal.WaitUntil("the frame memory to be given back", [&] { return terminal.FrameBlocks() == blocks; });

    // Keeps one block on purpose, to show that the counter would have noticed a leak.
    void* kept = nullptr;
    terminal.Bus(kFrameWindow, "_AllocGlobalMemory", {}, BytesOf(kept));
    terminal.WaitUntil("a kept block to be counted", [&] { return terminal.FrameBlocks() == blocks + 1; });
}

TEST_F(Login, TheTerminalOpensWithoutQuotations) {
    terminal.WithoutQuotations();
    terminal.Start();
    terminal.WaitForHint("行情网关登录失败");
    EXPECT_EQ(terminal.Bus(kGlobalData, "_GetQuotationStatus").result, 0);
}
