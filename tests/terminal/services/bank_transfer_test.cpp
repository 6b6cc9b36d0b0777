#include "resources/bankbridge_ids.h"
#include "tests/terminal/driver/trader_test.h"

using namespace testing;

namespace {

constexpr int kBankCodeKey = 1, kAccountKey = 3, kCurrencyKey = 4, kAmountKey = 8;
constexpr char kSent[] = "发送请求已成功。请稍后手动查询结果！";

class BankTransfers : public TraderTest {
protected:
    void OpenTransfers() { terminal.Menu({"账户", "银期转账"}); }
};

TEST_F(BankTransfers, MoneyGoesOnlyToTheAccountThatIsShown) {
    const Control main = terminal.Start();
    OpenTransfers();
    const GridControl accounts = terminal.Grid(IDC_BANK_ACCOUNTS);
    EXPECT_THAT(accounts.Column(kAccountKey), ElementsAre("************2222", "************5678"));
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryBankTransferInfo), ElementsAre("|1|"));
    terminal.Find(IDC_INFO_HOURS).WaitForText("出金:09:00-15:00  入金:08:30-15:30");

    SubmitTransfer("300.50");
    terminal.Answer("银行密码为空！");
    terminal.Type(PracticeGateway::kBankPassword);
    main.Screenshot("bank_transfer");
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);
    terminal.Press(VK_RETURN);
    terminal.Answer(kSent);
    EXPECT_EQ(terminal.Find(IDC_TRANSFER_AMOUNT).Text(), "");

    // Sorting brings the other account under the cursor, and what was typed for the first one goes.
    terminal.Find(IDC_TRANSFER_AMOUNT).Enter("1");
    accounts.ClickTitle(kBankCodeKey);
    accounts.ClickTitle(kBankCodeKey);
    ASSERT_EQ(accounts.Cell(0, kAccountKey), "************5678");
    EXPECT_EQ(terminal.Find(IDC_BANK_ACCOUNT).Text(), "************5678");
    EXPECT_EQ(terminal.Find(IDC_TRANSFER_AMOUNT).Text(), "");
    EXPECT_FALSE(terminal.Find(IDC_BANK_PASSWORD).IsEnabled());
    accounts.ClickCell(0, kAccountKey);
    SubmitTransfer("20");
    terminal.Answer(kSent);

    accounts.Focus();
    terminal.Press(VK_DOWN);
    EXPECT_EQ(terminal.Find(IDC_BANK_ACCOUNT).Text(), "************2222");
    terminal.Find(IDC_TRANSFER_KIND).Choose("期转银(出金)");
    terminal.Find(IDC_FUND_PASSWORD).Enter("wrong987");
    SubmitTransfer("7");
    terminal.Answer("资金密码错误");
    EXPECT_EQ(terminal.Find(IDC_TRANSFER_AMOUNT).Text(), "7");
    // An Enter that is still held down does not send the refused transfer again.
    const Control submit = terminal.Find(IDC_TRANSFER_SUBMIT);
    submit.Focus();
    submit.Post(WM_KEYDOWN, VK_RETURN, MAKELPARAM(1, KF_REPEAT));
    terminal.Find(IDC_FUND_PASSWORD).Enter(PracticeGateway::kFundPassword);
    terminal.Find(IDC_TRANSFER_SUBMIT).Click();
    terminal.Answer(kSent);

    EXPECT_THAT(gateway.Received(FunctionCode::BankTransfer),
                ElementsAre(EndsWith("|10001||bank012|300.50|01|1|6222000011112222|1|"),
                            EndsWith("|10001|||20|01|2|6228000000005678|1|"), HasSubstr("|wrong987|"),
                            EndsWith("|10001|fund456||7|02|1|6222000011112222|1|")));

    terminal.Press(VK_ESCAPE);
    terminal.Press('3', VK_MENU);
    EXPECT_TRUE(accounts.IsVisible());
    terminal.Press('2', VK_MENU);
    const GridControl records = terminal.Grid(IDC_RECORDS_GRID);
    EXPECT_THAT(records.Column(kAmountKey), ElementsAre("300.50", "20.00", "7.00"));
    EXPECT_THAT(records.Column(kCurrencyKey), Each("人民币"));
    terminal.Find(IDC_RECORDS_CURRENCY).Choose("美元");
    terminal.Find(IDC_RECORDS_QUERY).Click();
    records.WaitForRowCount(0);
    terminal.Find(IDC_RECORDS_CURRENCY).Choose("全部");
    terminal.Find(IDC_RECORDS_QUERY).Click();
    records.WaitForCell(1, kAccountKey, "************5678");
    main.Screenshot("bank_records");

    terminal.Exit();
    for (const char* secret : {PracticeGateway::kBankPassword, PracticeGateway::kFundPassword, "wrong987"}) {
        EXPECT_THAT(terminal.FilesContaining(secret), IsEmpty());
    }
}

