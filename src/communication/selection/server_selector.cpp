#include "communication/selection/server_selector.h"

#include <algorithm>
#include <utility>

#include "bus/calls/frame_calls.h"

CServerSelector theServerSelector;

namespace {

// A login needs a few good gateways, not all.
constexpr int kAnswersForLogin = 3;
constexpr int kAllAnswers = 0;

std::optional<PortalList> LoadPortals(std::string& error) {
    std::string damage;
    const std::optional<PortalList> portals = ReadPortalList(kPortalListPath, damage);
    if (portals && !portals->records.empty()) return portals;
    error = portals ? "门户服务器列表中没有门户服务器！" : UnreadableListText("门户列表文件", kPortalListPath, damage);
    return std::nullopt;
}

// A cycle of no length would keep the selector's lock for good.
DWORD CycleMs(int seconds) {
    constexpr int kOneDay = 24 * 3600;
    return seconds > 0 ? std::min(seconds, kOneDay) * 1000 : INFINITE;
}

}  // namespace

bool CServerSelector::Start(std::string& error) {
    if (m_thread.IsStarted()) return true;
    if (!m_tester.Start(error)) return false;
    m_tester.RefuseTasks(false);
    m_stop.Clear();
    const bool hasEvents = m_stop && m_reschedule;
    if (hasEvents && m_thread.Start([this] { ContinuousSpeedTestThreadProc(); })) return true;
    error = hasEvents ? "_beginthread Failure" : "CreateEvent Failure";
    m_tester.Stop();
    return false;
}

void CServerSelector::Stop() {
    AbortTests();
    m_stop.Set();
    m_thread.Join();
    m_tester.Stop();

    const std::lock_guard lock(m_lock);
    DropLists();
    m_parkedList.reset();
    m_cycleMs = INFINITE;
}

int CServerSelector::PortalSelect(const PortalClient& client, std::string& error) {
    const std::lock_guard lock(m_lock);
    DropLists();
    const std::optional<PortalList> portals = LoadPortals(error);
    if (!portals) return kPortalFailed;
    PortalParams params;
    if (const int code = m_tester.QueryPortalParams(client, *portals, params, error); code != kPortalAnswered)
        return code;

    ScoreNewList(params);
    ResetSamples(params.gateways);
    Reschedule(CycleMs(params.gateways.header.testCycleSeconds));
    m_portalList = std::move(params);
    WriteErrorLog(LogType::Operation, "持续测速线程运行。");
    return kPortalAnswered;
}

// From the stored samples, or a speed test; when that fails too, all gateways count as equally fast.
void CServerSelector::ScoreNewList(PortalParams& params) {
    GatewayList& list = params.gateways;
    SYSTEMTIME now;
    GetLocalTime(&now);
    ResetSamples(list);
    if (!ReuseStoredSamples(ReadSwitchList().value_or(GatewayList{}), now, list)) {
        std::string logged;
        if (m_tester.RunPortalSpeedTest(CPortalSpeedTester::Pace::EndAfterFastestStep, params, logged)) {
            WriteSwitchList(list);
            return;
        }
        ResetSamples(list, 1);
    }
    ComputeScores(list, params.stepBounds);
}

bool CServerSelector::LocalSelect(std::string& error) {
    const std::lock_guard lock(m_lock);
    DropLists();
    std::string damage;
    std::optional<LocalSwitchList> file = ReadLocalSwitchList(kLocalSwitchListPath, damage);
    if (!file) {
        error = UnreadableListText(kLocalListName, kLocalSwitchListPath, damage);
        return false;
    }
    FilterBySsl(*file);
    LocalGatewayList list = BuildLocalGatewayList(ReadPingParams(), file->header, file->records);
    m_localList = list.automatic ? FindFastestGateways(std::move(list), error) : std::move(list);
    if (m_localList) Pause();
    return m_localList.has_value();
}

// Of the local list or, when that is empty, of the one that a portal sent last.
std::optional<LocalGatewayList> CServerSelector::FindFastestGateways(LocalGatewayList list, std::string& error) {
    const bool useDownloaded = list.gateways.empty();
    if (useDownloaded) {
        const std::optional<GatewayList> downloaded = ReadSwitchList();
        if (!downloaded || downloaded->records.empty()) {
            error = downloaded ? "下载的网关列表中不存在网关！" : "本地网关列表和下载的网关列表都不存在！";
            return std::nullopt;
        }
        list = BuildLocalGatewayListFromSwitchList(*downloaded);
    }
    if (!m_tester.RunLocalSpeedTest(kAnswersForLogin, list, error)) {
        if (useDownloaded) error = "下载的网关列表无效！";
        return std::nullopt;
    }
    RankLocalGateways(list);
    return list;
}

bool CServerSelector::QueryTradeCentres(const std::string& account, std::vector<std::string>& codes,
                                        std::string& error) {
    const std::lock_guard lock(m_lock);
    DropLists();
    const std::optional<PortalList> portals = LoadPortals(error);
    if (!portals) return false;
    if (m_tester.QueryTradeCentreList(account, *portals, codes, error)) return true;
    error = "查询交易中心列表失败！";
    return false;
}

