#include "communication/sockets/proxy_handshake.h"

#include <winsock2.h>

#include <algorithm>
#include <cctype>

#include "bus/files.h"
#include "bus/text.h"

namespace {

constexpr char kSocks4 = 4;
constexpr char kSocks5 = 5;
constexpr char kConnectCommand = 1;
constexpr char kSocks4Granted = 90;
constexpr char kSocks5Success = 0;
constexpr char kNoLogin = 0;
constexpr char kPasswordLogin = 2;
constexpr char kPasswordLoginVersion = 1;
constexpr char kIpAddress = 1;
constexpr char kHostName = 3;
constexpr std::size_t kSocks4AnswerSize = 8;
constexpr std::size_t kSocks5AnswerSize = 2;
constexpr std::size_t kLongestHttpAnswer = 16 * 1024;

std::string PortBytes(int port) {
    return {static_cast<char>(port >> 8), static_cast<char>(port)};
}

std::string WithLength(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

}  // namespace

ProxyHandshake::Step ProxyHandshake::Begin() {
    switch (m_proxy.type) {
        case ProxyType::Socks4: return Socks4Request();
        case ProxyType::Socks5: return Await(Awaited::Socks5Method, {kSocks5, 1, kNoLogin});
        case ProxyType::Socks5WithPassword: return Await(Awaited::Socks5Method, {kSocks5, 2, kPasswordLogin, kNoLogin});
        case ProxyType::Http:
        case ProxyType::HttpWithPassword: return HttpRequest();
        default: return std::nullopt;
    }
}

ProxyHandshake::Step ProxyHandshake::Continue(std::string_view received) {
    m_answer += received;
    if (m_awaited == Awaited::HttpStatus) return ReadHttpStatus();

    const std::size_t size = m_awaited == Awaited::Socks4Grant ? kSocks4AnswerSize : kSocks5AnswerSize;
    if (m_answer.size() < size) return "";
    // Only the SOCKS5 grant has more to it: the proxy's own address.
    if (m_answer.size() > size && m_awaited != Awaited::Socks5Grant) return std::nullopt;

    const char verdict = m_answer[1];
    switch (m_awaited) {
        case Awaited::Socks4Grant: return verdict == kSocks4Granted ? Await(Awaited::Nothing) : std::nullopt;
        case Awaited::Socks5Method:
            if (verdict == kPasswordLogin && m_proxy.type == ProxyType::Socks5WithPassword) return Socks5Login();
            return verdict == kNoLogin ? Socks5Request() : std::nullopt;
        case Awaited::Socks5Login: return verdict == kSocks5Success ? Socks5Request() : std::nullopt;
        case Awaited::Socks5Grant: return verdict == kSocks5Success ? Await(Awaited::Nothing) : std::nullopt;
        default: return std::nullopt;
    }
}

ProxyHandshake::Step ProxyHandshake::Socks4Request() {
    const std::optional<std::uint32_t> address = ParseDottedAddress(m_target.host);
    if (!address) return std::nullopt;
    return Await(Awaited::Socks4Grant, std::string{kSocks4, kConnectCommand} + PortBytes(m_target.port) +
                                           std::string(BytesOf(*address)) + '\0');
}

ProxyHandshake::Step ProxyHandshake::Socks5Login() {
    return Await(Awaited::Socks5Login,
                 kPasswordLoginVersion + WithLength(FieldText(m_proxy.user)) + WithLength(FieldText(m_proxy.password)));
}

ProxyHandshake::Step ProxyHandshake::Socks5Request() {
    const std::optional<std::uint32_t> address = ParseDottedAddress(m_target.host);
    const std::string host =
        address ? kIpAddress + std::string(BytesOf(*address)) : kHostName + WithLength(m_target.host);
    return Await(Awaited::Socks5Grant, std::string{kSocks5, kConnectCommand, 0} + host + PortBytes(m_target.port));
}

ProxyHandshake::Step ProxyHandshake::HttpRequest() {
    // The host may come from a portal's reply, and must not be able to add lines to the request.
    if (m_target.host.find_first_of(" \r\n") != std::string::npos) return std::nullopt;
    std::string request = Format("CONNECT %s:%d HTTP/1.1\r\n", m_target.host, m_target.port);
    if (m_proxy.type == ProxyType::HttpWithPassword) {
        const std::string credentials = Format("%s:%s", FieldText(m_proxy.user), FieldText(m_proxy.password));
        request += Format("Proxy-Authorization:Basic %s\r\n", Base64Encode(credentials));
    }
    return Await(Awaited::HttpStatus, request + "\r\n");
}

ProxyHandshake::Step ProxyHandshake::ReadHttpStatus() {
    std::ranges::transform(m_answer, m_answer.begin(), [](unsigned char byte) { return std::toupper(byte); });
    const auto has = [this](std::string_view text) { return m_answer.find(text) != std::string::npos; };
    if (m_answer.size() > kLongestHttpAnswer || has("HTTP/1.0 407") || has("HTTP/1.1 407")) return std::nullopt;
    if (!has("\n")) return "";
    if (!m_answer.starts_with("HTTP/1.0 200") && !m_answer.starts_with("HTTP/1.1 200")) return std::nullopt;
    // Header lines that came late would be taken for the server's first frame.
    return has("\n\r\n") || has("\n\n") ? Await(Awaited::Nothing) : "";
}

ProxyHandshake::Step ProxyHandshake::Await(Awaited next, std::string message) {
    m_awaited = next;
    m_answer.clear();
    return message;
}

std::optional<std::uint32_t> ParseDottedAddress(const std::string& host) {
    const std::uint32_t address = host.empty() ? INADDR_NONE : inet_addr(host.c_str());
    return address == INADDR_NONE ? std::nullopt : std::optional(address);
}

std::string Base64Encode(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t index = 0; index < group.size(); ++index) {
            bits |= static_cast<unsigned char>(group[index]) << (16 - 8 * index);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            text += index <= group.size() ? kAlphabet[bits >> (18 - 6 * index) & 63] : '=';
        }
    }
    return text;
}
