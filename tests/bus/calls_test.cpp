#include <gmock/gmock.h>

#include "bus/calls/communication_calls.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/linked_orders.h"
#include "bus/calls/login_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/files.h"
#include "bus/request_record.h"
#include "tests/support/fake_bus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

FakeBus::Handler AnswerWith(std::string text) {
    return [text](const BusCall& call) {
        return CopyFixedText(text, static_cast<char*>(call.result), call.resultSize), 1;
    };
}

class Login : public testing::Test {
protected:
    Login() { bus.Load("GlobalData.dll"); }

    bool LogIn(const std::string& reply) {
        bus.On(kCommunication, "_LoginExch", AnswerWith(reply));
        return LoginToServer(LoginServer::Trade, request, error);
    }

    // The session is its last field, and is not closed.
    const std::string accepted = "A|mac|1|Y|8001|张三|20100104|2,0,500|15,17|练习|practice|||||||||0123456789abcdefXYZ";
    const LoginRequest request{"user", "8001", "secret", "6.45", "0", ""};
    FakeBus bus;
    std::string error;
};

}  // namespace

TEST(HostCalls, MessageBoxGivesTheButtonAndAnUnansweredOneRefuses) {
    FakeBus bus;
    EXPECT_EQ(ShowVXMessageBox("", "", MB_YESNO), IDNO);
    EXPECT_EQ(ShowVXMessageBox("", "", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(ShowVXMessageBox("", "", MB_ABORTRETRYIGNORE), IDOK);
    bus.On(kHostshell, "_ShowVXMessageBox");
    EXPECT_EQ(ShowVXMessageBox("", "", MB_YESNO), IDYES);
    EXPECT_EQ(ShowVXMessageBox("", "", MB_OKCANCEL), IDOK);
}

TEST(HostCalls, ALongTextIsCutBetweenCharactersAndKeepsTheItemsInPlace) {
    FakeBus bus;
    std::string text;
    while (text.size() < 2000) text += "单";
    const std::string cut = text.substr(0, 1022);

    ShowVXMessageBox("提示", text, MB_YESNO);
    SetHintText(HintType::Error, text, nullptr);
    WriteErrorLog(LogType::Operation, text);
    EXPECT_THAT(bus.Calls(kHostshell, "_ShowVXMessageBox"), ElementsAre(Items{"提示", cut, "4"}));
    EXPECT_THAT(bus.Calls(kFrameWindow, "_SetHintText"), ElementsAre(Items{"4", cut}));
    // The log says so, and how long the whole was.
    const auto logged = bus.Calls(kFrameWindow, "_WriteErrorLog");
    ASSERT_EQ(logged.size(), 1u);
    ASSERT_EQ(logged[0].size(), 2u);
    const std::string entry = logged[0][1];
    EXPECT_EQ(logged[0][0], "3");
    EXPECT_LE(entry.size(), kMaxCellText);
    const std::string note = "……（此条日志共2000字节，只记下前面的部分）";
    EXPECT_TRUE(entry.ends_with(note)) << entry;
    EXPECT_TRUE(text.starts_with(entry.substr(0, entry.size() - note.size())));
    EXPECT_GT(entry.size(), 1000u);
}

TEST(FrameCalls, AnswersComeBackThroughAddresses) {
    FakeBus bus;
    EXPECT_EQ(QueryShortcutKey(0x3F, ShortcutGroup::Orders), 0);
    EXPECT_EQ(GetPopupWindowType(), OpenOrderWindow::None);

    bus.On(kFrameWindow, "_QueryShortcutKey",
           [](const BusCall& call) { return *call.Pointer<int>(2) = call.Int(0) + call.Int(1), 1; });
    bus.On(kFrameWindow, "_QueryShortcutKeyName",
           [](const BusCall& call) { return CopyFixedText("F5", call.Pointer<char>(2), 3), 1; });
    bus.On(kFrameWindow, "_GetHintText",
           [](const BusCall& call) { return static_cast<ParamTable*>(call.result)->AddString("6\n"); });
    EXPECT_EQ(QueryShortcutKey(ShortcutKeyOf(0x813F0001), ShortcutGroup::Orders), 0x813F + 2);
    EXPECT_EQ(QueryShortcutKeyName(2001, ShortcutGroup::Orders), "F5");
    EXPECT_THAT(GetHintText(), ElementsAre("6\n"));
}

TEST(LinkedOrderCalls, AnExchangeOrderAlwaysEndsWithItsMinimumQuantity) {
    FakeBus bus;
    bus.On(kFrameWindow, kRelatedOrderPlain);
    const LinkedOrderSender sender{kStopguard, kRelatedOrderPlain, kSingleLegOrderReply};
    LinkedOrder order{.terms = {"S", "rb2705", "0", "0", "0", "2", "3500", "81000001", "S001"}};
    ASSERT_TRUE(SendLinkedOrder(sender, order));
    ASSERT_TRUE(SendLinkedExchangeOrder(sender, order));
    order.options.minQuantity = "2";
    ASSERT_TRUE(SendLinkedExchangeOrder(sender, order));

    const Items head{kStopguard, kRelatedOrderPlain, "36870", "S", "rb2705", "0", "0", "0", "2",
                     "3500",     "81000001",         "S001",  "0", "0",      "",  "0"};
    const auto with = [&](std::initializer_list<std::string> last) {
        Items items = head;
        items.insert(items.end(), last);
        return items;
    };
    EXPECT_THAT(bus.Calls(kFrameWindow, kRelatedOrderPlain), ElementsAre(head, with({""}), with({"2"})));
}

TEST(GlobalDataCalls, SettingsThatCannotBeReadAreNotOverwritten) {
    FakeBus bus;
    EXPECT_FALSE(ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.accountPage = 2; }));
    EXPECT_THAT(bus.Calls(kGlobalData, "_SetOrderConfigParam"), IsEmpty());
}

