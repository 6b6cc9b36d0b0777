// Requests about the login and the program itself. All of these wait for their reply; see request_types.h.
#pragma once

#include "requests/request_types.h"

// Logs the trader in at the margin monitoring centre's web pages. The password is a secret: never log it.
struct MonitorCenterKey {
    std::string companyId;
    std::string userId;
    int keyId = 0;
    std::string password;
};
// The text of a refusal is the server's message alone.
std::optional<MonitorCenterKey> QueryMonitorCenterKey(std::string& error);

// What the upgrade library and the broker's server tell each other; the terminal passes both ways on unread.
struct VersionRecord {
    static constexpr std::size_t kVersion = 1;  // in `installed`, after the product and before two details

    std::array<ItemText, 4> installed;     // sent
    std::array<std::string, 4> published;  // received, as is the next
    std::string description;               // empty when the reply has no data line
};
enum class VersionReply { Received = 0, Failed = -1, NotRegistered = -2 };
// Needs no login. The record changes only when the reply is Received.
VersionReply QueryVersionInfo(VersionRecord& version, std::string& error, RequestRoute route = kUrgentRequest);

// Returns the server's parting message.
std::optional<std::string> Logout(std::string_view reason, std::string& error, RequestRoute route = kUrgentRequest);
