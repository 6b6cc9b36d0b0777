#include "resources/credrenew_ids.h"
#include "resources/host_ids.h"
#include "tests/terminal/driver/trader_test.h"

using namespace testing;

namespace {

using Passwords = TraderTest;

TEST_F(Passwords, OnlyAnAcceptedTradingPasswordBecomesTheLogins) {
    const Control main = terminal.Start();
    terminal.Menu({"账户", "修改密码"});
    terminal.Find(IDC_PASSWORD_RULES).WaitForText("交易密码长度为6至8位。\n建议同时使用字母和数字。\n");
    terminal.Find(IDC_PASSWORD_SUBMIT).Click();
    terminal.Answer("原密码不允许为空！");
    terminal.Press(VK_ESCAPE);
    terminal.Find(IDC_NEW_PASSWORD_KEYBOARD).Click();
    const Control key = terminal.Find(IDC_KEYBOARD_FIRST_KEY);
    key.Click();
    EXPECT_EQ(terminal.Find(IDC_NEW_PASSWORD).Send(WM_GETTEXTLENGTH), 1);
    key.Parent().Find(IDOK).Click();
    EnterPasswords(PracticeGateway::kPassword, "fresh111");
    main.Screenshot("password_change");
    for (const int id : {IDC_OLD_PASSWORD, IDC_NEW_PASSWORD, IDC_CONFIRM_PASSWORD}) {
        EXPECT_NE(terminal.Find(id).Send(EM_GETPASSWORDCHAR), 0);
    }

    // A second change is submitted while the first is unanswered, and is refused. Its ninth character is not taken.
    gateway.SpoilReply(FunctionCode::ModifyPassword, PracticeGateway::Fault::Hold);
    terminal.Find(IDC_PASSWORD_SUBMIT).Click();
    terminal.WaitForRequests(FunctionCode::ModifyPassword);
    ChangePassword("wrong222", "stale333x");
    gateway.Release();
    terminal.Answer("原密码错误");
    terminal.Answer("修改交易密码成功！");
    EXPECT_THAT(gateway.Received(FunctionCode::ModifyPassword),
                ElementsAre(EndsWith("|trade123|fresh111|1|"), EndsWith("|wrong222|stale333|1|")));

    const Control kind = terminal.Find(IDC_PASSWORD_KIND);
    kind.Choose("2.资金密码");
    ChangePassword(PracticeGateway::kFundPassword, "money444");
    terminal.Answer("修改资金密码成功！");
    kind.Choose("3.委托密码");
    EXPECT_EQ(terminal.Find(IDC_PASSWORD_RULES).Text(), "");
    kind.Choose("1.交易密码");
    terminal.Find(IDC_PASSWORD_RESET).Click();
    kind.Choose("2.资金密码");
    EXPECT_THAT(gateway.Received(FunctionCode::QueryPasswordRules),
                ElementsAre(EndsWith("|trade123|1|"), EndsWith("|fresh111|2|"), EndsWith("|fresh111|2|")));

    terminal.Exit();
    EXPECT_THAT(terminal.Log(), HasSubstr("|10001|********|********|1|"));
    for (const char* secret : {"trade123", "fresh111", "wrong222", "stale333", "fund456", "money444"}) {
        EXPECT_THAT(terminal.FilesContaining(secret), IsEmpty());
    }
}

}  // namespace
