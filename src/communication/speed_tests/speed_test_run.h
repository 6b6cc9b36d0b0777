#pragma once

#include <optional>
#include <span>

#include "communication/speed_tests/socket_task.h"

// What a speed test found out about one server.
struct ProbeResult {
    enum class Outcome { Pending, Answered, Failed };

    ServerAddress server;
    Outcome outcome = Outcome::Pending;  // stays so when the run ended early
    int timeMs = kNoTime;
    double load = 0;  // percent; local probes only
};

// How much longer it is worth waiting after an answer that took `timeMs`: while another could still reach the same
// step. Nothing when the answer lies beyond all steps.
std::optional<int> TimeWorthWaiting(int timeMs, std::span<const int> stepBounds);

// Times one exchange with each server. It succeeds when at least one has answered.
class SpeedTestRun : public SocketTask {
public:
    enum class Probe { PortalPing, LocalLoad };

    SpeedTestRun(Probe probe, const std::vector<ServerAddress>& servers, int timeoutMs);

    // Two ways of not waiting for the slowest.
    void EndAfterAnswers(int count) { m_answersThatEnd = count; }
    void EndAfterFastestStep(std::vector<int> stepBounds) { m_stepBounds = std::move(stepBounds); }

    const std::vector<ProbeResult>& Results() const { return m_results; }

    void OnConnected(int target) override;
    void OnReceive(int target, std::string_view message) override;
    void OnClose(int target, std::string_view reason) override;
    void OnTimeout() override;
    void OnError() override { Fail("门户测速发生通讯异常错误"); }

private:
    bool IsLocal() const { return m_probe == Probe::LocalLoad; }
    int AnswerCount() const;
    void GiveUp(int target, std::string_view reason);
    void End(const char* textWithoutAnswers);
    void ShortenRun(int timeMs);

    Probe m_probe;
    int m_answersThatEnd = 0;  // 0: all
    std::optional<std::vector<int>> m_stepBounds;
    std::vector<ProbeResult> m_results;
    std::vector<SocketClock::time_point> m_sentAt;
};
