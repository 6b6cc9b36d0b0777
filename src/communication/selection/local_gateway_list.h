#pragma once

#include <span>
#include <vector>

#include "bus/server_lists.h"

struct PingParams {
    int cycle = 0;
    int timeoutMs = 0;
    LoadWeighting weighting;
};

// From PortalParam.ini.
PingParams ReadPingParams();

// The gateways that a login without a portal chooses from.
struct LocalGatewayList {
    PingParams params;
    bool automatic = false;  // by speed, not by the trader's choice
    int current = 0;
    std::vector<LocalGatewayRecord> gateways;
};

// Keeps the gateways that speak SSL, without their prefix, when the list uses SSL; otherwise all the others.
void FilterBySsl(LocalSwitchList& list);

// Both give untested gateways.
LocalGatewayList BuildLocalGatewayList(const PingParams& params, const LocalSwitchListHeader& header,
                                       std::span<const LocalGatewayRecord> records);
LocalGatewayList BuildLocalGatewayListFromSwitchList(const GatewayList& downloaded);

// Drops the gateways that did not answer, and puts the best first and makes it current.
void RankLocalGateways(LocalGatewayList& list);

// The current gateway or, when switching, the next usable one, which becomes current. kNoGateway for an empty list.
int PickLocalGateway(bool switching, LocalGatewayList& list);
