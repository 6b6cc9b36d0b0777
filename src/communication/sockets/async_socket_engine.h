#pragma once

#include <winsock2.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/threading.h"
#include "communication/sockets/encoder_session.h"
#include "communication/sockets/proxy_handshake.h"

using SocketClock = std::chrono::steady_clock;

// Names a socket of the engine. Unlike a handle it is never used again, so a late event cannot meet another socket.
using SocketId = int;
inline constexpr SocketId kNoSocket = 0;

inline constexpr char kEngineNotStarted[] = "通讯线程未启动";

// The sockets of portal queries and speed tests: non-blocking, framed by Wirecloak, through a proxy when one is set,
// and all served by one I/O thread. Any thread may call it, the handlers too; Start and Stop are the owner's.
class CAsyncSocketEngine {
public:
    static constexpr int kMaxSockets = 60;  // one wait takes 64 events, and two are signals

    virtual ~CAsyncSocketEngine() = default;

    bool Start(std::string& error);
    // Waits for the I/O thread, then closes every socket.
    void Stop();
    bool IsRunning() const;

    void SetProxySettings(const ProxySettings& proxy);

    // Sets the time of the next OnTimeout, or calls it off. Traffic does not put it back.
    void WakeIoThread(std::optional<SocketClock::time_point> deadline);

    // Begins to connect; OnConnected or OnClose follows. kNoSocket on failure.
    SocketId Connect(const ServerAddress& target, std::string& error);
    bool Send(SocketId socket, const std::string& text, std::string& error);
    bool CloseConnection(SocketId socket, std::string& error);

protected:
    // Called on the I/O thread, outside the engine's lock.
    // The wait for events failed: the sockets are closed and the thread ends.
    virtual void OnError() {}
    // The socket failed or the peer closed it. The engine closes it after the call.
    virtual void OnClose(SocketId, std::string_view /*reason*/) {}
    // The keys are exchanged, and Send may be used.
    virtual void OnConnected(SocketId) {}
    virtual void OnReceive(SocketId, std::string_view /*message*/) {}
    virtual void OnTimeout() {}

private:
    enum class State { Connecting, AskingProxy, ExchangingKeys, Connected };

    struct Socket {
        ~Socket() { closesocket(handle); }

        SocketId id = kNoSocket;
        SOCKET handle = INVALID_SOCKET;
        ServerAddress target;
        State state = State::Connecting;
        std::optional<ProxyHandshake> proxy;
        EncoderSession encoder;
    };

    // What one signal of a socket brought, to be reported in this order once the lock is free.
    struct News {
        SocketId socket = kNoSocket;
        bool connected = false;
        std::vector<std::string> messages;
        std::string_view closeReason;
    };

    // Empty for success; else why the socket has to close.
    using Failure = std::string_view;

    std::unique_ptr<Socket>* Find(SocketId socket);
    Failure Open(Socket& socket, HANDLE event) const;
    void Reset();

    void AsyncIoThreadProc();
    bool TakeDueTimeout(DWORD& waitMs);
    News ServeSocket(int slot);
    void Report(const News& news);
    static Failure ServeEvents(Socket& socket, const WSANETWORKEVENTS& events, News& news);
    static Failure Receive(Socket& socket, News& news);
    static Failure TakeProxyStep(Socket& socket, const ProxyHandshake::Step& step);
    static Failure SendKeyExchange(Socket& socket);
    static Failure DecodeFrames(Socket& socket, News& news);

    EncoderLibrary m_encoderLibrary;
    WorkerThread m_thread;
    // The stop signal, the wake signal, then one event for each socket slot. Fixed while the thread runs.
    std::vector<Event> m_events;

    mutable std::mutex m_lock;  // guards what follows
    bool m_running = false;
    ProxySettings m_proxy;
    std::optional<SocketClock::time_point> m_deadline;
    std::array<std::unique_ptr<Socket>, kMaxSockets> m_sockets;
    SocketId m_lastId = kNoSocket;
};