bool CServerSelector::LocalPing(LocalSwitchListHeader* image, std::string& error) {
    const std::lock_guard lock(m_lock);
    DropLists();
    if (!image || image->count < 0 || image->count > kMaxListRecords) {
        error = "生成网关列表失败！";
        return false;
    }
    const std::span records(reinterpret_cast<LocalGatewayRecord*>(image + 1), image->count);
    LocalGatewayList list = BuildLocalGatewayList(ReadPingParams(), *image, records);
    m_tester.SetProxySettings(image->proxy);
    if (!m_tester.RunLocalSpeedTest(kAllAnswers, list, error)) return false;

    for (std::size_t index = 0; index < records.size(); ++index) {
        records[index].load = list.gateways[index].load;
        records[index].score = list.gateways[index].score;
        records[index].timeMs = list.gateways[index].timeMs;
    }
    return true;
}

std::optional<ServerAddress> CServerSelector::SelectServer(Choice choice, std::string& error) {
    const std::lock_guard lock(m_lock);
    const bool switching = choice == Choice::Next;
    if (m_portalList) return PortalGateway(PickGateway(switching, m_portalList->gateways, GatewayKind::Trade), error);

    const int index = m_localList ? PickLocalGateway(switching, *m_localList) : kNoGateway;
    if (index != kNoGateway) return m_localList->gateways[index].address.Get();
    error = m_localList ? "本地网关列表中没有可用的网关！" : "选择服务器决策线程未启动！";
    return std::nullopt;
}

std::optional<ServerAddress> CServerSelector::SelectQuoteServer(Choice choice, std::string& error) {
    const std::lock_guard lock(m_lock);
    if (!m_portalList) {
        error = "自动选择行情服务器只供门户方式使用！";
        return std::nullopt;
    }
    GatewayList& list = m_portalList->gateways;
    const int index = PickGateway(choice == Choice::Next, list, GatewayKind::Quotation);
    return PortalGateway(index != kNoGateway ? index : PickGateway(false, list, GatewayKind::Trade), error);
}

std::optional<ServerAddress> CServerSelector::PortalGateway(int index, std::string& error) const {
    if (index != kNoGateway) return m_portalList->gateways.records[index].login.Get();
    error = "门户方式选择服务器失败！";
    return std::nullopt;
}

CServerSelector::ListMode CServerSelector::GetListMode() const {
    const std::lock_guard lock(m_lock);
    return m_portalList ? ListMode::Portal : m_localList ? ListMode::Local : ListMode::None;
}

void CServerSelector::ResetCurrent(GatewayKind kind) {
    const std::lock_guard lock(m_lock);
    if (m_portalList) CurrentGateway(m_portalList->gateways, kind) = kNoGateway;
}

void CServerSelector::ParkList() {
    const std::lock_guard lock(m_lock);
    m_parkedList = std::exchange(m_portalList, std::nullopt);
}

void CServerSelector::RestoreList() {
    const std::lock_guard lock(m_lock);
    m_portalList = std::exchange(m_parkedList, std::nullopt);
}

void CServerSelector::ClearLists() {
    const std::lock_guard lock(m_lock);
    DropLists();
    Pause();
}

void CServerSelector::PauseContinuousTest() {
    const std::lock_guard lock(m_lock);
    Pause();
}

void CServerSelector::SaveLoginOwner(const std::string& tradeCentre, const std::string& account) {
    const std::lock_guard lock(m_lock);
    if (m_portalList) {
        SetListOwner(m_portalList->gateways, tradeCentre, account);
        WriteSwitchList(m_portalList->gateways);
    } else {
        UpdateSwitchListOwner(tradeCentre, account);
    }
}

void CServerSelector::DropLists() {
    m_portalList.reset();
    m_localList.reset();
}

void CServerSelector::Reschedule(DWORD cycleMs) {
    m_cycleMs = cycleMs;
    m_reschedule.Set();
}

void CServerSelector::Pause() {
    Reschedule(INFINITE);
    WriteErrorLog(LogType::Operation, "持续测速线程暂停。");
}

void CServerSelector::ContinuousSpeedTestThreadProc() {
    WriteErrorLog(LogType::Operation, "持续测速线程启动。");
    const HANDLE events[] = {m_stop.Handle(), m_reschedule.Handle()};
    for (std::unique_lock lock(m_lock);;) {
        const DWORD cycleMs = m_cycleMs;
        lock.unlock();
        const DWORD woken = WaitForMultipleObjects(std::size(events), events, FALSE, cycleMs);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) break;
        lock.lock();
        std::string logged;
        if (woken == WAIT_TIMEOUT && m_portalList &&
            m_tester.RunPortalSpeedTest(CPortalSpeedTester::Pace::WaitForAll, *m_portalList, logged)) {
            WriteSwitchList(m_portalList->gateways);
        }
    }
    WriteErrorLog(LogType::Operation, "持续测速线程退出。");
}
