#include "bus/calls/global_data_calls.h"
#include "bus/files.h"
#include "tests/communication/communication_test.h"
#include "tests/communication/test_proxy.h"

namespace {

using enum FunctionCode;

struct Logins : testing::Test, HostedCommunication {
    // "ok", or the failure text.
    std::string TradeLogin() {
        std::string reply, error;
        return LoginExch(login, reply, error) ? "ok" : error;
    }

    static void ChangeLocalList(const std::function<void(LocalSwitchList&)>& change) {
        LocalSwitchList list = ReadLocalSwitchList().value();
        change(list);
        ASSERT_TRUE(WriteLocalSwitchList(list));
    }

    static int ConnectedPort(int connection) {
        const ParamTable items{connection, "", "", ""};
        return SendBus(kCommunication, "_GetConnectInfo", items) && items.GetText(1) == kLoopback ? items.GetInt(2) : 0;
    }

    // The port first: it changes before the link is up.
    static bool IsUpAt(int connection, const PracticeGateway& server) {
        return ConnectedPort(connection) == server.Port() && State(connection) == LinkState::Up;
    }

    LoginRequest login = PracticeLogin();
};

struct PortalLogins : Logins {
    PortalLogins() { gateway.WriteServerLists(PracticeGateway::LoginMode::Portal); }

