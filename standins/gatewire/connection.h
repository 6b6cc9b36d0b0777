#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "outside/gatewire.h"
#include "standins/gatewire/line_socket.h"

namespace gatewire {

// What GW_Start was given.
struct Settings {
    DWORD replyTimeoutMs = 0;
    DWORD connectTimeoutMs = 0;
    int relinkAttempts = 0;
    DWORD relinkPauseMs = 0;
    GwLinkStateCallback* onLinkState = nullptr;
    GwPushCallback* onPush = nullptr;
    GwLogCallback* log = nullptr;
    GwNextServerCallback* nextServer = nullptr;
    GwReconnectCallback* reconnect = nullptr;
};

// One logical connection. Its own thread reads replies and pushes, and links again when the link is lost; the login is
// the only line that is ever repeated.
class Connection {
public:
    Connection(const Settings& settings, const ServerRecord& server)
        : m_settings(settings), m_number(server.connection), m_server(server) {}

    // Returns as GW_Connect does.
    int Open(std::string& text);
    void Close();

    // One at a time. `reply` is the reply line, or the reason of a failure.
    bool Exchange(int functionCode, HANDLE cancelEvent, std::string_view line, std::string& reply);

    LinkState State() const { return m_state; }
    ServerRecord Server() const;
    void SetServer(const ServerRecord& server);
    int LocalPort() const;

private:
    struct Outcome {
        bool replied;
        std::string text;
    };

    int LogIn(std::string& text);
    void Run();
    std::string ReadUntilLost();
    bool Relink();
    void Settle(Outcome outcome);
    void SetState(LinkState state);
    void Trace(std::string_view text) const;

    const Settings m_settings;
    const int m_number;
    std::atomic<LinkState> m_state = LinkState::Down;
    std::atomic<bool> m_closing = false;
    Event m_stop;
    Event m_settled{Event::Reset::Automatic};
    WorkerThread m_reader;
    bool m_repliesAreSecret = false;  // the exchanging thread's

    mutable std::mutex m_lock;  // guards what follows
    ServerRecord m_server;
    std::shared_ptr<LineSocket> m_socket;  // null while there is no link
    std::string m_lastRequest;             // how the replies to the last request on this link begin
    bool m_awaiting = false;
    std::optional<Outcome> m_outcome;
};

}  // namespace gatewire
