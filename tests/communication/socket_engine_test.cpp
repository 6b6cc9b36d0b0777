#include "communication/sockets/async_socket_engine.h"
#include "tests/communication/communication_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/windows.h"

namespace {

using namespace std::string_literals;

const std::string kKeyFrame = "WCK\0\0\0\0\0"s;
const std::string kFrameAB = "WCD\2\0\0\0AB\x83"s;

class RecordingEngine : public CAsyncSocketEngine {
public:
    RecordingEngine() { EXPECT_TRUE(Start(error)); }
    ~RecordingEngine() override { Stop(); }

    // All events, once one has ended the socket or the wait.
    std::string Story() {
        const auto story = [this] {
            const std::lock_guard lock(m_storyLock);
            return m_story;
        };
        EXPECT_TRUE(PumpUntil([&] { return story().ends_with('.'); }));
        return story();
    }

    std::string error;

private:
    void Note(std::string_view event) {
        const std::lock_guard lock(m_storyLock);
        m_story += event;
    }
    void OnConnected(SocketId) override { Note("connected,"); }
    void OnReceive(SocketId, std::string_view message) override { Note(Format("%s,", message)); }
    void OnClose(SocketId, std::string_view reason) override { Note(Format("%s.", reason)); }
    void OnTimeout() override { Note("timeout."); }

    std::mutex m_storyLock;
    std::string m_story;
};

TEST(SocketEngine, ReportsWhatAServerSaysBeforeItCloses) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "FD_CLOSE."},
        {kKeyFrame + kFrameAB + kFrameAB, "connected,AB,AB,FD_CLOSE."},
        {kKeyFrame + kFrameAB.substr(0, 8), "connected,FD_CLOSE."},
        {"HTTP/1.1 400", "Decode_Connect Failure."},
        {kKeyFrame + "WCD\2\0\0\0AB\x84"s, "connected,Decode_ZelkData Failure."},
        {kKeyFrame + "WCD\xff\xff\xff\xff", "connected,Decode_ZelkData Failure."},
    };
    for (const auto& [answer, story] : cases) {
        LoopbackServer server([answer = answer](LoopbackClient& peer) {
            if (peer.ReadBytes(kKeyFrame.size()) == kKeyFrame) peer.Send(answer);
        });
        RecordingEngine engine;
        engine.Connect({"localhost", server.Port()}, engine.error);
        EXPECT_EQ(engine.Story(), story);
    }
}

TEST(SocketEngine, ADribblingServerDoesNotPutOffTheTimeout) {
    LoopbackServer server([](LoopbackClient& peer) {
        for (peer.Send("WCK\0\x40\0\0"s); peer.Send("x");) Sleep(5);
    });
    RecordingEngine engine;
    const SocketId socket = engine.Connect({kLoopback, server.Port()}, engine.error);
    EXPECT_FALSE(engine.Send(socket, "early", engine.error));
    EXPECT_EQ(engine.error, "连接未建立");
    engine.WakeIoThread(SocketClock::now() + std::chrono::milliseconds(200));
    EXPECT_EQ(engine.Story(), "timeout.");
}

TEST(SocketEngine, HoldsSixtySocketsAndNoneWhenStopped) {
    LoopbackServer server([](LoopbackClient& peer) { peer.ReadLine(); });
    RecordingEngine engine;
    const auto connect = [&] { return engine.Connect({kLoopback, server.Port()}, engine.error); };
    const SocketId first = connect();
    for (int more = 0; more < 59; ++more) ASSERT_NE(connect(), kNoSocket);
    EXPECT_EQ(connect(), kNoSocket);
    EXPECT_EQ(engine.error, "连接数超限");
    EXPECT_TRUE(engine.CloseConnection(first, engine.error));
    EXPECT_NE(connect(), kNoSocket);

    engine.Stop();
    EXPECT_EQ(connect(), kNoSocket);
    EXPECT_EQ(engine.error, "通讯线程未启动");
}

TEST(EncoderSession, DecodesAFrameOnceWhenItsLastByteArrives) {
    EncoderSession session;
    EXPECT_EQ(session.Encode(FrameType::Data, "AB"), kFrameAB);
    EXPECT_EQ(session.Encode(FrameType::Data, std::string(kWirecloakBufferSize, 'x')), std::nullopt);
    std::string message;
    for (const char byte : kFrameAB) {
        EXPECT_EQ(session.Decode(message), EncoderSession::Decoded::Incomplete);
        session.AddReceived({&byte, 1});
    }
    EXPECT_EQ(session.Decode(message), EncoderSession::Decoded::Message);
    EXPECT_EQ(message, "AB");
    EXPECT_EQ(session.Decode(message), EncoderSession::Decoded::Incomplete);
}

TEST(ProxyHandshake, OpensOnlyOnAWholeGrant) {
    const auto outcome = [](ProxyType type, const char* host, std::initializer_list<std::string> answers) {
        ProxyHandshake handshake({type}, {host, 80});
        ProxyHandshake::Step step = handshake.Begin();
        for (const std::string& answer : answers) step = step ? handshake.Continue(answer) : step;
        return !step ? "failed" : handshake.IsTunnelReady() ? "ready" : "waiting:" + *step;
    };
    using enum ProxyType;
    EXPECT_EQ(outcome(Socks4, "portal.example", {}), "failed");
    EXPECT_EQ(outcome(Socks4, kLoopback, {"\0[\0\0\0\0\0\0"s}), "failed");
    EXPECT_EQ(outcome(Socks4, kLoopback, {"\0Z\0"s, "\0\0\0\0\0"s}), "ready");
    EXPECT_EQ(outcome(Socks5, "xy", {"\5\0"s}), "waiting:\5\1\0\3\2xy\0P"s);
    EXPECT_EQ(outcome(Socks5, kLoopback, {"\5\2"}), "failed");
    EXPECT_EQ(outcome(Socks5, kLoopback, {"\5\0"s, "\5\5\0\1"s}), "failed");
    EXPECT_EQ(outcome(Socks5WithPassword, kLoopback, {"\5\2", "\1\1"}), "failed");
    EXPECT_EQ(outcome(Http, kLoopback, {"HTTP/1.1 407 Who\r\n\r\n"}), "failed");
    EXPECT_EQ(outcome(Http, kLoopback, {"HTTP/1.1 502 Bad\r\n\r\n"}), "failed");
    EXPECT_EQ(outcome(Http, kLoopback, {"http/1.1 200 OK\r\n"}), "waiting:");
    EXPECT_EQ(outcome(Http, kLoopback, {"http/1.1 200 OK\r\n", "Via: x\r\n\r\n"}), "ready");
    EXPECT_EQ(outcome(Http, "a\r\nX: y", {}), "failed");
    EXPECT_EQ(outcome(ProxyType{9}, kLoopback, {}), "failed");

    EXPECT_EQ(Base64Encode("\xff"), "/w==");
    EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
}

}  // namespace
