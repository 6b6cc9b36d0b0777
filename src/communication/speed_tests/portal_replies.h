// What portals and gateways answer on the engine's sockets. Nothing in a reply is trusted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/server_lists.h"

// How a query for gateways ended. Any other code is the portal's own refusal.
inline constexpr int kPortalAnswered = 0;
inline constexpr int kPortalFailed = 9999;

struct PortalParams {
    GatewayList gateways;
    // Times in ms that cut speeds into steps; gateways on one step count as equally fast.
    std::vector<int> stepBounds;
};

// Returns kPortalAnswered, kPortalFailed, or the code with which the portal refuses.
int ReadPortalParamReply(std::string_view reply, PortalParams& params, std::string& error);

bool ReadTradeCentreListReply(std::string_view reply, std::vector<std::string>& codes, std::string& error);

// The share of a gateway's connections that is in use, in percent; nothing when it allows none.
std::optional<double> ReadLocalPingReply(std::string_view reply);
