// Stands in for the broker's portal library: a plain TCP client that speaks the practice gateway's lines. It knows no
// SSL, certificates or proxies, and says so when one is asked for.
#include <winsock2.h>
// After winsock2.h, which it needs.
#include <iphlpapi.h>

#include <map>
#include <utility>
#include <vector>

#include "bus/text.h"
#include "standins/gatewire/connection.h"

using gatewire::Connection;

namespace {

constexpr char kNoCertificates[] = "模拟通讯库不支持证书功能！";

std::mutex theLock;
std::optional<gatewire::Settings> theSettings;  // while started
std::map<int, std::shared_ptr<Connection>> theConnections;

std::shared_ptr<Connection> Find(int number) {
    const std::lock_guard lock(theLock);
    const auto found = theConnections.find(number);
    return found == theConnections.end() ? nullptr : found->second;
}

// The first network adapter that has an address; all zero when there is none.
IP_ADAPTER_INFO FindAdapter() {
    ULONG size = 0;
    GetAdaptersInfo(nullptr, &size);
    std::vector<IP_ADAPTER_INFO> adapters(size / sizeof(IP_ADAPTER_INFO) + 1);
    if (GetAdaptersInfo(adapters.data(), &size) != ERROR_SUCCESS) return {};
    for (const IP_ADAPTER_INFO* adapter = adapters.data(); adapter; adapter = adapter->Next) {
        if (inet_addr(adapter->IpAddressList.IpAddress.String) != INADDR_ANY) return *adapter;
    }
    return {};
}

}  // namespace

// A positive `hostOption` is a time in ms that replaces both the reply time-out and the pause between re-links.
bool WINAPI GW_Start(const char*, const char*, int, int replyTimeoutMs, int connectTimeoutSeconds, int relinkAttempts,
                     int relinkPauseSeconds, int hostOption, GwLinkStateCallback* onLinkState, GwPushCallback* onPush,
                     GwLogCallback* log, GwNextServerCallback* nextServer, GwReconnectCallback* reconnect, char* error,
                     int errorSize) {
    const std::lock_guard lock(theLock);
    if (WSADATA data; !theSettings && WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        CopyFixedText("WSAStartup Failure", error, errorSize);
        return false;
    }
    theSettings = {.replyTimeoutMs = static_cast<DWORD>(hostOption > 0 ? hostOption : replyTimeoutMs),
                   .connectTimeoutMs = static_cast<DWORD>(connectTimeoutSeconds * 1000),
                   .relinkAttempts = relinkAttempts,
                   .relinkPauseMs = static_cast<DWORD>(hostOption > 0 ? hostOption : relinkPauseSeconds * 1000),
                   .onLinkState = onLinkState,
                   .onPush = onPush,
                   .log = log,
                   .nextServer = nextServer,
                   .reconnect = reconnect};
    return true;
}

void WINAPI GW_Stop() {
    std::unique_lock lock(theLock);
    const auto connections = std::exchange(theConnections, {});
    const bool wasStarted = std::exchange(theSettings, std::nullopt).has_value();
    lock.unlock();
    for (const auto& [number, connection] : connections) connection->Close();
    if (wasStarted) WSACleanup();
}

int WINAPI GW_Connect(const ServerRecord* server, char* text, int textSize) {
    GW_DisConnect(server->connection);
    std::unique_lock lock(theLock);
    if (!theSettings) {
        CopyFixedText("通讯库还没有启动！", text, textSize);
        return kLoginRefused;
    }
    const auto connection = std::make_shared<Connection>(*theSettings, *server);
    theConnections[server->connection] = connection;
    lock.unlock();

    std::string answer;
    const int result = connection->Open(answer);
    if (result != kConnected) GW_DisConnect(server->connection);
    CopyFixedText(answer, text, textSize);
    return result;
}

void WINAPI GW_DisConnect(int number) {
    std::unique_lock lock(theLock);
    const auto entry = theConnections.extract(number);
    lock.unlock();
    if (entry) entry.mapped()->Close();
}

// A closed connection stays closed: nobody would serve a link that came up by itself.
void WINAPI GW_SetServerList(const ServerRecord* server) {
    if (const auto connection = Find(server->connection)) connection->SetServer(*server);
}

bool WINAPI GW_SendAndRecv(int number, int functionCode, HANDLE cancelEvent, const char* line, char* reply,
                           int replySize) {
    const auto connection = Find(number);
    std::string text = "还没有建立连接！";
    const bool replied = connection && connection->Exchange(functionCode, cancelEvent, line, text);
    const bool tooLong = replied && std::ssize(text) >= replySize;
    CopyFixedText(tooLong ? "服务器的应答过长！" : text, reply, replySize);
    return replied && !tooLong;
}

LinkState WINAPI GW_GetConnectionState(int number) {
    const auto connection = Find(number);
    return connection ? connection->State() : LinkState::Down;
}

bool WINAPI GW_GetServerIpPort(int number, char* host, int* serverPort, int* localPort) {
    const auto connection = Find(number);
    if (!connection) return false;
    const ServerRecord server = connection->Server();
    CopyFixedText(FieldText(server.host), host, kAddressTextSize);
    *serverPort = server.port;
    *localPort = connection->LocalPort();
    return true;
}

void WINAPI GW_GetLocalMachineAddr(char* address) {
    constexpr int kMacBytes = 6;
    const IP_ADAPTER_INFO adapter = FindAdapter();
    std::string text;
    for (const BYTE byte : std::span(adapter.Address, kMacBytes)) text += Format("%02X", byte);
    CopyFixedText(text, address, kAddressTextSize);
}

void WINAPI GW_GetLocalIpAddr(char* address) {
    const IP_ADAPTER_INFO adapter = FindAdapter();
    const std::string_view text = FieldText(adapter.IpAddressList.IpAddress.String);
    CopyFixedText(text.empty() ? "127.0.0.1" : text, address, kAddressTextSize);
}

void WINAPI Cert_GetQTVpolicyList(void*) {}

int WINAPI Cert_ChangeSEpassword(int, const char*, const char*, char* error, int errorSize) {
    CopyFixedText(kNoCertificates, error, errorSize);
    return 0;
}

int WINAPI Cert_PreLogin(const CertServerBlock*, int, int, int, const char*, char*, int, char* error, int errorSize,
                         int, int) {
    CopyFixedText(kNoCertificates, error, errorSize);
    return 0;
}
