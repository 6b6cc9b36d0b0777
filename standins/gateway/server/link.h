#pragma once

#include <winsock2.h>

#include <optional>
#include <string>

#include "standins/gateway/server/session.h"

namespace gateway {

// One accepted connection: its framing and its buffers. It never blocks.
class Link {
public:
    enum class Dialect { Unknown, Gatewire, Wirecloak, Control };

    explicit Link(SOCKET socket);
    ~Link() { closesocket(m_socket); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    WSAPOLLFD PollEntry() const;
    void Receive();
    // The next whole line or data frame. Key exchanges are answered here; a broken frame closes the link.
    std::optional<std::string> NextMessage();

    // The bytes that carry a message in this link's dialect, and bytes that spoil it.
    std::string Frame(const std::string& message) const;
    std::string Garble(const std::string& message) const;
    void Send(const std::string& bytes) { m_output += bytes; }
    void Flush();

    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    Dialect GetDialect() const { return m_dialect; }
    Session& GetSession() { return m_session; }

private:
    std::optional<std::string> NextLine();
    std::optional<std::string> NextFrame();

    SOCKET m_socket;
    bool m_open = true;
    Dialect m_dialect = Dialect::Unknown;
    std::string m_input, m_output;
    Session m_session;
};

}  // namespace gateway