TEST_F(Login, FillsTheGlobalDataAndRestrictsTheMenus) {
    ASSERT_TRUE(LogIn(accepted)) << error;
    EXPECT_THAT(bus.Calls(kCommunication, "_LoginExch"),
                ElementsAre(Items{"", "user", "8001", "secret", "6.45", "0", ""}));

    const LoginInfo login = GetLoginInfo();
    EXPECT_STREQ(login.account, "8001");
    EXPECT_STREQ(login.session, "0123456789abcde");
    EXPECT_STREQ(login.certificateType, "0");
    EXPECT_STREQ(login.customerName, "张三");
    EXPECT_STREQ(login.tradingDate, "20100104");
    EXPECT_EQ(login.QuotePollSeconds(), 2);
    EXPECT_EQ(login.MinQueryIntervalMs(), 500);

    EXPECT_TRUE(IsModuleMenuAvailable(kStopguard, kProfitLossOrderItem));
    EXPECT_TRUE(IsModuleMenuAvailable(kStopguard, kBatchOrderItem));
    EXPECT_FALSE(IsModuleMenuAvailable(kStopguard, kConditionOrderItem));
    EXPECT_FALSE(IsModuleMenuAvailable(kBankbridge, "anything"));
    EXPECT_TRUE(IsModuleMenuAvailable(kStopguard, "_Unknown"));
    EXPECT_TRUE(IsModuleMenuAvailable(kLedgerpane));
}

TEST_F(Login, FailsWithAReasonWhenRefusedOrNotStored) {
    EXPECT_FALSE(LogIn("A|mac|1|N|0|密码错误"));
    EXPECT_EQ(error, "密码错误");
    EXPECT_STREQ(GetLoginInfo().account, "");

    bus.On(kGlobalData, "_SetLoginInfo", 0);
    EXPECT_FALSE(LogIn(accepted + std::string(2000, 'x')));
    EXPECT_EQ(error, "保存登录信息失败！");

    bus.On(kCommunication, "_LoginQuo", AnswerWith("A|mac|2|Y"));
    EXPECT_TRUE(LoginToServer(LoginServer::Quotation, request, error));
    EXPECT_THAT(bus.Calls(kCommunication, "_LoginQuo"), ElementsAre(Items{"", "user", "6.45"}));
}

TEST_F(Login, SignOffCarriesTheIdentityWithTheChangedPassword) {
    ASSERT_TRUE(LogIn(accepted));
    ASSERT_TRUE(SetLoginInfo({.password = "changed"}));
    EXPECT_FALSE(SetLoginInfo({.password = "seventeen-letters"}));
    EXPECT_STREQ(GetLoginInfo().customerName, "张三");

    bus.On(kCommunication, "_MakeRequestNo", [](const BusCall& call) { return *call.ResultAs<int>() = 7, 1; });
    EXPECT_EQ(ClientSignOff("bye"), 0);

    std::string line;
    bus.On(kCommunication, "_DoFunction",
           [&](const BusCall& call) { return line = call.Pointer<RequestRecord>(0)->commands->Line(), 1; });
    EXPECT_EQ(ClientSignOff("bye"), 7);
    EXPECT_EQ(line, "R||7|5461|0123456789abcde|user|8001|changed|bye|");
}

TEST_F(Login, AServersTextsCannotLeadAPathElsewhere) {
    ASSERT_TRUE(LogIn("A|mac|1|Y|8001|张三|..\\..\\x||||..\\a/b|"));
    EXPECT_STREQ(GetLoginInfo().folderPrefix, "___a_b");
    EXPECT_STREQ(GetLoginInfo().tradingDate, "");
}

TEST_F(Login, QuotationAreaIsTheSelectedOneOrTheDefault) {
    ASSERT_TRUE(LogIn(accepted));
    EXPECT_EQ(ReadQuotationAreaName(), "练习");

    std::string file(8 + 2 * 140, '\0');
    file.replace(8, 5, "first");
    file.replace(8 + 140 + 8, 132, 132, 's');
    const auto nameWith = [&](char selected, std::size_t length) {
        file[4] = selected;
        MakePath(CommonConfigPath("QuotationArea"));
        ReplaceFileContents(CommonConfigPath("QuotationArea\\practice.dat"), file.substr(0, length));
        return ReadQuotationAreaName();
    };
    EXPECT_EQ(nameWith(0, file.size()), "first");
    EXPECT_EQ(nameWith(1, file.size()), std::string(132, 's'));
    EXPECT_EQ(nameWith(2, file.size()), "练习");
    for (const std::size_t length : {0, 7, 148, 287}) EXPECT_EQ(nameWith(1, length), "练习") << length;
}