// A transfer whose reply cannot be read may have been made: it is not called failed, and no second one goes out before
// the records have come that would show it.
TEST_F(BankTransfers, ATransferWhoseReplyCannotBeReadWaitsForTheRecords) {
    terminal.Start();
    OpenTransfers();
    const GridControl accounts = terminal.Grid(IDC_BANK_ACCOUNTS);
    accounts.WaitForRowCount(2);
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryBankTransfers), SizeIs(1));  // of the opening
    accounts.ClickCell(1, kAccountKey);  // needs no bank password
    gateway.RewriteReply(FunctionCode::BankTransfer, 4, "?");
    gateway.SpoilReply(FunctionCode::QueryBankTransfers, PracticeGateway::Fault::Hold);
    SubmitTransfer("20");
    const std::string told = terminal.Answer("请查询确认是否已经转帐！");
    EXPECT_THAT(told, HasSubstr("已重新查询转账流水"));
    EXPECT_THAT(told, Not(HasSubstr("失败")));
    EXPECT_EQ(terminal.Find(IDC_TRANSFER_AMOUNT).Text(), "");
    const Control submit = terminal.Find(IDC_TRANSFER_SUBMIT);
    EXPECT_FALSE(submit.IsEnabled());

    gateway.Release();
    EXPECT_TRUE(terminal.WaitUntil("the button free again", [&] { return submit.IsEnabled(); }));
    EXPECT_THAT(gateway.Received(FunctionCode::BankTransfer), SizeIs(1));
    EXPECT_THAT(gateway.Received(FunctionCode::QueryBankTransfers), SizeIs(2));
    terminal.Press('2', VK_MENU);
    terminal.Grid(IDC_RECORDS_GRID).WaitForCell(0, kAccountKey, "************5678");
}

TEST_F(BankTransfers, TheAccountsAreFetchedOnceForEachLoginAndAgainAfterARefusal) {
    gateway.Refuse(FunctionCode::QueryBankAccounts, "银行系统维护");
    terminal.Start();
    OpenTransfers();
    terminal.Answer("银行系统维护");
    SubmitTransfer("5");
    terminal.Find(IDC_INFO_QUERY).Click();
    terminal.Answer("请在列表中选择银行！");

    for (int visit = 0; visit < 2; ++visit) {
        terminal.Find(IDC_BANK_BACK).Click();
        OpenTransfers();
        terminal.Grid(IDC_BANK_ACCOUNTS).WaitForRowCount(2);
    }
    EXPECT_THAT(gateway.Received(FunctionCode::QueryBankAccounts), SizeIs(2));

    terminal.LogInAgain();
    OpenTransfers();
    terminal.Grid(IDC_BANK_ACCOUNTS).WaitForRowCount(2);
    EXPECT_THAT(gateway.Received(FunctionCode::QueryBankAccounts), SizeIs(3));
    EXPECT_THAT(gateway.Received(FunctionCode::BankTransfer), IsEmpty());
}

}  // namespace
