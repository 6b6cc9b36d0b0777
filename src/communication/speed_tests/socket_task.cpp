#include "communication/speed_tests/socket_task.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/text.h"

namespace {

// Time-outs come from portals and files, and a login waits for them.
constexpr int kLongestTaskMs = 60'000;

}  // namespace

SocketTask::SocketTask(std::vector<ServerAddress> targets, int timeoutMs, const char* unreachableText)
    : m_targets(std::move(targets)),
      m_sockets(m_targets.size(), kNoSocket),
      m_timeout(std::clamp(timeoutMs, 0, kLongestTaskMs)),
      m_unreachableText(unreachableText) {}

void SocketTask::Begin(CAsyncSocketEngine& engine) {
    m_engine = &engine;
    for (int target = 0; target < TargetCount(); ++target) {
        std::string logged;
        m_sockets[target] = engine.Connect(m_targets[target], logged);
    }
    m_start = SocketClock::now();
    m_deadline = m_start + m_timeout;
    if (!IsAnyOpen()) Fail(m_unreachableText);
}

void SocketTask::CloseAll() {
    for (int target = 0; target < TargetCount(); ++target) Close(target);
}

int SocketTask::FindTarget(SocketId socket) const {
    const auto found = std::ranges::find(m_sockets, socket);
    return found == m_sockets.end() ? -1 : static_cast<int>(found - m_sockets.begin());
}

bool SocketTask::IsAnyOpen() const {
    return std::ranges::any_of(m_sockets, [](SocketId socket) { return socket != kNoSocket; });
}

bool SocketTask::Send(int target, const std::string& text) {
    WriteErrorLog(LogType::ProtocolTrace, Format("[%s:%d]%s", Target(target).host, Target(target).port, text));
    std::string logged;
    return m_engine->Send(m_sockets[target], text, logged);
}

void SocketTask::Close(int target) {
    std::string alreadyClosed;
    if (IsOpen(target)) m_engine->CloseConnection(m_sockets[target], alreadyClosed);
    m_sockets[target] = kNoSocket;
}

void SocketTask::Fail(std::string text) {
    WriteErrorLog(LogType::ProtocolTrace, text);
    m_errorText = std::move(text);
    m_done = true;
}
