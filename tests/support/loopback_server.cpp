#include "tests/support/loopback_server.h"

#include <winsock2.h>

#include <stdexcept>
#include <vector>

LoopbackServer::LoopbackServer(std::function<void(LoopbackClient&)> serve) : m_serve(std::move(serve)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    if (bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) || getsockname(m_listener, generic, &size)) {
        throw std::runtime_error("cannot listen");
    }
    m_port = ntohs(address.sin_port);

    m_acceptor = std::thread([this] {
        std::vector<std::jthread> peers;
        for (SOCKET accepted; (accepted = accept(m_listener, nullptr, nullptr)) != INVALID_SOCKET && !m_ending;) {
            peers.emplace_back([this, accepted] {
                LoopbackClient peer(LoopbackClient::Accepted{accepted});
                m_serve(peer);
            });
        }
    });
}

LoopbackServer::~LoopbackServer() {
    m_ending = true;
    const LoopbackClient wakesTheAcceptor(m_port);
    m_acceptor.join();
    closesocket(m_listener);
    WSACleanup();
}
