// Logins, the portal, recording and faults.

#include <numeric>

#include "bus/files.h"
#include "bus/text.h"
#include "bus/wire_line.h"
#include "tests/standins/gateway/conversation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Fault = PracticeGateway::Fault;
using Faults = LoggedIn;

std::string Frame(char kind, const std::string& payload) {
    return std::string("WC") + kind + std::string(BytesOf(static_cast<int>(payload.size()))) + payload +
           static_cast<char>(std::accumulate(payload.begin(), payload.end(), 0));
}

std::string AskPortal(LoopbackClient& portal, const std::string& text) {
    portal.Send(Frame('D', text));
    const std::string header = portal.ReadBytes(7).value();
    const std::string payload = portal.ReadBytes(static_cast<unsigned char>(header[3])).value();
    return header + payload + portal.ReadBytes(1).value() == Frame('D', payload) ? payload : "(broken)";
}

TEST(Login, OpensOnlyWhatItsKindMayUse) {
    PracticeGateway gateway;
    Conversation link(gateway);
    EXPECT_EQ(link.Ask(5102), "N|-1|还没有登录|");
    EXPECT_EQ(link.Say("5001|||10001|wrong|ip|1|1||"), "N|-1|客户号或密码错误|");
    EXPECT_EQ(link.Ask(5102), "N|-1|还没有登录|");

    EXPECT_THAT(link.Say("5001|||10001|trade123|ip|||2|"), StartsWith("Y|"));
    EXPECT_EQ(link.Ask(5129, "1|||"), "Y|10001|01|");
    EXPECT_THAT(link.Ask(5102), StartsWith("N|"));

    const std::string login = "A|mac|7|" + link.LogIn();
    EXPECT_THAT(login, StartsWith("A|mac|7|Y|10001|模拟客户|" + gateway.TradingDate() + "|1,0,1000,|"));
    EXPECT_EQ(GetLineField(login, 20), "S0001");
    EXPECT_EQ(link.Ask(4242), "N|-1|不支持的功能号|");
    EXPECT_EQ(link.Ask(5451), "Y|1|10001|quote345|");
    EXPECT_EQ(link.Say("0|"), Format("127.0.0.1|%d|", gateway.Port()));
    EXPECT_EQ(link.Say("0|"), "N|-1|没有后续记录|");
    EXPECT_EQ(link.Ask(5461), "Y|0||");
    EXPECT_EQ(link.Ask(5102), "N|-1|还没有登录|");

    EXPECT_THAT(link.Say("5001|||10001|trade123|ip|||1|"), StartsWith("N|"));
    EXPECT_THAT(link.Say("5001|||10001|quote345|ip|||1|"), StartsWith("Y|"));
    EXPECT_EQ(link.Ask(5128, "S,cu2703;S,none;J,IF2703;|"), "Y|68000;0;3900.0;|");
    EXPECT_THAT(link.Ask(5011, "S|rb2705|0|0|0|1|3450|"), StartsWith("N|"));
}

TEST(Portal, AnswersFramesAndDropsABrokenOne) {
    PracticeGateway gateway;
    LoopbackClient portal(gateway.Port());
    const std::string key = Frame('K', "key");
    portal.Send(key.substr(0, 1));
    gateway.Received();  // the gateway has now seen the first byte alone
    portal.Send(key.substr(1));
    EXPECT_EQ(portal.ReadBytes(8), Frame('K', ""));

    const std::string self = Format("127.0.0.1:%d", gateway.Port());
    const std::string params = AskPortal(portal, "R|9000|10001|host:1|0|0,1|||1.0|");
    EXPECT_EQ(GetLineField(params, 5), "Y");
    EXPECT_EQ(GetLineField(params, 17), "2");
    EXPECT_EQ(GetLineField(params, 18), Format("%s,%s,500,1,0,%s,%s,500,1,1,", self, self, self, self));
    EXPECT_EQ(GetLineField(params, 20), "3");
    EXPECT_EQ(AskPortal(portal, "R|9052|10001|host:1|"), "A|9052|10001|host:1|Y|1|01,|");
    EXPECT_EQ(AskPortal(portal, "H|9099||||"), "A|9099|||Y|");
    EXPECT_EQ(GetLineField(AskPortal(portal, "R|||5001||||||||2|"), 25), "0/100");

    gateway.Refuse(FunctionCode::PortalParams, "客户不存在", 1, -1001);
    EXPECT_EQ(AskPortal(portal, "R|9000|1|h|"), "A|9000|1|h|N|-1001|客户不存在|");
    gateway.SpoilReply(FunctionCode::PortalPing, Fault::Garble);
    EXPECT_EQ(AskPortal(portal, "H|9099||||"), "(broken)");
    EXPECT_THAT(gateway.Received(FunctionCode::PortalPing), SizeIs(2));

    std::string broken = Frame('D', "H|9099||||");
    ++broken.back();
    portal.Send(broken);
    EXPECT_EQ(portal.ReadBytes(1), std::nullopt);
}

