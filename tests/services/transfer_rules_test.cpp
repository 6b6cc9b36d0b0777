#include "services/bankbridge/transfer_rules.h"

#include <gtest/gtest.h>

#include "tests/support/fake_bus.h"

namespace {

RowChain RowOf(std::vector<std::string> cells) {
    return RowChain::FromCells(cells);
}

TEST(TransferRules, OnlyUsableAccountsAreListedEachWithItsOwnFlags) {
    FakeBus bus;
    EXPECT_FALSE(ReadBankAccount(*RowOf({"1", "7", "甲", "123456", "1", "X", "1"})));
    EXPECT_FALSE(ReadBankAccount(*RowOf({"1", "7", "甲", "123456", "1", "Z", "2"})));

    BankAccountEntry account = *ReadBankAccount(*RowOf({"1", "7", "甲", "123456", "", "Z", "1", "0", "1", "0", "0"}));
    EXPECT_FALSE(account.NeedsFundPassword(TransferKind::Withdrawal));
    EXPECT_TRUE(account.NeedsFundPassword(TransferKind::Deposit));
    EXPECT_TRUE(account.NeedsFundPassword(TransferKind::BalanceQuery));
    for (const auto& [code, name] : {std::pair{"", "人民币"}, {" 2\t", "美元"}, {"3", ""}}) {
        account.currency = code;
        EXPECT_EQ(account.ListedCurrencyName(), name);
    }
}

TEST(TransferRules, AnAccountShowsOnlyItsLastFourCharacters) {
    EXPECT_EQ(MaskAccount("12345"), "*2345");
    EXPECT_EQ(MaskAccount("1234"), "1234");
    EXPECT_EQ(MaskAccount(""), "");
}

TEST(TransferRules, ATransferNeedsWhatItsKindAndItsAccountAskFor) {
    using enum TransferKind;
    const BankAccountEntry strict{"7", "甲", "123456"};
    const BankAccountEntry lenient{"7", "甲", "123456", "1", true, true};
    const struct {
        TransferInput input;
        BankAccountEntry account;
        std::string_view objection;
    } cases[] = {
        {{Deposit, "fund", "", ""}, strict, "银行密码为空！"},
        {{Deposit, "", "", "5"}, lenient, ""},
        {{Deposit, "", "bank", ""}, strict, "转帐金额为空！"},
        {{Withdrawal, "", "bank", "5"}, strict, "资金密码为空！"},
        {{Withdrawal, "fund", "", "5"}, strict, ""},
        {{Withdrawal, "", "", "5"}, lenient, "资金密码为空！"},
        {{BalanceQuery}, strict, ""},
        {{BalanceQuery}, {"7", "甲", ""}, "没有选择银行！"},
    };
    for (const auto& test : cases) {
        const std::optional<TransferObjection> objection = CheckTransfer(test.input, test.account);
        EXPECT_EQ(objection ? objection->text : "", test.objection) << &test - cases;
    }
}

TEST(TransferRules, TheHoursNeedAllFourTimes) {
    FakeBus bus;
    EXPECT_EQ(FormatTransferHours(*RowOf({"08:30:00", "15:30:00", "09:00:00", "1500"})),
              "出金:09:00-1500  入金:08:30-15:30");
    EXPECT_EQ(FormatTransferHours(*RowOf({"08:30:00", "15:30:00", "", "15:00:00"})), "");
}

}  // namespace
