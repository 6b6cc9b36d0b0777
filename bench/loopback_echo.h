#pragma once

#include <string>

#include "tests/support/loopback_server.h"

// The floor under every request: a line to a loopback server that does nothing but send it back.
class LoopbackEcho {
public:
    void RoundTrip(const std::string& line) {
        m_client.Send(line + '\n');
        m_client.ReadLine();
    }

private:
    LoopbackServer m_server{[](LoopbackClient& peer) {
        while (const auto line = peer.ReadLine()) peer.Send(*line + '\n');
    }};
    LoopbackClient m_client{m_server.Port()};
};
