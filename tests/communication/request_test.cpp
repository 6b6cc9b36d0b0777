#include <atomic>
#include <future>
#include <thread>

#include "bus/quotation/quotation_listener.h"
#include "bus/quotation/quotes.h"
#include "bus/records/host_callbacks.h"
#include "bus/tables/global_table_set.h"
#include "tests/communication/communication_test.h"

namespace {

using enum FunctionCode;

// Keeps the outcome of asynchronous requests, as "<reply kind>:<status letters or error text>".
struct RequestsBase : testing::Test, LoggedIn {
    explicit RequestsBase(int replyTimeoutMs) : LoggedIn(replyTimeoutMs) {
        bus.On("_Test", "_Reply", [this](const BusCall& call) {
            const RequestRecord& record = *call.Pointer<RequestRecord>(0);
            outcomes.push_back(Format("%d:%s", record.replyKind, record.failed ? record.errorText : Statuses(record)));
            if (record.neverLeft) neverLeft.push_back(record.replyKind);
            return 1;
        });
    }

    static std::string Statuses(const RequestRecord& record) {
        std::string letters;
        for (const ResultSet* result = record.results; result; result = result->next) {
            letters += GetLineField(result->StatusLine(), kStatusField);
        }
        return letters;
    }

    // The reply kind is also the request's item, so that the gateway's record shows the order of arrival.
    static bool Post(FunctionCode function, int priority, std::uint16_t kind) {
        RequestCommand request;
        request.Create(0, priority, {"_Test", "_Reply", kind});
        AddCommand(request, function, std::to_string(kind));
        OwnedRequest record = request.Detach();
        return SendBus(kCommunication, "_SADoFunction", {record.get()}) && record.release();
    }

    // Leaves the worker waiting for a reply.
    void Occupy(int priority) {
        gateway.SpoilReply(QueryFunds, Fault::Hold);
        ASSERT_TRUE(Post(QueryFunds, priority, 0));
        gateway.WaitForReceived(QueryFunds);
    }

    void AwaitOutcomes(std::size_t count) {
        ASSERT_TRUE(DeliverUntil([&] { return outcomes.size() == count; }));
    }
    void AwaitLink() {
        ASSERT_TRUE(DeliverUntil([] { return State(0) == LinkState::Up; }));
    }
    static std::string Do(const OwnedRequest& record) { return Outcome("_DoFunction", {record.get()}); }

    std::vector<std::string> outcomes;
    std::vector<int> neverLeft;  // the reply kinds of the records whose first line never went out
};

struct Requests : RequestsBase {
    Requests() : RequestsBase(0) {}
};

struct ImpatientRequests : RequestsBase {
    ImpatientRequests() : RequestsBase(3000) {}
};

TEST_F(Requests, TwoOrdersDisplaceASlowQueryAndKeepTheirOrder) {
    // The worker is held while it logs the abort, with the query still running, until both orders are queued.
    std::promise<void> bothQueued;
    bus.On(kFrameWindow, "_WriteErrorLog", [queued = bothQueued.get_future().share()](const BusCall& call) {
        if (call.Text(1).starts_with("优先级")) queued.wait();
        return 1;
    });
    gateway.Answer(SendOrder, "Y|", 2);
    Occupy(1);
    EXPECT_TRUE(Post(SendOrder, 2, 1));
    EXPECT_TRUE(Post(SendOrder, 2, 2));
    bothQueued.set_value();

    AwaitOutcomes(3);
    EXPECT_THAT(gateway.ReceivedItems(SendOrder), ElementsAre("1|", "2|"));
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("0:优先级较低的通讯操作被取消：R|"), "1:Y", "2:Y"));
    EXPECT_THAT(outcomes[0], EndsWith("|10001|********|0|。"));
    EXPECT_THAT(LogText(bus), HasSubstr("被取消"));
    EXPECT_THAT(LogText(bus), Not(HasSubstr(PracticeGateway::kPassword)));
}

TEST_F(Requests, TheLateReplyOfADisplacedRequestIsNotTakenForTheNextOnes) {
    Occupy(1);
    gateway.SpoilReply(SendOrder, Fault::Hold);
    Post(SendOrder, 2, 1);
    gateway.WaitForReceived(SendOrder);
    gateway.Release();  // the query's "Y", then the refusal of the malformed order
    AwaitOutcomes(2);
    EXPECT_EQ(outcomes[1], "1:N");
}

