// A TCP server on a free port of 127.0.0.1, for tests that play a peer by hand.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "tests/support/loopback_client.h"

// Serves each connection on a thread of its own, and closes it when `serve` returns. The clients must have closed
// theirs by the time the server ends.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(LoopbackClient& peer)> serve);
    ~LoopbackServer();

    int Port() const { return m_port; }

private:
    std::function<void(LoopbackClient&)> m_serve;
    std::uintptr_t m_listener;
    int m_port = 0;
    std::atomic<bool> m_ending = false;
    std::thread m_acceptor;
};
