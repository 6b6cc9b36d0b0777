#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bus/server_lists.h"

// The talk with a SOCKS or HTTP proxy that opens a tunnel to `target`. It touches no socket: each call returns the
// bytes to send next, which may be none, or nothing at all when the handshake has failed.
class ProxyHandshake {
public:
    using Step = std::optional<std::string>;

    ProxyHandshake(const ProxySettings& proxy, ServerAddress target) : m_proxy(proxy), m_target(std::move(target)) {}

    Step Begin();
    Step Continue(std::string_view received);
    bool IsTunnelReady() const { return m_awaited == Awaited::Nothing; }

private:
    enum class Awaited { Start, Socks4Grant, Socks5Method, Socks5Login, Socks5Grant, HttpStatus, Nothing };

    Step Socks4Request();
    Step Socks5Login();
    Step Socks5Request();
    Step HttpRequest();
    Step ReadHttpStatus();
    Step Await(Awaited next, std::string message = {});

    ProxySettings m_proxy;
    ServerAddress m_target;
    Awaited m_awaited = Awaited::Start;
    std::string m_answer;  // what has come of the awaited answer
};

// The four bytes of a dotted IPv4 address, in network order; nothing for a host name.
std::optional<std::uint32_t> ParseDottedAddress(const std::string& host);

std::string Base64Encode(std::string_view bytes);
