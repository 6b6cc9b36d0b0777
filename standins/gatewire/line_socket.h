#pragma once

#include <winsock2.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "bus/threading.h"

namespace gatewire {

// A TCP connection that carries lines. One thread may read while another sends.
class LineSocket {
public:
    // Every wait ends when `stop` is set.
    explicit LineSocket(const Event& stop);
    LineSocket(const LineSocket&) = delete;
    ~LineSocket() { closesocket(m_socket); }

    bool Connect(const std::string& host, int port, DWORD timeoutMs);

    // False unless the whole line was taken. The link is then of no further use, and its reader is told.
    bool SendLine(std::string_view line);

    // Nothing when the link has ended, the time has run out, or the peer sends a line without end.
    std::optional<std::string> ReadLine(DWORD timeoutMs = INFINITE);

    int LocalPort() const;

private:
    bool WaitForNetwork(DWORD timeoutMs) const;

    const Event& m_stop;
    Event m_network{Event::Reset::Automatic};
    SOCKET m_socket;
    std::string m_input;
    std::atomic<bool> m_broken = false;
};

}  // namespace gatewire