    static std::string PortalReply(int gatewayPort, int sitePort, int cycleSeconds = 60, int timeoutMs = 20000) {
        return Format("Y|%d|30|%d|||1|50|80|20|50|80|1|127.0.0.1:%d,127.0.0.1:%d,500,1,0,||0||", cycleSeconds,
                      timeoutMs, gatewayPort, sitePort);
    }
};

TEST_F(Logins, LocalModeOpensBothConnections) {
    std::string reply, error;
    EXPECT_FALSE(LoginQuo(login, reply, error));
    EXPECT_EQ(error, "还没有连接交易服务器！");

    LogIn();
    EXPECT_EQ(State(0), LinkState::Up);
    EXPECT_EQ(State(1), LinkState::Up);
    EXPECT_EQ(ConnectedPort(1), gateway.Port());
    EXPECT_EQ(Conversation(gateway), "5001 5451 0 0 5001 ");
    const std::string address = GetLocalIPAddress();
    EXPECT_THAT(gateway.Received(Login),
                ElementsAre(EndsWith("|5001||0001|10001|trade123|" + address + "|1|1||20091204|1.0.test.1|||||||1|"),
                            EndsWith("|5001||0001|10001|quote345|" + address + "|||1|20091204|1.0.test.1|")));
    EXPECT_THAT(LogText(bus), HasSubstr("|5451|"));
    EXPECT_THAT(LogText(bus), Not(HasSubstr(PracticeGateway::kPassword)));
    EXPECT_THAT(LogText(bus), Not(HasSubstr(PracticeGateway::kQuoteToken)));

    EXPECT_EQ(Outcome("_Disconnect", {0}), "ok");
    EXPECT_EQ(State(0), LinkState::Down);
    EXPECT_FALSE(LoginQuo(login, reply, error));
    EXPECT_EQ(State(1), LinkState::Down);
}

TEST_F(Logins, ASecondLoginReplacesTheFirst) {
    LogIn();
    LogIn();
    EXPECT_EQ(Outcome("_DoFunction", {MakeRequest(QuerySystemDate).get()}), "ok");
    EXPECT_TRUE(DeliverUntil([&] { return gateway.LoggedInLinks() == 2; }));
}

TEST_F(Logins, FailuresNameTheirCauseAndLeaveTheConnectionClosed) {
    constexpr char kNetworkText[] = "网络连接失败，请尝试选择“自动登录方式”。";
    const auto expectFailure = [&](std::string_view text) {
        EXPECT_EQ(TradeLogin(), text);
        EXPECT_EQ(State(0), LinkState::Down);
    };
    gateway.Refuse(Login, "客户已冻结");
    expectFailure("客户已冻结");
    gateway.Refuse(QuoteServerList, "no");
    expectFailure("查询行情服务器信息失败！");
    for (const Fault fault : {Fault::Garble, Fault::Cut}) {
        gateway.SpoilReply(Login, fault);
        expectFailure(kNetworkText);
    }
    gateway.Stop();
    expectFailure(kNetworkText);
    ChangeLocalList([](LocalSwitchList& list) { list.records.clear(); });
    expectFailure("本地网关列表中没有可用的网关！");
    DeleteFileA(kLocalSwitchListPath);
    expectFailure("本地网关列表文件不存在！");
}

// A file that is there is never said to be missing: the trader hears which file it is and what is wrong with it.
TEST_F(Logins, ADamagedLocalListIsNamedAsDamaged) {
    const std::string whole = ReadFileContents(kLocalSwitchListPath).value_or("");
    std::string huge = whole, negative = whole;
    huge.replace(offsetof(LocalSwitchListHeader, count), 4, BytesOf(INT_MAX));
    negative.replace(offsetof(LocalSwitchListHeader, count), 4, BytesOf(-1));
    for (const auto& [bytes, damage] :
         {std::pair{std::string(), "只有0字节，不够文件头的416字节"},
          {whole.substr(0, sizeof(LocalSwitchListHeader) / 2), "只有208字节，不够文件头的416字节"},
          {huge, "记录数2147483647不可能"},
          {negative, "记录数-1不可能"}}) {
        ASSERT_TRUE(ReplaceFileContents(kLocalSwitchListPath, bytes));
        EXPECT_EQ(TradeLogin(), Format("本地网关列表文件已损坏（%s）：%s！", kLocalSwitchListPath, damage));
    }
    EXPECT_EQ(State(0), LinkState::Down);
    EXPECT_THAT(gateway.Received(), IsEmpty());
}

TEST_F(PortalLogins, TextsThatWouldShiftOrOverflowTheLineAreNeverSent) {
    for (const auto text : {&LoginRequest::userCode, &LoginRequest::account, &LoginRequest::clientVersion}) {
        for (const std::string& bad : {std::string("a|b"), std::string(1000, 'x')}) {
            login = PracticeLogin();
            login.*text = bad;
            EXPECT_EQ(TradeLogin(), "登录信息过长或含有非法字符“|”！");
        }
    }
    EXPECT_THAT(gateway.Received(), IsEmpty());
}

TEST_F(Logins, SslAndCertificatesAreRefusedRatherThanSentPlain) {
    login.certificateType = "2";
    EXPECT_EQ(TradeLogin(), "模拟通讯库不支持证书登录！");
    EXPECT_EQ(Outcome("_QTVPreLogin", {"10001", "trade123", "0001", 2}), "模拟通讯库不支持证书功能！");
    EXPECT_THAT(LogText(bus), HasSubstr("|5001||0001|10001|********|"));

    login = PracticeLogin();
    ChangeLocalList([&](LocalSwitchList& list) {
        list.header.sslFlag = 1;
        list.records.push_back({.address = StoredAddress::From({"SSL127.0.0.1", gateway.Port()})});
    });
    EXPECT_EQ(TradeLogin(), "模拟通讯库不支持SSL连接！");
    EXPECT_THAT(gateway.Received(), IsEmpty());
}

TEST_F(Logins, TheGatewayTellsTheAccountOfACertificateUser) {
    gateway.Answer(Login, "Y|", PracticeGateway::kForEver);
    gateway.Answer(TradeCentreCode, "Y|20002|01|", PracticeGateway::kForEver);
    gateway.Answer(QuoteServerList, "Y|0|||");
    login.userCode = kCertificateUser;
    login.certificateInfo = "ABC\\def";
    TradeLogin();
    EXPECT_THAT(gateway.Received(TradeCentreCode), ElementsAre(EndsWith("|5129||qorvCert_d|||1|1|ABC|")));

    login.certificateInfo = "";
    EXPECT_EQ(TradeLogin(), "ok");
    EXPECT_THAT(gateway.Received(Login).back(), HasSubstr("|5001||qorvCert_d|20002||"));
    EXPECT_STREQ(GetLoginInfo().account, "20002");
}

TEST_F(Logins, QuotationServersWithoutAUsableHostAreLeftOut) {
    PracticeGateway quotes;
    gateway.Answer(QuoteServerList, "Y|3|10001|quote345|");
    gateway.Answer(NextRecord, " |1|");
    gateway.Answer(NextRecord, std::string(200, 'h') + "|1|");
    gateway.Answer(NextRecord, Format("127.0.0.1|%d|", quotes.Port()));
    LogIn();
    EXPECT_EQ(ConnectedPort(1), quotes.Port());
}

TEST_F(Logins, LocalPingWritesItsResultsIntoTheImage) {
    PracticeGateway full;
    gateway.Answer(Login, "Y" + std::string(20, '|') + "1/3|");
    full.Answer(Login, "Y" + std::string(20, '|') + "30/0|");
    struct {
        LocalSwitchListHeader header{.count = 3};
        LocalGatewayRecord records[3];
    } image{.records = {{.address = Loopback(kDeadPort)},
                        {.address = Loopback(gateway.Port())},
                        {.address = Loopback(full.Port())}}};

    EXPECT_EQ(Outcome("_LocalPing", {&image}), "ok");
    EXPECT_EQ(image.records[0].timeMs, kNoTime);
    EXPECT_GE(image.records[1].timeMs, 0);
    EXPECT_DOUBLE_EQ(image.records[1].load, 33.33);
    EXPECT_EQ(image.records[2].timeMs, kNoTime);

    image.header.count = 1;
    EXPECT_EQ(Outcome("_LocalPing", {&image}), "本地测速：没有检测到可以用的网关。");
    image.header.count = -1;
    EXPECT_EQ(Outcome("_LocalPing", {&image}), "生成网关列表失败！");

    ReplaceFileContents(CommonConfigPath("PortalParam.ini"), "[PingParam]\nPingOvertime=100\n");
    gateway.SpoilReply(Login, Fault::Drop);
    image.header.count = 2;
    EXPECT_EQ(Outcome("_LocalPing", {&image}), "本地测速超时");
    DeleteFileA(CommonConfigPath("PortalParam.ini").c_str());
}

TEST_F(PortalLogins, TheTradeCentreIsAskedForOnceAndThenRemembered) {
    LogIn();
    EXPECT_EQ(Conversation(gateway), "9000 9099 5001 5129 9000 5001 5451 0 0 5001 ");
    EXPECT_EQ(gateway.Received()[4], Format("R|9000|10001|127.0.0.1:%d|0|0,1,|01||1.0.test.1|", gateway.Port()));
    const std::string stored = ReadFileContents(kSwitchListPath).value();
    EXPECT_THAT(stored, SizeIs(752));
    EXPECT_STREQ(stored.c_str() + 10, "10001");

    gateway.ForgetReceived();
    LogIn();
    EXPECT_EQ(Conversation(gateway), "9000 9099 5001 5451 0 0 5001 ");

    UpdateSwitchListOwner("07", "another");
    gateway.ForgetReceived();
    LogIn();
    EXPECT_THAT(gateway.Received().front(), HasSubstr("|0,1,|||"));
}

TEST_F(PortalLogins, ARefusalOf1001EndsTheLogin) {
    gateway.Refuse(PortalParams, "版本过低", 1, -1001);
    EXPECT_EQ(TradeLogin(), "版本过低");
    EXPECT_EQ(Conversation(gateway), "9000 ");
}

TEST_F(PortalLogins, AnyOtherPortalFailureFallsBackToTheFastestLocalGateway) {
    ChangeLocalList(
        [](LocalSwitchList& list) { list.records.insert(list.records.begin(), {.address = Loopback(kDeadPort)}); });
    gateway.Refuse(PortalParams, "忙", 1, 7);
    gateway.SpoilReply(PortalParams, Fault::Garble);
    gateway.SpoilReply(PortalParams, Fault::Cut);
    gateway.SpoilReply(PortalParams, Fault::Drop);
    for (const char* logged :
         {"忙", "查询门户参失败：Decode_ZelkData Failure", "查询门户参失败：FD_CLOSE", "查询门户参数超时"}) {
        gateway.ForgetReceived();
        EXPECT_EQ(TradeLogin(), "ok");
        EXPECT_EQ(Conversation(gateway), "9000 5001 5001 5451 0 0 ");
        EXPECT_THAT(LogText(bus), HasSubstr(logged));
    }
}

TEST_F(PortalLogins, WithoutLocalGatewaysTheDownloadedOnesServe) {
    ChangeLocalList([](LocalSwitchList& list) { list.records.clear(); });
    gateway.Refuse(PortalParams, "忙", 1, 7);
    EXPECT_EQ(TradeLogin(), "本地网关列表和下载的网关列表都不存在！");

    LogIn();
    WritePortalList({.records = {{.address = Loopback(kDeadPort)}}});
    EXPECT_EQ(TradeLogin(), "ok");
    gateway.Stop();
    EXPECT_EQ(TradeLogin(), "下载的网关列表无效！");
}

TEST_F(PortalLogins, AWrongPasswordIsNotTriedOnEveryTradeCentre) {
    gateway.Answer(TradeCentreList, "Y|3|01,02,03,|");
    login.password = "wrong";
    EXPECT_EQ(TradeLogin(), "客户号或密码错误");
    EXPECT_EQ(Conversation(gateway), "9000 9099 5001 9052 9000 5001 ");
}

TEST_F(PortalLogins, EveryTradeCentreIsTriedUntilOneCanBeReached) {
    gateway.Answer(PortalParams, PortalReply(kDeadPort, gateway.Port()), 2);
    gateway.Answer(TradeCentreList, "Y|2|01,02,|");
    EXPECT_EQ(TradeLogin(), "ok");
    EXPECT_STREQ(ReadSwitchList()->header.tradeCentre, "02");
}

TEST_F(PortalLogins, ThePortalIsReachedThroughEachKindOfProxy) {
    using namespace std::string_literals;
    const std::string port{static_cast<char>(gateway.Port() >> 8), static_cast<char>(gateway.Port())};
    const std::string socks5Connect = "\5\1\0\1\x7f\0\0\1"s + port, socks5Grant = "\5\0\0\1\0\0\0\0\0\0"s;
    const std::string connect = Format("CONNECT 127.0.0.1:%d HTTP/1.1\r\n", gateway.Port());
    const std::string granted = "HTTP/1.0 200 OK\r\n\r\n";
    const std::pair<ProxyType, TestProxy::Script> proxies[] = {
        {ProxyType::Socks4, {{"\4\1" + port + "\x7f\0\0\1\0"s, "\0Z\0\0\0\0\0\0"s}}},
        {ProxyType::Socks5, {{"\5\1\0"s, "\5\0"s}, {socks5Connect, socks5Grant}}},
        {ProxyType::Socks5WithPassword,
         {{"\5\2\2\0"s, "\5\2"}, {"\1\2me\6secret", "\1\0"s}, {socks5Connect, socks5Grant}}},
        {ProxyType::Http, {{connect + "\r\n", granted}}},
        {ProxyType::HttpWithPassword, {{connect + "Proxy-Authorization:Basic bWU6c2VjcmV0\r\n\r\n", granted}}},
    };
    for (const auto& [type, script] : proxies) {
        SCOPED_TRACE(static_cast<int>(type));
        TestProxy proxy(script, gateway.Port());
        // Only the header: the proxy must hold without a single gateway in the file.
        WriteLocalSwitchList(
            {{.automatic = 1, .proxy = {type, "127.0.0.1", static_cast<std::uint16_t>(proxy.Port()), "me", "secret"}}});
        gateway.ForgetReceived();

        EXPECT_EQ(TradeLogin(), Format("模拟通讯库不支持代理服务器(127.0.0.1:%d)！", proxy.Port()));
        EXPECT_THAT(Conversation(gateway), StartsWith("9000 "));
        EXPECT_EQ(proxy.Tunnels(), std::ssize(gateway.Received()));
    }
}

TEST_F(PortalLogins, TheGatewaysAreMeasuredOnAndATestDoesNotHoldUpTheEnd) {
    gateway.Answer(PortalParams, PortalReply(gateway.Port(), gateway.Port(), 1, 60000), 2);
    LogIn();
    EXPECT_TRUE(DeliverUntil(
        [] { return ReadSwitchList().value_or(GatewayList{.records = {GatewayRecord{}}}).records[0].nextSample > 0; }));
    EXPECT_STREQ(ReadSwitchList()->header.account, "10001");

    gateway.SpoilReply(PortalPing, Fault::Drop, PracticeGateway::kForEver);
    gateway.ForgetReceived();
    EXPECT_TRUE(DeliverUntil([&] { return !gateway.Received().empty(); }));
    EXPECT_EQ(Outcome("_Terminate"), "ok");
    EXPECT_THAT(LogText(bus), Not(HasSubstr("门户测速超时")));
    EXPECT_THAT(LogText(bus), HasSubstr("持续测速线程退出。\n异步IO线程退出。"));
}

TEST_F(PortalLogins, AReloginRenewsBothConnections) {
    EXPECT_EQ(Outcome("_NotifyForQHJYZX"), "");
    EXPECT_THAT(gateway.Received(), IsEmpty());

    LogIn();
    gateway.ForgetReceived();
    EXPECT_EQ(Outcome("_NotifyForQHJYZX"), "ok");
    EXPECT_EQ(Conversation(gateway), "9000 9099 5001 5451 0 0 5001 ");
    EXPECT_THAT(gateway.Received(Login).front(), HasSubstr("|10001|trade123|"));
    EXPECT_THAT(gateway.Received(Login).front(), HasSubstr("|1.0.practice.1|"));

    gateway.Refuse(PortalParams, "停止服务", 1, -1001);
    EXPECT_EQ(Outcome("_NotifyForQHJYZX"), "");
    EXPECT_EQ(State(0), LinkState::Down);

    // The earlier gateways are back in use, and the next attempt starts afresh.
    std::string reply, error;
    EXPECT_TRUE(LoginQuo(login, reply, error)) << error;
    EXPECT_EQ(Outcome("_NotifyForQHJYZX"), "ok");
    EXPECT_EQ(Outcome("_DoFunction", {MakeRequest(QuerySystemDate).get()}), "ok");
}

TEST_F(Logins, EachLostLinkMovesOnToTheNextServerOfItsOwnList) {
    PracticeGateway spareTrade, spareQuotes;
    ChangeLocalList([&](LocalSwitchList& list) { list.records.push_back({.address = Loopback(spareTrade.Port())}); });
    gateway.Answer(QuoteServerList, "Y|2|10001|quote345|");
    for (const int port : {gateway.Port(), spareQuotes.Port()})
        gateway.Answer(NextRecord, Format("127.0.0.1|%d|", port));
    LogIn();
    gateway.Stop();
    ASSERT_TRUE(DeliverUntil([&] { return IsUpAt(0, spareTrade) && IsUpAt(1, spareQuotes); }));
    EXPECT_EQ(Outcome("_DoFunction", {MakeRequest(QuerySystemDate).get()}), "ok");
    EXPECT_EQ(Conversation(spareTrade), "5001 5122 ");
}

TEST_F(PortalLogins, ALostLinkMovesOnToThePortalsNextGatewayWithoutAskingAgain) {
    PracticeGateway first, second;
    gateway.Answer(PortalParams,
                   Format("Y|60|30|20000|||1|50|80|20|50|80|2|127.0.0.1:%d,127.0.0.1:%d,500,1,0,"
                          "127.0.0.1:%d,127.0.0.1:%d,500,1,0,||0||",
                          first.Port(), gateway.Port(), second.Port(), gateway.Port()),
                   PracticeGateway::kForEver);
    ASSERT_EQ(TradeLogin(), "ok");
    ASSERT_TRUE(IsUpAt(0, first));
    gateway.ForgetReceived();
    first.Stop();
    EXPECT_TRUE(DeliverUntil([&] { return IsUpAt(0, second); }));
    EXPECT_THAT(Conversation(gateway), Not(HasSubstr("9000")));
}

TEST_F(PortalLogins, WhenTheLibraryGivesUpTheHostsPollLogsInElsewhere) {
    LogIn();
    PracticeGateway spare;
    spare.WriteServerLists(PracticeGateway::LoginMode::Portal);
    gateway.Refuse(Login, "正在维护", PracticeGateway::kForEver);
    gateway.CutLinks();
    EXPECT_TRUE(DeliverUntil([&] { return ConnectedPort(0) == spare.Port() && ConnectedPort(1) == spare.Port(); }));
    EXPECT_EQ(Outcome("_DoFunction", {MakeRequest(QuerySystemDate).get()}), "ok");
}

}  // namespace
