#include "standins/gatewire/line_socket.h"

#include <utility>

namespace gatewire {
namespace {

constexpr std::size_t kLongestLine = 64 * 1024;

}  // namespace

LineSocket::LineSocket(const Event& stop) : m_stop(stop), m_socket(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
    const BOOL noDelay = TRUE;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
}

bool LineSocket::Connect(const std::string& host, int port, DWORD timeoutMs) {
    const hostent* found = host.empty() ? nullptr : gethostbyname(host.c_str());
    if (!found || !std::in_range<u_short>(port)) return false;
    const sockaddr_in address{AF_INET, htons(static_cast<u_short>(port)), *reinterpret_cast<in_addr*>(found->h_addr)};

    if (WSAEventSelect(m_socket, m_network.Handle(), FD_CONNECT) != 0) return false;
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        WSANETWORKEVENTS events;
        if (WSAGetLastError() != WSAEWOULDBLOCK || !WaitForNetwork(timeoutMs) ||
            WSAEnumNetworkEvents(m_socket, nullptr, &events) != 0 || events.iErrorCode[FD_CONNECT_BIT] != 0) {
            return false;
        }
    }
    return WSAEventSelect(m_socket, m_network.Handle(), FD_READ | FD_CLOSE) == 0;
}

bool LineSocket::SendLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    const int size = static_cast<int>(bytes.size());
    if (!m_broken && send(m_socket, bytes.data(), size, 0) == size) return true;
    m_broken = true;
    m_network.Set();
    return false;
}

std::optional<std::string> LineSocket::ReadLine(DWORD timeoutMs) {
    const ULONGLONG start = GetTickCount64();
    std::size_t end;
    while ((end = m_input.find('\n')) == std::string::npos) {
        const ULONGLONG spent = timeoutMs == INFINITE ? 0 : GetTickCount64() - start;
        if (m_broken || m_input.size() > kLongestLine || spent > timeoutMs) return std::nullopt;

        // A close is signalled only once, perhaps together with the last data: so read before every wait.
        char buffer[8192];
        const int count = recv(m_socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            m_input.append(buffer, count);
        } else if (count == 0 || WSAGetLastError() != WSAEWOULDBLOCK ||
                   !WaitForNetwork(timeoutMs - static_cast<DWORD>(spent))) {
            return std::nullopt;
        }
    }
    std::string line = m_input.substr(0, end);
    m_input.erase(0, end + 1);
    return line;
}

int LineSocket::LocalPort() const {
    sockaddr_in address{};
    int size = sizeof address;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool LineSocket::WaitForNetwork(DWORD timeoutMs) const {
    const HANDLE events[] = {m_stop.Handle(), m_network.Handle()};
    return WaitForMultipleObjects(std::size(events), events, FALSE, timeoutMs) == WAIT_OBJECT_0 + 1;
}

}  // namespace gatewire
