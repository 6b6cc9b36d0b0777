#include "communication/speed_tests/portal_query.h"

#include "bus/calls/frame_calls.h"
#include "bus/text.h"

namespace {

constexpr int kPortalTimeoutMs = 10'000;

std::vector<ServerAddress> AddressesOf(const PortalList& portals) {
    std::vector<ServerAddress> addresses;
    for (const PortalRecord& portal : portals.records) addresses.push_back(portal.address.Get());
    return addresses;
}

}  // namespace

PortalQuery::PortalQuery(const PortalList& portals, const Texts& texts, MakeRequest makeRequest)
    : SocketTask(AddressesOf(portals), kPortalTimeoutMs, "创建门户连接失败"),
      m_texts(texts),
      m_makeRequest(std::move(makeRequest)) {}

void PortalQuery::OnConnected(int target) {
    WriteErrorLog(LogType::ProtocolTrace, Format("完成建立连接：%s:%d", Target(target).host, Target(target).port));
    for (int other = 0; other < TargetCount(); ++other) {
        if (other != target) Close(other);
    }
    if (!Send(target, m_makeRequest(Target(target)))) OnClose(target, "WSASend Failure");
}

void PortalQuery::OnReceive(int, std::string_view message) {
    m_reply = message;
    Succeed();
}

void PortalQuery::OnClose(int target, std::string_view reason) {
    WriteErrorLog(LogType::ProtocolTrace, Format(m_texts.closed, Target(target).host, Target(target).port, reason));
    Close(target);
    if (!IsAnyOpen()) Fail(Format(m_texts.failed, reason));
}
