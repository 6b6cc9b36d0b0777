#include "standins/gateway/server/link.h"

#include <cstdint>
#include <cstring>
#include <numeric>

namespace gateway {
namespace {

// A peer that sends longer messages, or leaves more than this unread, is dropped.
constexpr std::size_t kMaxMessage = 64 * 1024;
constexpr std::size_t kMaxBacklog = 16 * 1024 * 1024;

constexpr std::size_t kKindOffset = 2, kLengthOffset = 3, kHeaderSize = 7;

char Sum(const std::string& payload) {
    return static_cast<char>(std::accumulate(payload.begin(), payload.end(), 0));
}

std::string MakeFrame(char kind, const std::string& payload) {
    const auto length = static_cast<std::uint32_t>(payload.size());
    return std::string("WC") + kind + std::string(reinterpret_cast<const char*>(&length), sizeof length) + payload +
           Sum(payload);
}

}  // namespace

Link::Link(SOCKET socket) : m_socket(socket) {
    u_long nonBlocking = 1;
    ioctlsocket(m_socket, FIONBIO, &nonBlocking);
    const BOOL noDelay = TRUE;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
}

WSAPOLLFD Link::PollEntry() const {
    return {m_socket, static_cast<SHORT>(m_output.empty() ? POLLRDNORM : POLLRDNORM | POLLWRNORM), 0};
}

void Link::Receive() {
    char buffer[8192];
    const int count = recv(m_socket, buffer, sizeof buffer, 0);
    if (count > 0) {
        m_input.append(buffer, count);
    } else if (count == 0 || WSAGetLastError() != WSAEWOULDBLOCK) {
        Close();
    }
}

std::optional<std::string> Link::NextMessage() {
    if (!m_open || m_input.size() < 2) return std::nullopt;
    if (m_dialect == Dialect::Unknown) {
        m_dialect = m_input.starts_with("WC")   ? Dialect::Wirecloak
                    : m_input.starts_with("C|") ? Dialect::Control
                                                : Dialect::Gatewire;
    }
    return m_dialect == Dialect::Wirecloak ? NextFrame() : NextLine();
}

std::optional<std::string> Link::NextLine() {
    const std::size_t end = m_input.find('\n');
    if (end == m_input.npos) {
        if (m_input.size() > kMaxMessage) Close();
        return std::nullopt;
    }
    std::string line = m_input.substr(0, end);
    m_input.erase(0, end + 1);
    return line;
}

std::optional<std::string> Link::NextFrame() {
    while (m_input.size() >= kHeaderSize) {
        const char kind = m_input[kKindOffset];
        std::uint32_t length;
        std::memcpy(&length, &m_input[kLengthOffset], sizeof length);
        const bool headerSound = m_input.starts_with("WC") && (kind == 'K' || kind == 'D') && length <= kMaxMessage;
        if (headerSound && m_input.size() <= kHeaderSize + length) break;

        std::string payload = m_input.substr(kHeaderSize, length);
        if (!headerSound || m_input[kHeaderSize + length] != Sum(payload)) {
            Close();
            break;
        }
        m_input.erase(0, kHeaderSize + length + 1);
        if (kind == 'D') return payload;
        Send(MakeFrame('K', ""));
    }
    return std::nullopt;
}

std::string Link::Frame(const std::string& message) const {
    return m_dialect == Dialect::Wirecloak ? MakeFrame('D', message) : message + '\n';
}

std::string Link::Garble(const std::string& message) const {
    if (m_dialect != Dialect::Wirecloak) return "#\x7f?noise\n";
    std::string frame = Frame(message);
    frame.back() ^= 0x55;
    return frame;
}

void Link::Flush() {
    if (m_output.empty()) return;
    const int count = send(m_socket, m_output.data(), static_cast<int>(m_output.size()), 0);
    if (count > 0) {
        m_output.erase(0, count);
    } else if (WSAGetLastError() != WSAEWOULDBLOCK || m_output.size() > kMaxBacklog) {
        Close();
    }
}

}  // namespace gateway