TEST_F(Requests, WaitingRequestsGoByPriorityAndThenInTurn) {
    Occupy(2);
    for (const int kind : {10, 21, 12, 31, 22, 42}) Post(QuerySystemDate, kind % 10, kind);
    gateway.Release();
    AwaitOutcomes(7);
    EXPECT_THAT(outcomes, ElementsAre("0:Y", "12:Y", "22:Y", "42:Y", "21:Y", "31:Y", "10:Y"));
}

TEST_F(Requests, ARefusalIsNoFailureAndOnlyTheContinuationEndsTheRequest) {
    static std::vector<int> askedAfter;
    const ContinuationCallback untilSecondRefusal = [](int done, const char*, const char* status) WINAPI {
        askedAfter.push_back(done);
        return GetLineField(status, kMessageField) == "first";
    };
    for (const ContinuationCallback continuation : {ContinuationCallback{}, untilSecondRefusal}) {
        askedAfter.clear();
        gateway.Refuse(QuerySeatInfo, "first");
        gateway.Refuse(QuerySeatInfo, "second");
        RequestCommand request;
        request.Create(0, 1, {}, continuation);
        for (const FunctionCode function : {QuerySeatInfo, QuerySystemDate, QuerySeatInfo, QuerySystemDate}) {
            AddCommand(request, function);
        }
        const OwnedRequest record = request.Detach();
        EXPECT_EQ(Do(record), "ok");
        EXPECT_EQ(Statuses(*record), continuation ? "NYN" : "NYNY");
        EXPECT_EQ(record->commandsDone, continuation ? 3 : 4);
        EXPECT_EQ(record->state, continuation ? RequestState::Sending : RequestState::Done);
    }
    EXPECT_THAT(askedAfter, ElementsAre(0, 2));
}

TEST_F(Requests, ListsAreFetchedRecordByRecord) {
    const auto list = [] { return MakeRequest(QueryOrders, ReplyShape::MultiRecord); };
    for (int order = 0; order < 3; ++order) gateway.Ask(SendOrder, "S|rb2705|0|0|0|2|3450|");
    OwnedRequest record = list();
    EXPECT_EQ(Do(record), "ok");
    ASSERT_EQ(record->results->DataLineCount(), 3);
    EXPECT_THAT(std::string(record->results->DataLine(2)), HasSubstr("|1003|"));

    for (const char* count : {"10001", "-1"}) {
        gateway.Answer(QueryOrders, Format("Y|%s|x|", count));
        record = list();
        EXPECT_EQ(Do(record), "ok");
        // None are fetched, and the count stays, so that no reader takes the reply for an empty list.
        EXPECT_THAT(std::string(record->results->StatusLine()), EndsWith(Format("|Y|%s|x|", count)));
        EXPECT_EQ(record->results->DataLineCount(), 0);
    }

    gateway.SpoilReply(NextRecord, Fault::Pass);
    gateway.SpoilReply(NextRecord, Fault::Cut);
    record = list();
    EXPECT_EQ(Do(record), "网络连接中断！");
    EXPECT_EQ(record->results->DataLineCount(), 1);
}

TEST_F(ImpatientRequests, ABrokenExchangeFailsAndIsNeverRepeated) {
    const std::pair<Fault, const char*> faults[] = {{Fault::Drop, "等待服务器应答超时！"},
                                                    {Fault::Garble, "服务器的应答格式错误！"},
                                                    {Fault::Cut, "网络连接中断！"}};
    for (const auto& [fault, text] : faults) {
        gateway.ForgetReceived();
        gateway.SpoilReply(SendOrder, fault);
        EXPECT_EQ(Do(MakeRequest(SendOrder)), text);
        AwaitLink();
        EXPECT_EQ(Do(MakeRequest(QuerySystemDate)), "ok");
        EXPECT_EQ(Conversation(gateway), fault == Fault::Drop ? "5011 5122 " : "5011 5001 5122 ");
    }
    // A reply longer than a cell keeps its fields, and its longest gives way; beyond the portal's room it fails.
    const std::string reason(2000, 'x');
    gateway.Answer(SendOrder, "N|0|" + reason + "|");
    const OwnedRequest refused = MakeRequest(SendOrder);
    EXPECT_EQ(Do(refused), "ok");
    const std::string statusLine(refused->results->StatusLine());
    EXPECT_EQ(statusLine.size(), kMaxCellText);
    EXPECT_EQ(GetLineField(statusLine, kStatusField), "N");
    const std::string message = GetLineField(statusLine, kMessageField);
    ASSERT_TRUE(IsCutField(message));
    EXPECT_TRUE(reason.starts_with(message.substr(0, message.size() - kCutFieldMark.size())));
    gateway.Answer(SendOrder, "Y|" + std::string(70000, 'x') + "|");
    EXPECT_EQ(Do(MakeRequest(SendOrder)), "服务器的应答过长！");
}

