#include "bus/files.h"
#include "communication/selection/gateway_scores.h"
#include "communication/speed_tests/portal_replies.h"
#include "tests/communication/communication_test.h"

namespace {

using enum ProbeResult::Outcome;

std::string PortalReply(std::string_view count, std::string_view gateways) {
    return Format("A|9000|||Y|60|30|3000|||1|2|3|4|5|6|%s|%s||99|50,1,100,2,200|", count, gateways);
}

GatewayList ListOf(std::vector<GatewayRecord> records) {
    return {{.currentTrade = kNoGateway, .currentQuotation = kNoGateway}, std::move(records)};
}

TEST(PortalReplies, GatewaysAreReadAsFarAsTheyAreThereAndSound) {
    const std::string gateways =
        "g:1,s:2,3#45,7,0,"
        "g:1,:2,1,0,0,"
        "g:70000,s:2,1,0,0," +
        std::string(300, 'h') + ":1,s:2,1,0,0,g:1,s:2,12000,0,1,g:1,s:2,500,0,0";
    PortalParams params;
    std::string error;
    ASSERT_EQ(ReadPortalParamReply(PortalReply("2000000000", gateways), params, error), 0);
    const std::vector<GatewayRecord>& records = params.gateways.records;
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(records[0].site.Get(), (ServerAddress{"s", 2}));
    EXPECT_EQ(records[0].serverValue, 3);
    EXPECT_EQ(records[0].preference, 7);
    EXPECT_THAT((std::vector{records[0].load, records[1].load, records[2].load}), ElementsAre(0.45, 0.9999, 0.05));
    EXPECT_EQ(params.gateways.header.weighting.highLoadWeight, 6);
    EXPECT_THAT(params.stepBounds, ElementsAre(50, 100, 200));
}

TEST(PortalReplies, FailuresHaveACodeAndAText) {
    const std::pair<std::string, const char*> cases[] = {
        {"noise", "9999 通讯格式错误！检查门户的IP和端口号"},
        {"A||||N|0|忙|", "9999 忙"},
        {"A||||N|-7|忙|", "-7 忙"},
        {PortalReply("-1", "g:1,s:2,1,0,0,"), "9999 门户返回的网关数量为0"},
        {PortalReply("1", "g:1,s:2,1,0,1,"), "9999 门户返回的交易网关数量为0"},
    };
    for (const auto& [reply, expected] : cases) {
        PortalParams params;
        std::string error;
        const int code = ReadPortalParamReply(reply, params, error);
        EXPECT_EQ(Format("%d %s", code, error), expected);
    }
}

TEST(SpeedTests, WaitOnlyForAnswersThatCouldReachTheSameStep) {
    const int bounds[] = {50, 100, 200};
    EXPECT_EQ(TimeWorthWaiting(30, bounds), 20);
    EXPECT_EQ(TimeWorthWaiting(50, bounds), 50);
    EXPECT_EQ(TimeWorthWaiting(200, bounds), std::nullopt);
    EXPECT_EQ(TimeWorthWaiting(30, {}), 0);
}

TEST(GatewayScores, ComeFromTheMeanOfTheSitesLastFiveTimes) {
    GatewayList list = ListOf({{.site = Loopback(1), .load = 0.25, .serverValue = 30},
                               {.site = Loopback(1), .load = 0.25, .serverValue = 170},
                               {.site = Loopback(2)}});
    ResetSamples(list);
    for (const int time : {9000, 60, 70, 80, 90, 100}) {
        StoreSamples(std::vector<ProbeResult>{{{kLoopback, 1}, Answered, time}, {{kLoopback, 2}, Failed}}, list);
    }
    const auto scores = [&] {
        return std::vector{list.records[0].score, list.records[1].score, list.records[2].score};
    };
    EXPECT_EQ(ComputeScores(list, std::vector{50, 100, 200}), 2);
    EXPECT_THAT(scores(), ElementsAre(20.25, 30.25, kNoScore));
    ComputeScores(list, {});
    EXPECT_THAT(scores(), ElementsAre(110.25, 250.25, kNoScore));
}

TEST(GatewayScores, StoredTimesServeWhileFreshAndComplete) {
    const SYSTEMTIME now{.wYear = 2027, .wMonth = 1, .wDay = 1, .wHour = 0, .wMinute = 10};
    const auto reuses = [&](int date, int minute, int storedPort, int sample) {
        const GatewayList stored{{.date = date, .minuteOfDay = minute},
                                 {{.site = Loopback(storedPort), .samples = {sample, -1, -1, -1, -5}}}};
        GatewayList list{{.reuseMinutes = 30}, {{.site = Loopback(1)}}};
        return ReuseStoredSamples(stored, now, list) && list.records[0].samples[0] == sample;
    };
    EXPECT_TRUE(reuses(20261231, 1420, 1, 7));
    EXPECT_FALSE(reuses(20261231, 1419, 1, 7));
    EXPECT_TRUE(reuses(20270102, 0, 1, 7));
    EXPECT_FALSE(reuses(0, 0, 1, 7));
    EXPECT_FALSE(reuses(20270101, 0, 2, 7));
    EXPECT_FALSE(reuses(20270101, 0, 1, -1));
}

TEST(GatewayChoice, TakesTurnsAmongTheGatewaysThatHaveAScore) {
    const auto picks = [](std::vector<GatewayRecord> records) {
        GatewayList list = ListOf(std::move(records));
        std::vector<int> indexes;
        for (const bool switching : {false, false, true, true}) {
            indexes.push_back(PickGateway(switching, list, GatewayKind::Trade));
        }
        return indexes;
    };
    EXPECT_THAT(picks({{.score = 1}, {.score = 1}}), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(picks({{.preference = 1, .score = 3}, {.preference = 2, .score = 5}}), ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(picks({{.preference = 2, .score = 5}, {.preference = 1, .score = 3}}), ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(picks({{.score = kNoScore}, {.kind = GatewayKind::Quotation}, {.score = 9}}), ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(picks({{.score = kNoScore}}), ElementsAre(-1, -1, -1, -1));
}

TEST(LocalGateways, AreRankedByTimeAndLoad) {
    constexpr LoadWeighting kWeighting{50, 80, 20, 50, 80};
    EXPECT_EQ(LocalScore(100, 50, 40, 20, kWeighting), 50);
    EXPECT_EQ(LocalScore(100, 101, 50, 0, kWeighting), 51);
    EXPECT_EQ(LocalScore(0, 0, 80, 40, kWeighting), 40);
    EXPECT_EQ(LocalScore(100, 100, 0.004, 0.004, kWeighting), 80);

    LocalGatewayList list{{.weighting = kWeighting},
                          true,
                          2,
                          {{.address = Loopback(1)}, {.address = Loopback(2)}, {.address = Loopback(3)}}};
    EXPECT_EQ(ScoreLocalResults(std::vector<ProbeResult>(3), list), 0);
    EXPECT_EQ(ScoreLocalResults(std::vector<ProbeResult>{{{}, Answered, 150, 60}, {}, {{}, Answered, 50, 20}}, list),
              2);
    EXPECT_EQ(PickLocalGateway(true, list), 0);
    EXPECT_EQ(PickLocalGateway(true, list), 2);
    RankLocalGateways(list);
    ASSERT_THAT(list.gateways, SizeIs(2));
    EXPECT_EQ(list.gateways[PickLocalGateway(false, list)].address.port, 3);
}

TEST(LocalGateways, SslKeepsOnlyItsOwnAndDuplicatesCountOnce) {
    for (const bool automatic : {false, true}) {
        LocalSwitchList list{{.sslFlag = 1, .automatic = automatic},
                             {{.address = {"SSL10.0.0.1"}}, {.address = {"10.0.0.2"}}}};
        FilterBySsl(list);
        ASSERT_THAT(list.records, SizeIs(1));
        EXPECT_STREQ(list.records[0].address.host, automatic ? "10.0.0.2" : "10.0.0.1");
    }
    const GatewayList downloaded = ListOf({{.login = Loopback(1)}, {.login = Loopback(1)}, {.login = Loopback(2)}});
    EXPECT_THAT(BuildLocalGatewayListFromSwitchList(downloaded).gateways, SizeIs(2));
}

TEST(ServerListFiles, CountsAndTextsAreNotTrusted) {
    const std::string path = "damaged.dat";
    const auto read = [&](int count, std::size_t recordBytes) {
        const LocalSwitchListHeader header{.proxy = {ProxyType::Http}, .current = 7, .count = count};
        ReplaceFileContents(path, std::string(BytesOf(header)) + std::string(recordBytes, 'x'));
        return ReadLocalSwitchList(path);
    };
    EXPECT_FALSE(read(-1, 0));
    EXPECT_FALSE(read(INT_MAX, 0));
    EXPECT_THAT(read(1, 5000)->records, SizeIs(1));

    const LocalSwitchList shortFile = read(3, sizeof(LocalGatewayRecord)).value();
    ASSERT_THAT(shortFile.records, SizeIs(3));
    EXPECT_THAT(shortFile.records[0].address.Get().host, SizeIs(127));
    EXPECT_FALSE(shortFile.records[2].address.IsSet());
    EXPECT_EQ(shortFile.header.current, 0);

    read(0, 0);
    EXPECT_EQ(ReadProxySettings(path).type, ProxyType::Http);
    WritePortalList({}, path);
    EXPECT_FALSE(ReadPortalList(path));
    EXPECT_FALSE(ReadSwitchList(path));
    EXPECT_EQ(ReadProxySettings(path).type, ProxyType::None);
}

}  // namespace
