#pragma once

#include <functional>

#include "communication/speed_tests/socket_task.h"

// Asks one question of whichever portal connects first, and keeps its reply.
class PortalQuery : public SocketTask {
public:
    struct Texts {
        const char* closed;  // for the log: host, port, reason
        const char* failed;  // reason
        const char* timedOut;
        const char* broken;
    };
    // A request names the portal that it goes to.
    using MakeRequest = std::function<std::string(const ServerAddress& portal)>;

    PortalQuery(const PortalList& portals, const Texts& texts, MakeRequest makeRequest);

    const std::string& Reply() const { return m_reply; }

    void OnConnected(int target) override;
    void OnReceive(int target, std::string_view message) override;
    void OnClose(int target, std::string_view reason) override;
    void OnTimeout() override { Fail(m_texts.timedOut); }
    void OnError() override { Fail(m_texts.broken); }

private:
    Texts m_texts;
    MakeRequest m_makeRequest;
    std::string m_reply;
};
