#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "communication/speed_tests/portal_speed_tester.h"

// Decides which gateway a login goes to. It holds either a portal's list, which a thread of its own keeps measuring, or
// the local list. Any thread may call it; its lock is held through whole speed tests, and taken before the tester's.
class CServerSelector {
public:
    enum class ListMode { None, Portal, Local };
    enum class Choice { Current, Next };

    // The owner's. Stop waits for both threads; AbortTests lets go of whoever waits for a test until then.
    bool Start(std::string& error);
    void AbortTests() { m_tester.RefuseTasks(true); }
    void Stop();

    void SetProxySettings(const ProxySettings& proxy) { m_tester.SetProxySettings(proxy); }

    // Each of these four drops the current list first.
    // Makes a portal's list current. Returns as QueryPortalParams does.
    int PortalSelect(const PortalClient& client, std::string& error);
    bool LocalSelect(std::string& error);
    bool QueryTradeCentres(const std::string& account, std::vector<std::string>& codes, std::string& error);
    // Tests the gateways of the caller's image of LocalSwitchList.dat, and writes the results into its records.
    bool LocalPing(LocalSwitchListHeader* image, std::string& error);

    std::optional<ServerAddress> SelectServer(Choice choice, std::string& error);
    // For a portal's list only. Without a quotation server it is the trade gateway.
    std::optional<ServerAddress> SelectQuoteServer(Choice choice, std::string& error);

    ListMode GetListMode() const;
    // The next choice of that kind starts afresh.
    void ResetCurrent(GatewayKind kind);
    // A re-login sets the portal's list aside, to have it again if it fails.
    void ParkList();
    void RestoreList();
    void ClearLists();
    void PauseContinuousTest();

    // Remembers the account's trade centre in SwitchList.dat, for the next login.
    void SaveLoginOwner(const std::string& tradeCentre, const std::string& account);

private:
    // These run under the lock.
    void DropLists();
    void Reschedule(DWORD cycleMs);
    void Pause();
    void ScoreNewList(PortalParams& params);
    std::optional<LocalGatewayList> FindFastestGateways(LocalGatewayList list, std::string& error);
    std::optional<ServerAddress> PortalGateway(int index, std::string& error) const;

    void ContinuousSpeedTestThreadProc();

    CPortalSpeedTester m_tester;
    WorkerThread m_thread;
    Event m_stop;
    Event m_reschedule{Event::Reset::Automatic};

    mutable std::mutex m_lock;  // guards what follows
    DWORD m_cycleMs = INFINITE;
    std::optional<PortalParams> m_portalList;
    std::optional<PortalParams> m_parkedList;
    std::optional<LocalGatewayList> m_localList;
};

extern CServerSelector theServerSelector;