TEST_F(Requests, ALineBreakCannotSmuggleInASecondRequest) {
    RequestCommand request;
    request.Create(0, 1);
    AddCommand(request, QuerySystemDate, "\nR");
    EXPECT_EQ(Do(request.Detach()), "请求中不能含有换行符！");
    EXPECT_THAT(gateway.Received(), IsEmpty());
}

TEST_F(Requests, ADeadServerFailsRequestsAtOnceAndDoesNotHoldUpTheEnd) {
    gateway.Stop();
    EXPECT_TRUE(DeliverUntil([] { return State(0) == LinkState::Relinking; }));
    EXPECT_EQ(Do(MakeRequest(QuerySystemDate)), "网络连接中断！");
    EXPECT_EQ(Outcome("_Terminate"), "ok");
    EXPECT_EQ(Do(MakeRequest(QuerySystemDate)), "还没有建立连接！");
}

TEST_F(Requests, ARefusedRelinkIsNotTriedAgain) {
    Outcome("_Disconnect", {1});
    gateway.Refuse(Login, "密码错误");
    gateway.CutLinks();
    EXPECT_TRUE(DeliverUntil([] { return State(0) == LinkState::Down; }));
    Deliver();
    EXPECT_EQ(Conversation(gateway), "5001 ");
}

TEST_F(Requests, WhatIsQueuedAtADisconnectFailsAndIsNotSentAfterTheNextLogin) {
    Occupy(2);
    Post(SendOrder, 2, 1);
    EXPECT_EQ(Outcome("_Disconnect", {0}), "ok");
    EXPECT_FALSE(Post(SendOrder, 2, 2));
    LogIn();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("0:优先级"), "1:还没有建立连接！"));
    EXPECT_THAT(gateway.Received(SendOrder), IsEmpty());
    // Only the record itself says that nothing of it left: the query did, the order did not.
    EXPECT_THAT(neverLeft, ElementsAre(1));
}

TEST_F(Requests, CallersOnOtherThreadsAlwaysReturnAndGetTheirOwnReplies) {
    std::atomic<int> answered = 0;
    const auto ask = [&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const OwnedRequest record = MakeRequest(QuerySystemDate);
            if (Do(record) != "ok") continue;
            EXPECT_EQ(GetLineRequestNo(record->results->StatusLine()), GetLineRequestNo(record->commands->Line()));
            ++answered;
        }
    };
    const std::jthread first(ask), second(ask);
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(DeliverUntil([&, before = answered.load()] { return answered > before + 3; }));
        Outcome("_Disconnect", {0});
        LogIn();
    }
    EXPECT_EQ(Outcome("_Terminate"), "ok");
}

TEST_F(Requests, PushesArriveInOrderAndRepliesOutlastAMissingWindow) {
    gateway.Push("P|A|");
    gateway.Push("P|" + std::string(1500, 'b'));
    Settle();
    EXPECT_THAT(pushes, ElementsAre("P|A|", SizeIs(1023)));

    bus.On(kFrameWindow, "_GetMainWndHandle", 0);
    gateway.Push("P|dropped|");
    Post(QuerySystemDate, 1, 1);
    Settle();
    EXPECT_THAT(pushes, SizeIs(2));
    EXPECT_THAT(outcomes, ElementsAre("1:Y"));

    // Left for the unloading library to free; the bus checks that it does.
    Post(QuerySystemDate, 1, 2);
    Outcome("_Terminate");
}

