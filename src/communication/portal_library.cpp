#include "communication/portal_library.h"

#include <algorithm>
#include <atomic>

#include "bus/calls/frame_calls.h"
#include "bus/calls/linked_orders.h"
#include "bus/password_mask.h"
#include "communication/connections/connections.h"
#include "communication/login/quote_server_list.h"
#include "communication/login/relogin.h"
#include "communication/selection/server_selector.h"

namespace {

constexpr std::size_t kMaxStartText = 51;
constexpr int kClientKind = 999;
constexpr int kReplyTimeoutMs = 15000;
constexpr int kConnectTimeoutSeconds = 5;
constexpr int kRelinkAttempts = 3;
constexpr int kRelinkPauseSeconds = 3;

std::atomic<HostLinkStateCallback*> theHostLinkStateCallback;
std::atomic<HostPushCallback*> theHostPushCallback;
LocalMachine theLocalMachine;

std::optional<ServerAddress> NextServer(int connection) {
    using enum CServerSelector::Choice;
    std::string error;
    if (connection == kTradeConnection) return theServerSelector.SelectServer(Next, error);
    if (connection != kQuoteConnection) return std::nullopt;
    if (theServerSelector.GetListMode() == CServerSelector::ListMode::Portal) {
        return theServerSelector.SelectQuoteServer(Next, error);
    }
    const std::optional<ServerAddress> listed = theQuoteServers.NextServer();
    return listed ? listed : theServerSelector.SelectServer(Current, error);
}

void OfferPush(int connection, const std::string& text) {
    WriteErrorLog(LogType::ProtocolTrace, text);
    HostPushCallback* host = theHostPushCallback;
    if (host && !host(connection, text.c_str())) theReceiveQueue.QueuePushData(connection, text);
}

// The five callbacks run on the library's threads.

void WINAPI OnPortalLinkState(int connection, int previous, int state) noexcept {
    if (LinkState{state} == LinkState::Up && theQuoteServers.Get()) {
        theServerSelector.ResetCurrent(connection == kTradeConnection ? GatewayKind::Trade : GatewayKind::Quotation);
    }
    if (LinkState{state} == LinkState::Relinking && connection == kTradeConnection) RenewRelinkPassword();
    // Only queues a note for the linked-order thread, which is all that this thread may do.
    if (LinkState{previous} == LinkState::Up && LinkState{state} != LinkState::Up && connection == kTradeConnection)
        SendBus(kFrameWindow, kLinkedOrderLinkLost);
    if (HostLinkStateCallback* host = theHostLinkStateCallback) host(connection, state);
}

void WINAPI OnPortalPushData(int connection, const char* texts, int length) noexcept {
    WriteErrorLog(LogType::Operation, Format("收到推送数据[连接号：%d]，长度为：%d。", connection, length));
    for (std::string_view rest(texts, std::max(length, 0)); !rest.empty();) {
        const std::string_view text = FieldText(rest);
        // The host cannot read what is cut off; it is told by the cut text, the log keeps as much as an entry holds.
        if (text.size() > kMaxCellText) {
            WriteErrorLog(LogType::Error, Format("推送数据长度为%d，超出%d字节，已截断：%s",
                                                 static_cast<int>(text.size()), static_cast<int>(kMaxCellText), text));
        }
        if (!text.empty()) OfferPush(connection, std::string(CutText(text, kMaxCellText)));
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    }
}

// The frame masks traces only, and the library may quote a request under any type.
void WINAPI OnPortalLog(int logType, const char* text) noexcept {
    WriteErrorLog(LogType{logType}, MaskPasswords(text));
}

bool WINAPI OnPortalNextServer(int connection, char* host, int* port) noexcept {
    const std::optional<ServerAddress> server = NextServer(connection);
    if (!server) return false;
    CopyFixedText(server->host, host, kServerHostSize);
    *port = server->port;
    return true;
}

void WINAPI OnPortalReconnect(int connection, bool quotation) noexcept {
    if (connection == kTradeConnection) RequestRelogin(quotation ? Relogin::Quotation : Relogin::Trade);
}

std::string AskAddress(decltype(GW_GetLocalIpAddr)* ask) {
    char text[kAddressTextSize] = {};
    ask(text);
    return std::string(FieldText(text));
}

}  // namespace

bool StartPortalLibrary(const PortalStart& start, std::string& error) {
    theHostLinkStateCallback = start.onLinkState;
    theHostPushCallback = start.onPush;
    const std::string text1(CutText(start.text1, kMaxStartText)), text2(CutText(start.text2, kMaxStartText));
    char reason[kCellSize] = {};
    if (!GW_Start(text1.c_str(), text2.c_str(), kClientKind, kReplyTimeoutMs, kConnectTimeoutSeconds, kRelinkAttempts,
                  kRelinkPauseSeconds, start.option, OnPortalLinkState, OnPortalPushData, OnPortalLog,
                  OnPortalNextServer, OnPortalReconnect, reason, sizeof reason)) {
        error = FieldText(reason);
        return false;
    }
    theLocalMachine = {AskAddress(GW_GetLocalMachineAddr), AskAddress(GW_GetLocalIpAddr)};
    Cert_GetQTVpolicyList(&theLocalMachine.certPolicies);
    return true;
}

const LocalMachine& GetLocalMachine() {
    return theLocalMachine;
}
