// The bank, passwords, and the queries that fill the terminal's pages.

#include "bus/cells/funds_cells.h"
#include "bus/text.h"
#include "tests/standins/gateway/conversation.h"

namespace {

using testing::StartsWith;
using Services = LoggedIn;

TEST_F(Services, TransfersCheckPasswordsAndMoveMoney) {
    const auto transfer = [this](const std::string& items) {
        return trader.Say("5301|S0001||10001|" + items + "|1|6222000011112222|1|");
    };
    EXPECT_EQ(transfer("|wrong|100|01"), "N|-1|银行密码错误|");
    EXPECT_EQ(transfer("wrong||100|02"), "N|-1|资金密码错误|");
    EXPECT_EQ(transfer("|bank012|-100|01"), "N|-1|转帐金额不正确|");
    EXPECT_EQ(transfer("|bank012|600000|01"), "N|-1|银行余额不足|");
    const std::string today = gateway.TradingDate();
    EXPECT_EQ(transfer("|bank012|300.50|01"),
              "Y|10001|1|1|模拟银行|6222000011112222|" + today + "|01|300.50|交易成功|09:30:00|Z|1|");
    EXPECT_THAT(transfer("fund456||100|02"), StartsWith("Y|"));
    EXPECT_THAT(transfer("|bank012||05"), testing::HasSubstr("|05|499799.50|"));
    EXPECT_EQ(gateway.Funds()[FundsCell::NetDeposit], "200.50");

    EXPECT_EQ(trader.Ask(5303, "|||1|"), "Y|3||");
    EXPECT_EQ(trader.Say("0|"),
              "1|10001|1|6222000011112222|||" + today + "|01|300.50|交易成功|09:30:00|模拟银行|Z|||B1|1||||");
    EXPECT_EQ(trader.Ask(5006, "||"), "Y|2||");

    EXPECT_THAT(trader.Say("5307|S0001||10001|fund456|3|6217000000009012|500|1|"), StartsWith("Y|1|"));
    EXPECT_THAT(trader.Say("5308|S0001||10001|fund456|1|"), testing::HasSubstr("|500.00|1|d|"));
}

TEST_F(Services, AChangedPasswordHoldsForTheNextLogin) {
    EXPECT_EQ(trader.Say("5013|S0001||10001|wrong|newpass|1|"), "N|-1|原密码错误|");
    EXPECT_EQ(trader.Say("5013|S0001||10001|trade123|abc|1|"), "N|-1|新密码不符合密码规则|");
    EXPECT_EQ(trader.Say("5014|S0001||10001|fund456|newfund|2|"), "Y|密码修改成功|");
    EXPECT_EQ(trader.Say("5013|S0001||10001|trade123|newpass|1|"), "Y|密码修改成功|");
    EXPECT_THAT(trader.LogIn(), StartsWith("N|"));
    EXPECT_THAT(trader.Say("5001|||10001|newpass|"), StartsWith("Y|"));
}

TEST_F(Services, WithSampleDataEveryPageHasRowsThatFitALine) {
    gateway.EnterSampleData();
    const std::string today = gateway.TradingDate(), lastMonth = DaysAfter(today, -31).substr(0, 6);
    const std::pair<int, std::string> kLists[] = {
        {5003, ""},          {5004, ""},
        {5006, ""},          {5008, ""},
        {5009, ""},          {5017, ""},
        {5102, ""},          {5124, ""},
        {5125, ""},          {5126, "1|"},
        {5127, ""},          {5142, ""},
        {5300, ""},          {5302, ""},
        {5303, ""},          {5310, ""},
        {5323, ""},          {5324, ""},
        {5325, ""},          {5326, ""},
        {5327, ""},          {5453, ""},
        {5454, ""},          {5465, ""},
        {5474, ""},          {5478, ""},
        {5491, ""},          {5472, "1|" + DaysAfter(today, -3) + '|'},
        {5472, "2|" + lastMonth + '|'}, {5116, today + "|S|S001|cu2703||2|"},
    };
    for (const auto& [function, items] : kLists) {
        SCOPED_TRACE(function);
        const int count = ToInt(GetTextAfterNthChar(trader.Ask(function, items), '|', 1));
        EXPECT_GT(count, 0);
        for (int i = 0; i < count; ++i) {
            const std::string record = trader.Say("0|");
            EXPECT_FALSE(record.starts_with("N|"));
            EXPECT_LT(record.size(), 980u);
        }
    }
}

TEST_F(Services, SingleRepliesPutTheirDataWhereTheReadersLook) {
    const std::string today = gateway.TradingDate();
    const std::tuple<int, std::string, std::string> kCases[] = {
        {5122, "", "Y|" + today + '|' + today + "||||09:30:00|"},
        {5304, "cu2703|S|68000||0|", "Y|29|1000000.00|29|29|"},
        {5402, "|1|", "Y|1000000.00|1|"},
        {5016, "S|S001|cu2703|2|", "Y|0|0|0|0|0|0|5.00|0|0|0|0|0|5.00|0|0|0|0|0|0|0.10|0|0.10|0|0.10|0|0.10|0|"},
        {5007, "S|au2706|",
         "Y|S||au2706|沪金2706|480.00|480.00|480.00|480.00|480.00|10|4800000.00||479.98|480.02|50|50|504.00|456.00|"},
        {5313, "|1|", "Y|08:30:00|15:30:00|09:00:00|15:00:00|"},
        {5406, "", "Y|10001|0001|1|monitor678|"},
        {5472, "1|" + DaysAfter(today, 1) + '|', "N|-1|结算单不存在|"},
        {5470, "", "Y|这是"},
        {5490, "1|", "Y|1|" + today + "|这是"},
        {3001, "", "Y|0||"},
        {5018, "", "Y|"},
        {5309, "", "Y|0||"},
        {5471, "", "Y|0||"},
        {5482, "3001|", "Y|"},
        {5483, "3001|", "Y|"},
        {5484, "", "Y|0||"},
    };
    for (const auto& [function, items, reply] : kCases) {
        EXPECT_THAT(trader.Ask(function, items), StartsWith(reply)) << function;
    }
}

}  // namespace