TEST_F(LoggedIn, EveryRequestMustCarryTheSessionAndTheCurrentPassword) {
    EXPECT_EQ(trader.Say("5003|S0002||10001|trade123|"), "N|-1|会话无效|");
    EXPECT_EQ(trader.Say("5003|S0001||10002|trade123|"), "N|-1|客户号或密码错误|");
    EXPECT_THAT(trader.Say("5013|S0001||10001|trade123|fresh456|1|"), StartsWith("Y|"));
    EXPECT_EQ(trader.Ask(5003), "N|-1|客户号或密码错误|");
    EXPECT_EQ(trader.Say("5003|S0001||10001|fresh456|"), "Y|0||");
}

TEST_F(Faults, ApplyInOrderAndOnlyARefusalSparesTheBooks) {
    const std::string order = "S|rb2705|0|0|0|1|3450|";
    gateway.SpoilPush(Fault::Drop, PracticeGateway::kForEver);
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Pass);
    gateway.Refuse(FunctionCode::SendOrder, "a|b");
    gateway.Answer(FunctionCode::SendOrder, "y|9|");
    for (const Fault fault : {Fault::Garble, Fault::Double, Fault::Drop, Fault::Cut}) {
        gateway.SpoilReply(FunctionCode::SendOrder, fault);
    }

    EXPECT_THAT(trader.Ask(5011, order), StartsWith("Y|1001|"));
    EXPECT_EQ(trader.Ask(5011, order), "N|-1|a\001b|");
    EXPECT_EQ(trader.Ask(5011, order), "y|9|");
    EXPECT_THAT(trader.Ask(5011, order), StartsWith("#"));
    EXPECT_THAT(trader.Ask(5011, order), StartsWith("Y|1003|"));
    EXPECT_THAT(trader.Read(), StartsWith("A|mac|7|Y|1003|"));
    trader.Send("5011|S0001||10001|trade123|" + order);
    EXPECT_THAT(trader.Pushes(), IsEmpty());
    EXPECT_EQ(trader.Ask(5011, order), "(closed)");

    EXPECT_THAT(gateway.Orders(), SizeIs(5));
    EXPECT_EQ(gateway.ReceivedItems(FunctionCode::SendOrder), std::vector<std::string>(7, order));
}

TEST_F(Faults, ARecordDamageForOneListComesFirstAndSparesTheRecordsOfAnother) {
    gateway.AddPosition("m2705", PracticeGateway::Side::Buy, 2, 0, 3000);
    gateway.RewriteReply(FunctionCode::NextRecord, 4, "any");
    gateway.RewriteRecord(FunctionCode::QueryPositions, 4, "positions");

    EXPECT_THAT(trader.Ask(5102), StartsWith("Y|2|"));
    EXPECT_THAT(trader.Ask(0), StartsWith("any|"));
    EXPECT_THAT(trader.Ask(5004, gateway.TradingDate() + "|||1||||0|"), StartsWith("Y|3|"));
    EXPECT_THAT(trader.Ask(0), StartsWith("positions|"));
    EXPECT_THAT(trader.Ask(0), StartsWith("|买小计|"));
}

