// A blocking TCP connection to 127.0.0.1, for tests that speak a protocol by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LoopbackClient {
public:
    struct Accepted {
        std::uintptr_t socket;
    };

    explicit LoopbackClient(int port);
    // Takes over the server's end of a connection.
    explicit LoopbackClient(Accepted accepted);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Send(std::string_view bytes);

    // Nothing when the peer closes the connection first. A line is returned without its "\n".
    std::optional<std::string> ReadLine();
    std::optional<std::string> ReadBytes(std::size_t count);

private:
    bool ReceiveMore();

    std::uintptr_t m_socket;
    std::string m_input;
};
