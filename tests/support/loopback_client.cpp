#include "tests/support/loopback_client.h"

#include <gtest/gtest.h>
#include <winsock2.h>

LoopbackClient::LoopbackClient(Accepted accepted) : m_socket(accepted.socket) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    if (m_socket == INVALID_SOCKET) m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    const BOOL noDelay = TRUE;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
}

LoopbackClient::LoopbackClient(int port) : LoopbackClient(Accepted{INVALID_SOCKET}) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "port " << port;
}

LoopbackClient::~LoopbackClient() {
    closesocket(m_socket);
    WSACleanup();
}

bool LoopbackClient::Send(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    return send(m_socket, bytes.data(), size, 0) == size;
}

std::optional<std::string> LoopbackClient::ReadLine() {
    while (m_input.find('\n') == m_input.npos) {
        if (!ReceiveMore()) return std::nullopt;
    }
    std::optional<std::string> line = ReadBytes(m_input.find('\n') + 1);
    line->pop_back();
    return line;
}

std::optional<std::string> LoopbackClient::ReadBytes(std::size_t count) {
    while (m_input.size() < count) {
        if (!ReceiveMore()) return std::nullopt;
    }
    std::string bytes = m_input.substr(0, count);
    m_input.erase(0, count);
    return bytes;
}

bool LoopbackClient::ReceiveMore() {
    char buffer[8192];
    const int count = recv(m_socket, buffer, sizeof buffer, 0);
    if (count > 0) m_input.append(buffer, count);
    return count > 0;
}
