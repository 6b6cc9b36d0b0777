#include "communication/speed_tests/portal_speed_tester.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/function_code.h"
#include "bus/text.h"
#include "communication/speed_tests/portal_query.h"

namespace {

constexpr char kTradeAndQuotationGateways[] = "0,1,";

constexpr PortalQuery::Texts kParamQueryTexts{"查询门户参关闭连接(%s:%d)：%s", "查询门户参失败：%s", "查询门户参数超时",
                                              "查询门户参发生通讯异常错误"};
constexpr PortalQuery::Texts kCentreQueryTexts{"查询交易中心列表关闭连接(%s:%d)：%s", "查询交易中心列表失败：%s",
                                               "查询交易中心列表超时", "查询交易中心列表发生通讯异常错误"};

std::string PortalParamRequest(const PortalClient& client, const ServerAddress& portal) {
    return Format("R|%d|%s|%s:%d|0|%s|%s||%s|", FunctionCode::PortalParams, client.account, portal.host, portal.port,
                  kTradeAndQuotationGateways, client.tradeCentre, client.version);
}

std::string TradeCentreListRequest(const std::string& account, const ServerAddress& portal) {
    return Format("R|%d|%s|%s:%d|", FunctionCode::TradeCentreList, account, portal.host, portal.port);
}

std::vector<ServerAddress> DistinctSites(const GatewayList& list) {
    std::vector<ServerAddress> sites;
    for (const GatewayRecord& gateway : list.records) {
        if (std::ranges::find(sites, gateway.site.Get()) == sites.end()) sites.push_back(gateway.site.Get());
    }
    return sites;
}

}  // namespace

int CPortalSpeedTester::QueryPortalParams(const PortalClient& client, const PortalList& portals, PortalParams& params,
                                          std::string& error) {
    PortalQuery query(portals, kParamQueryTexts, std::bind_front(PortalParamRequest, client));
    if (!Run(query, error)) return kPortalFailed;
    const int code = ReadPortalParamReply(query.Reply(), params, error);
    if (code != kPortalAnswered) WriteErrorLog(LogType::ProtocolTrace, error);
    return code;
}

bool CPortalSpeedTester::QueryTradeCentreList(const std::string& account, const PortalList& portals,
                                              std::vector<std::string>& codes, std::string& error) {
    PortalQuery query(portals, kCentreQueryTexts, std::bind_front(TradeCentreListRequest, account));
    if (!Run(query, error)) return false;
    if (ReadTradeCentreListReply(query.Reply(), codes, error)) return true;
    WriteErrorLog(LogType::ProtocolTrace, error);
    return false;
}

bool CPortalSpeedTester::RunPortalSpeedTest(Pace pace, PortalParams& params, std::string& error) {
    GatewayList& list = params.gateways;
    SpeedTestRun run(SpeedTestRun::Probe::PortalPing, DistinctSites(list), list.header.testTimeoutMs);
    if (pace == Pace::EndAfterFastestStep) run.EndAfterFastestStep(params.stepBounds);
    if (!Run(run, error)) return false;
    StoreSamples(run.Results(), list);
    ComputeScores(list, params.stepBounds);
    return true;
}

bool CPortalSpeedTester::RunLocalSpeedTest(int answersThatEnd, LocalGatewayList& list, std::string& error) {
    std::vector<ServerAddress> servers;
    for (const LocalGatewayRecord& gateway : list.gateways) servers.push_back(gateway.address.Get());
    SpeedTestRun run(SpeedTestRun::Probe::LocalLoad, servers, list.params.timeoutMs);
    run.EndAfterAnswers(answersThatEnd);
    if (!Run(run, error)) return false;
    ScoreLocalResults(run.Results(), list);
    return true;
}

void CPortalSpeedTester::RefuseTasks(bool refuse) {
    const std::lock_guard lock(m_taskLock);
    m_refusing = refuse;
    m_taskLock.NotifyAll();
}

bool CPortalSpeedTester::Run(SocketTask& task, std::string& error) {
    const std::lock_guard lock(m_taskLock);
    if (!task.IsDone() && !m_refusing && IsRunning()) {
        m_task = &task;
        task.Begin(*this);
        WakeIoThread(task.Deadline());
        m_taskLock.WaitUntil([&] { return task.IsDone() || m_refusing; });
        task.CloseAll();
        WakeIoThread(std::nullopt);
        m_task = nullptr;
    }
    if (task.HasSucceeded()) return true;
    error = task.IsDone() ? task.ErrorText() : kEngineNotStarted;
    return false;
}

void CPortalSpeedTester::Dispatch(auto handler) {
    const std::lock_guard lock(m_taskLock);
    if (!m_task || m_task->IsDone()) return;
    handler(*m_task);
    m_task->IsDone() ? m_taskLock.NotifyAll() : WakeIoThread(m_task->Deadline());
}

// An event may have been on its way while its socket was closed, or its task ended.
void CPortalSpeedTester::DispatchToTarget(SocketId socket, auto handler) {
    Dispatch([&](SocketTask& task) {
        if (const int target = task.FindTarget(socket); target >= 0) handler(task, target);
    });
}

void CPortalSpeedTester::OnError() {
    Dispatch([](SocketTask& task) { task.OnError(); });
}

void CPortalSpeedTester::OnClose(SocketId socket, std::string_view reason) {
    DispatchToTarget(socket, [reason](SocketTask& task, int target) { task.OnClose(target, reason); });
}

void CPortalSpeedTester::OnConnected(SocketId socket) {
    DispatchToTarget(socket, [](SocketTask& task, int target) { task.OnConnected(target); });
}

void CPortalSpeedTester::OnReceive(SocketId socket, std::string_view message) {
    WriteErrorLog(LogType::ProtocolTrace, message);
    DispatchToTarget(socket, [message](SocketTask& task, int target) { task.OnReceive(target, message); });
}

void CPortalSpeedTester::OnTimeout() {
    Dispatch([](SocketTask& task) {
        if (SocketClock::now() >= task.Deadline()) task.OnTimeout();  // else it was the task's before
    });
}
