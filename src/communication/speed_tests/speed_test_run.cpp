#include "communication/speed_tests/speed_test_run.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/text.h"
#include "communication/speed_tests/portal_replies.h"

namespace {

constexpr char kPortalPingRequest[] = "H|9099||||";
constexpr char kLocalPingRequest[] = "R|||5001||||||||2|";

int Milliseconds(SocketClock::duration duration) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

}  // namespace

std::optional<int> TimeWorthWaiting(int timeMs, std::span<const int> stepBounds) {
    if (stepBounds.empty()) return 0;
    const auto bound = std::ranges::find_if(stepBounds, [timeMs](int bound) { return bound > timeMs; });
    return bound == stepBounds.end() ? std::nullopt : std::optional(*bound - timeMs);
}

SpeedTestRun::SpeedTestRun(Probe probe, const std::vector<ServerAddress>& servers, int timeoutMs)
    : SocketTask(servers, timeoutMs, "创建测速连接失败"), m_probe(probe), m_sentAt(servers.size()) {
    for (const ServerAddress& server : servers) m_results.push_back({server});
    if (servers.empty()) Fail(IsLocal() ? "创建本地测速表失败" : "创建门户测速表失败");
}

void SpeedTestRun::OnConnected(int target) {
    m_sentAt[target] = SocketClock::now();
    if (Send(target, IsLocal() ? kLocalPingRequest : kPortalPingRequest)) return;
    GiveUp(target, "发送PING包失败");
    if (!IsAnyOpen()) End(IsLocal() ? "本地测速失败" : "门户测速失败");
}

// A server's socket is closed with its answer, so that nothing it does later can change its result.
void SpeedTestRun::OnReceive(int target, std::string_view message) {
    const int timeMs = Milliseconds(SocketClock::now() - m_sentAt[target]);
    const std::optional<double> load = IsLocal() ? ReadLocalPingReply(message) : 0.0;
    if (load) {
        m_results[target] = {Target(target), ProbeResult::Outcome::Answered, timeMs, *load};
        Close(target);
    } else {
        GiveUp(target, "本地测速从网关取回的连接数百分比的分母为零");
    }

    if (!IsAnyOpen() || (m_answersThatEnd > 0 && AnswerCount() >= m_answersThatEnd)) {
        End("本地测速失败");
    } else if (m_stepBounds) {
        ShortenRun(timeMs);
    }
}

void SpeedTestRun::OnClose(int target, std::string_view reason) {
    GiveUp(target, reason);
    if (!IsAnyOpen()) End(IsLocal() ? "本地测速：没有检测到可以用的网关。" : "门户测速：没有检测到可以用的站点。");
}

void SpeedTestRun::OnTimeout() {
    const char* text = IsLocal() ? "本地测速超时" : "门户测速超时";
    for (int target = 0; target < TargetCount(); ++target) {
        if (IsOpen(target)) GiveUp(target, text);
    }
    End(text);
}

int SpeedTestRun::AnswerCount() const {
    return static_cast<int>(std::ranges::count(m_results, ProbeResult::Outcome::Answered, &ProbeResult::outcome));
}

void SpeedTestRun::GiveUp(int target, std::string_view reason) {
    WriteErrorLog(LogType::ProtocolTrace, Format("[%s:%d]%s", Target(target).host, Target(target).port, reason));
    m_results[target].outcome = ProbeResult::Outcome::Failed;
    Close(target);
}

void SpeedTestRun::End(const char* textWithoutAnswers) {
    for (int target = 0; target < TargetCount(); ++target) {
        if (!IsOpen(target) && m_results[target].outcome == ProbeResult::Outcome::Pending)
            GiveUp(target, "创建连接失败");
    }
    AnswerCount() > 0 ? Succeed() : Fail(textWithoutAnswers);
}

void SpeedTestRun::ShortenRun(int timeMs) {
    const std::optional<int> waitMs = TimeWorthWaiting(timeMs, *m_stepBounds);
    if (!waitMs) return;
    const auto now = SocketClock::now();
    const auto deadline = now + std::chrono::milliseconds(*waitMs);
    if (deadline >= Deadline()) return;

    WriteErrorLog(LogType::Operation,
                  m_stepBounds->empty()
                      ? "阶梯区域个数是零。后续的测速没有意义，终止本次测速。"
                      : Format("阶梯上界 = %d，本次测速 = %d，总耗时：%d，将超时时间从%d，调整到：%d", timeMs + *waitMs,
                               timeMs, Milliseconds(now - StartTime()), Milliseconds(Deadline() - StartTime()),
                               Milliseconds(deadline - StartTime())));
    SetDeadline(deadline);
}