TEST_F(Requests, TheQuotationLibrarySubscribesOnTheQuotationConnection) {
    const auto replies = [&] { return bus.Calls(kCommunication, "_SubscibeQuotation").size(); };
    gateway.Refuse(SubscribeQuotes, "no");
    RegistFacilityQuotation("S", "rb2705");
    EXPECT_TRUE(DeliverUntil([&] { return replies() == 1; }));

    // Only what the library was told is refused does it ask for again.
    RegistFacilityQuotation("S", "cu2703");
    EXPECT_TRUE(DeliverUntil([&] { return replies() == 2 && !pushes.empty(); }));
    RegistFacilityQuotation("D", "m2705");
    EXPECT_TRUE(DeliverUntil([&] { return replies() == 3; }));
    EXPECT_THAT(gateway.ReceivedItems(SubscribeQuotes),
                ElementsAre(StartsWith("S,rb2705;|"), StartsWith("S,cu2703;S,rb2705;|"), StartsWith("D,m2705;|")));
    EXPECT_THAT(LogText(bus), HasSubstr("收到推送数据[连接号：1]"));
}

TEST_F(Requests, TheQuotationLibraryAsksForAQuoteThatItLacks) {
    struct : QuotationListener {
        int OnContractChanged(QuoteSource, const QuoteRecord& quote) override {
            lastPrice = quote.lastPrice;
            return 0;
        }
        double lastPrice = 0;
    } listener;
    AddCurrentContractListener(&listener);
    SetCurrentContract(false, "S", "rb2705");
    Deliver();
    EXPECT_EQ(listener.lastPrice, 3500);
    EXPECT_THAT(gateway.Received(QueryQuote), SizeIs(1));
    RemoveCurrentContractListener(&listener);
}

TEST_F(Requests, TheHostHearsOfLinkStatesAndMayConsumePushes) {
    static std::atomic<int> states;  // one digit each
    HostLinkStateCallback* onLinkState = [](int connection, int state) WINAPI {
        if (connection == 0) states = states * 10 + state;
    };
    HostPushCallback* consumeA = [](int, const char* text) WINAPI -> int { return std::string_view(text) == "P|A|"; };
    states = 0;
    EXPECT_EQ(Outcome("_Terminate"), "ok");
    EXPECT_EQ(Outcome("_Initialize", {"", "", 0, onLinkState, consumeA}), "ok");
    LogIn();
    gateway.CutLinks();
    EXPECT_TRUE(DeliverUntil([] { return states == 121; }));

    gateway.Push("P|A|");
    gateway.Push("P|B|");
    Settle();
    EXPECT_THAT(pushes, ElementsAre("P|B|"));
    Outcome("_Disconnect", {0});
    EXPECT_EQ(states, 1210);
}

TEST_F(Requests, CommandsCheckWhatTheyAreGiven) {
    EXPECT_EQ(Outcome("_NoSuchCommand"), "ok");
    EXPECT_EQ(Outcome("_Initialize", {1, 2, 3, 4}), "参数表必须包含五个参数！");
    EXPECT_EQ(Outcome("_GetConnectionState", {0}), "参数表必须包含两个参数！");
    EXPECT_EQ(Outcome("_Disconnect", {16}), "");
    EXPECT_EQ(Outcome("_Disconnect", {3}), "ok");
    EXPECT_EQ(Outcome("_GetConnectInfo", {3, "", "", ""}), "");
    EXPECT_EQ(Outcome("_DoFunction", {0}), "请求命令发生异常错误！");
    EXPECT_EQ(Do(MakeRequest(QueryFunds, ReplyShape::SingleRecord, 3)), "还没有建立连接！");
    for (const int connection : {-1, 16}) {
        EXPECT_EQ(Do(MakeRequest(QueryFunds, ReplyShape::SingleRecord, connection)), "使用的连接号越界！");
    }

    RequestCommand empty;
    empty.Create(0, 1);
    const OwnedRequest record = empty.Detach();
    EXPECT_EQ(Do(record), "ok");
    EXPECT_EQ(record->state, RequestState::Done);

    const int number = NextRequestNo();
    EXPECT_EQ(NextRequestNo(), number + 1);
    EXPECT_NE(GetGlobalTableSet(), nullptr);
}

}  // namespace
