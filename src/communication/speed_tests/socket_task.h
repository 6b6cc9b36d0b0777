#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "communication/sockets/async_socket_engine.h"

// One conversation with several servers at once. CPortalSpeedTester runs it, and calls it under its lock: Begin and
// CloseAll on the starter's thread, the handlers on the I/O thread. None is called once the task is done.
class SocketTask {
public:
    virtual ~SocketTask() = default;

    // Connects to every target and starts the clock.
    void Begin(CAsyncSocketEngine& engine);
    void CloseAll();

    // The index of the target that has this socket open, or -1.
    int FindTarget(SocketId socket) const;
    SocketClock::time_point Deadline() const { return m_deadline; }

    bool IsDone() const { return m_done; }
    bool HasSucceeded() const { return m_done && m_errorText.empty(); }
    const std::string& ErrorText() const { return m_errorText; }

    virtual void OnConnected(int target) = 0;
    virtual void OnReceive(int target, std::string_view message) = 0;
    virtual void OnClose(int target, std::string_view reason) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnError() = 0;

protected:
    // `unreachableText` ends the task when no target can be connected to.
    SocketTask(std::vector<ServerAddress> targets, int timeoutMs, const char* unreachableText);

    int TargetCount() const { return static_cast<int>(m_targets.size()); }
    const ServerAddress& Target(int target) const { return m_targets[target]; }
    bool IsOpen(int target) const { return m_sockets[target] != kNoSocket; }
    bool IsAnyOpen() const;

    bool Send(int target, const std::string& text);
    void Close(int target);

    SocketClock::time_point StartTime() const { return m_start; }
    void SetDeadline(SocketClock::time_point deadline) { m_deadline = deadline; }

    void Succeed() { m_done = true; }
    void Fail(std::string text);

private:
    std::vector<ServerAddress> m_targets;
    std::vector<SocketId> m_sockets;  // of the targets
    std::chrono::milliseconds m_timeout;
    const char* m_unreachableText;
    CAsyncSocketEngine* m_engine = nullptr;
    SocketClock::time_point m_start;
    SocketClock::time_point m_deadline;
    bool m_done = false;
    std::string m_errorText;
};