// Given while a list is under way, a record damage waits for the first record of the next one: a list is damaged whole.
// The requests that a test spares go by it, so that its damage is for its own request only.
TEST_F(Faults, ARecordDamageMeetsListsWholeAndSparedRequestsGoBy) {
    gateway.AddPosition("m2705", PracticeGateway::Side::Buy, 2, 0, 3000);
    const auto listPositions = [&] {
        EXPECT_THAT(trader.Ask(5004, gateway.TradingDate() + "|||1||||0|"), StartsWith("Y|3|"));
    };
    const auto damaged = StartsWith("positions|");
    listPositions();
    EXPECT_THAT(trader.Ask(0), Not(damaged));
    gateway.RewriteRecord(FunctionCode::QueryPositions, 4, "positions", PracticeGateway::kForEver);
    EXPECT_THAT(trader.Ask(0), StartsWith("|买小计|"));
    EXPECT_THAT(trader.Ask(0), Not(damaged));
    EXPECT_THAT(trader.Ask(0), StartsWith("N|"));
    for (int list = 0; list < 2; ++list) {
        listPositions();
        EXPECT_THAT(trader.Ask(0), damaged);
        EXPECT_THAT(trader.Ask(0), StartsWith("|买小计|"));
        EXPECT_THAT(trader.Ask(0), Not(damaged));
        EXPECT_THAT(trader.Ask(0), StartsWith("N|"));
    }
    gateway.SpareRequestsFrom(8);  // the conversation's requests are numbered 7
    listPositions();
    EXPECT_THAT(trader.Ask(0), damaged);
    gateway.SpareRequestsFrom(7);
    listPositions();
    EXPECT_THAT(trader.Ask(0), Not(damaged));
}

TEST_F(Faults, AHeldOrDelayedMessageKeepsNoOtherBack) {
    gateway.SpoilReply(FunctionCode::QueryDeals, Fault::Hold);
    trader.Send("5003|S0001||10001|trade123|");
    EXPECT_EQ(trader.Ask(5128, "S,rb2705;|"), "Y|3500;|");
    gateway.Release();
    EXPECT_EQ(trader.Read(), "A|mac|7|Y|0||");

    gateway.DelayPush(30);
    gateway.Push("P|LATE|");
    EXPECT_EQ(trader.Read(), "P|LATE|");

    EXPECT_EQ(gateway.LoggedInLinks(), 1);
    gateway.CutLinks();
    EXPECT_EQ(trader.Read(), "(closed)");
    EXPECT_EQ(gateway.LoggedInLinks(), 0);
}

TEST_F(LoggedIn, QuotesGoToSubscribersAndTradePushesToTraders) {
    Conversation watcher(gateway);
    watcher.Say("5001|||10001|quote345|ip|||1|");
    watcher.Ask(5450);
    EXPECT_THAT(watcher.Pushes(), SizeIs(11));

    gateway.SetQuote("m2705", 3010, 3009, 3012, 7);
    gateway.SetMarketState("D001", "4");
    EXPECT_THAT(watcher.Pushes(),
                ElementsAre("P|QUOTE|D||m2705|豆粕2705|3000|3000|3010|3000|3010|20|602000.00||3009|3012|7|7|3150|2850|"
                            "3000|3005|||120000||17|3008|27|3007|37|3006|47|3005|22|3013|37|3014|52|3015|67|3016|",
                            StartsWith("P|QUOTE|D||SP m2705&m2709|")));
    EXPECT_THAT(trader.Pushes(), ElementsAre("P|MARKET|D001|4|"));
}

TEST(Quotes, WalkAlikeInEveryRun) {
    PracticeGateway first, second;
    const auto prices = [](PracticeGateway& gateway) {
        return gateway.Ask(FunctionCode::QueryLastPrices, "S,cu2703;S,au2706;J,IF2703;|").at(0).cells;
    };
    const auto start = prices(first);
    for (int step = 0; step < 10; ++step) {
        first.StepQuotes();
        second.StepQuotes();
    }
    EXPECT_NE(prices(first), start);
    EXPECT_EQ(prices(first), prices(second));
}

}  // namespace
