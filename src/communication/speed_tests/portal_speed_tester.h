#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "communication/selection/gateway_scores.h"
#include "communication/speed_tests/portal_replies.h"
#include "communication/speed_tests/socket_task.h"

// Who asks a portal for gateways. An empty trade centre asks for those of any.
struct PortalClient {
    std::string tradeCentre;
    std::string account;
    std::string version;
};

// Runs portal queries and speed tests on the engine's sockets. Each call waits until its task is done, which it always
// is by its time-out; the callers take turns. The tester's lock is taken before the engine's.
class CPortalSpeedTester : public CAsyncSocketEngine {
public:
    enum class Pace { EndAfterFastestStep, WaitForAll };

    // Returns kPortalAnswered, kPortalFailed, or the code with which the portal refuses.
    int QueryPortalParams(const PortalClient& client, const PortalList& portals, PortalParams& params,
                          std::string& error);
    bool QueryTradeCentreList(const std::string& account, const PortalList& portals, std::vector<std::string>& codes,
                              std::string& error);

    // Pings every site once, and adds the times to the samples and scores of its gateways.
    bool RunPortalSpeedTest(Pace pace, PortalParams& params, std::string& error);
    // Probes and scores every gateway, or only the first `answersThatEnd` that answer when that is not 0.
    bool RunLocalSpeedTest(int answersThatEnd, LocalGatewayList& list, std::string& error);

    // While refused, the running task and all later ones fail at once, so that nothing holds up a stop.
    void RefuseTasks(bool refuse);

private:
    bool Run(SocketTask& task, std::string& error);
    void Dispatch(auto handler);
    void DispatchToTarget(SocketId socket, auto handler);

    void OnError() override;
    void OnClose(SocketId socket, std::string_view reason) override;
    void OnConnected(SocketId socket) override;
    void OnReceive(SocketId socket, std::string_view message) override;
    void OnTimeout() override;

    Monitor m_taskLock;  // guards what follows, and the task itself
    SocketTask* m_task = nullptr;
    bool m_refusing = false;
};
