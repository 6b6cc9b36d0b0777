/*
 * Carries what the communication module's threads report over to the host's thread, and opens,
 * closes and checks the two connections. The module calls OnLinkState and OnPush on its own
 * threads: quotes go to the quotation library, and what that does not take is queued in theEvents
 * under theLock. Either way the host's thread is woken, once per burst, and collects the queue
 * with TakeLinkEvent.
 */
#include "standins/hostshell/links.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/communication_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/patchpilot_library.h"
#include "bus/records/messages.h"
#include "outside/tickerboard.h"
#include "requests/request_types.h"

namespace {

// Of the practice gateway, which has no branches.
constexpr char kUserCode[] = "0";

// Set before `_Initialize` hands out the callbacks, so they can read it without the lock.
DWORD theHostThread;
std::atomic<bool> theHostIsWoken;
std::mutex theLock;
std::deque<LinkEvent> theEvents;

// One message for a burst, so that a busy market cannot crowd the trader's keys out.
void WakeHost() {
    if (!theHostIsWoken.exchange(true)) ::PostThreadMessageA(theHostThread, kRepliesWaitingMessage, 0, 0);
}

void Report(LinkEvent event) {
    const std::lock_guard lock(theLock);
    theEvents.push_back(std::move(event));
    WakeHost();
}

void WINAPI OnLinkState(int connection, int state) {
    Report({.connection = connection, .state = LinkState{state}});
}

// Takes every push, because the communication module would drop those that come before the main window is open.
int WINAPI OnPush(int connection, const char* line) {
    if (Tkb_PutQuotationLine(line)) {
        WakeHost();
    } else {
        Report({.connection = connection, .push = line});
    }
    return 1;
}

void Disconnect(int connection) {
    SendBus(kCommunication, "_Disconnect", {connection});
}

bool LogIn(LoginServer server, LoginRequest request, std::string& error) {
    const int connection = server == LoginServer::Trade ? kTradeConnection : kQuoteConnection;
    Disconnect(connection);
    request.userCode = std::string(kUserCode);
    if (GetClientVersion(kApplicationId, request.clientVersion, error) && LoginToServer(server, request, error))
        return true;
    // A login that fails, at the version or at the server, must not leave its connection open.
    Disconnect(connection);
    return false;
}

}  // namespace

bool StartCommunication(std::string& error) {
    theHostThread = ::GetCurrentThreadId();
    const int timeoutMs = IniFile(GetHostFolder() + "\\Config\\Hostshell.ini", "Links").Int("Timeout");
    return SendBus(kCommunication, "_Initialize", {"", "", timeoutMs, &OnLinkState, &OnPush}, {}, &error);
}

std::optional<LinkEvent> TakeLinkEvent() {
    const std::lock_guard lock(theLock);
    if (theEvents.empty()) return std::nullopt;
    LinkEvent event = std::move(theEvents.front());
    theEvents.pop_front();
    return event;
}

// To be called before the queue is emptied, not after: an event that came between the last
// TakeLinkEvent and this call would find the flag still set, post no message and lie there until
// the next one. Called first, the worst outcome is one message too many.
void AllowWaking() {
    theHostIsWoken = false;
}

bool LogInForTrading(const Credentials& credentials, std::string& error) {
    Disconnect(kQuoteConnection);
    return LogIn(LoginServer::Trade,
                 {.account = std::string(FieldText(credentials.account)),
                  .password = std::string(FieldText(credentials.password))},
                 error);
}

bool LogInForQuotes(std::string& error) {
    return LogIn(LoginServer::Quotation, {}, error);
}

void LogOut() {
    // The sign-off depends on the trade connection being up, so it comes before that connection is
    // closed.
    if (IsLinkUp(kTradeConnection)) ClientSignOff("");
    Disconnect(kQuoteConnection);
    Disconnect(kTradeConnection);
}

bool IsLinkUp(int connection) {
    // The second item is a blank for the module to fill with the state. A call that fails counts
    // as a link that is down.
    const ParamTable items{connection, ""};
    return SendBus(kCommunication, "_GetConnectionState", items) && LinkState{items.GetInt(1)} == LinkState::Up;
}
