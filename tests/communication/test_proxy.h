#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "tests/support/loopback_server.h"

// A proxy that insists on exactly the scripted handshake, and then passes frames to the target and its answers back.
class TestProxy {
public:
    struct Step {
        std::string expected;
        std::string answer;
    };
    using Script = std::vector<Step>;

    TestProxy(Script script, int targetPort) : m_script(std::move(script)), m_targetPort(targetPort) {}

    int Port() const { return m_server.Port(); }
    int Tunnels() const { return m_tunnels; }

private:
    static bool PassFrame(LoopbackClient& from, LoopbackClient& to) {
        constexpr std::size_t kHeaderSize = 7, kLengthOffset = 3;
        const auto header = from.ReadBytes(kHeaderSize);
        std::uint32_t length = 0;
        if (header) header->copy(reinterpret_cast<char*>(&length), sizeof length, kLengthOffset);
        const auto rest = header ? from.ReadBytes(length + 1) : std::nullopt;
        return rest && to.Send(*header + *rest);
    }

    void Serve(LoopbackClient& client) {
        for (const Step& step : m_script) {
            if (client.ReadBytes(step.expected.size()) != step.expected) return;
            client.Send(step.answer);
        }
        ++m_tunnels;
        LoopbackClient target(m_targetPort);
        while (PassFrame(client, target) && PassFrame(target, client)) continue;
    }

    Script m_script;
    int m_targetPort;
    std::atomic<int> m_tunnels = 0;
    LoopbackServer m_server{[this](LoopbackClient& client) { Serve(client); }};
};
