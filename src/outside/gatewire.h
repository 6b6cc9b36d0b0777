// Gatewire.dll, the broker's portal library: it carries the logical connections to the gateways.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

enum class ProxyType : std::int32_t { None, Socks4, Socks5, Socks5WithPassword, Http, HttpWithPassword };

struct ProxySettings {
    ProxyType type{};
    char host[128]{};
    std::uint16_t port{};
    char user[50]{};
    char password[50]{};
    char reserved[2]{};
};
static_assert(sizeof(ProxySettings) == 236 && offsetof(ProxySettings, user) == 134);

inline constexpr int kServerHostSize = 128;

// Where a connection goes, and how it logs in.
struct ServerRecord {
    std::int32_t connection{};
    bool forRelinking{};  // set in the records given to GW_SetServerList
    char loginLine[1023]{};
    std::int32_t useSsl{};
    ProxySettings proxy;
    std::int32_t certificateType{};
    char certificateInfo[200]{};
    char host[kServerHostSize]{};
    std::int32_t port{};
};
static_assert(sizeof(ServerRecord) == 1604 && offsetof(ServerRecord, useSsl) == 1028);
static_assert(offsetof(ServerRecord, certificateType) == 1268 && offsetof(ServerRecord, host) == 1472);

// The gateways that a certificate pre-login tries in turn.
struct CertServerBlock {
    struct Server {
        char host[20]{};
        std::int32_t port{};
    };
    std::int32_t first{};
    Server servers[3];
    char reserved[228]{};
};
static_assert(sizeof(CertServerBlock) == 304);

enum class LinkState : std::int32_t { Down, Up, Relinking };

// What GW_Connect returns. After a refusal the same password must not be tried elsewhere.
inline constexpr int kConnected = 0;
inline constexpr int kLoginRefused = -1;
inline constexpr int kNetworkFailure = -2;

// The size of the texts that the library fills with an address.
inline constexpr int kAddressTextSize = 64;

// The library calls these on threads of its own. They must not wait for a request or close a connection.
using GwLinkStateCallback = void WINAPI(int connection, int previousState, int state);
// `texts` holds `length` bytes: one or more pushes, each with its terminating zero.
using GwPushCallback = void WINAPI(int connection, const char* texts, int length);
using GwLogCallback = void WINAPI(int logType, const char* text);
// The server to try next while re-linking; `host` has kServerHostSize bytes.
using GwNextServerCallback = bool WINAPI(int connection, char* host, int* port);
// The library has given up, and asks for a new login: to the quotation server, or else to the trade gateway.
using GwReconnectCallback = void WINAPI(int connection, bool quotation);

extern "C" {

// The two texts and `hostOption` are a matter between the host and the library.
bool WINAPI GW_Start(const char* hostText1, const char* hostText2, int clientKind, int replyTimeoutMs,
                     int connectTimeoutSeconds, int relinkAttempts, int relinkPauseSeconds, int hostOption,
                     GwLinkStateCallback* onLinkState, GwPushCallback* onPush, GwLogCallback* log,
                     GwNextServerCallback* nextServer, GwReconnectCallback* reconnect, char* error, int errorSize);
void WINAPI GW_Stop();

// Connects and logs in. `text` receives the login reply, or the reason of a failure.
int WINAPI GW_Connect(const ServerRecord* server, char* text, int textSize);
void WINAPI GW_DisConnect(int connection);
// Replaces the server and the login with which a connection links again.
void WINAPI GW_SetServerList(const ServerRecord* server);

// Sends a line once and waits for its reply, or for `cancelEvent`. On failure `reply` holds the reason.
bool WINAPI GW_SendAndRecv(int connection, int functionCode, HANDLE cancelEvent, const char* line, char* reply,
                           int replySize);

LinkState WINAPI GW_GetConnectionState(int connection);
// `host` and the two addresses have kAddressTextSize bytes.
bool WINAPI GW_GetServerIpPort(int connection, char* host, int* serverPort, int* localPort);
void WINAPI GW_GetLocalMachineAddr(char* address);
void WINAPI GW_GetLocalIpAddr(char* address);

// Fills a zeroed CertPolicyBlock.
void WINAPI Cert_GetQTVpolicyList(void* policies);
// Both return 1 for success.
int WINAPI Cert_ChangeSEpassword(int certificateType, const char* oldPassword, const char* newPassword, char* error,
                                 int errorSize);
int WINAPI Cert_PreLogin(const CertServerBlock* servers, int protocol, int reserved1, int reserved2,
                         const char* loginLine, char* reply, int certificateType, char* error, int errorSize,
                         int reserved3, int mode);
}
