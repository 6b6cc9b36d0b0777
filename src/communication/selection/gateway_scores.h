// How gateways are scored and chosen. A lower score is better.
#pragma once

#include <span>

#include "communication/selection/local_gateway_list.h"
#include "communication/speed_tests/speed_test_run.h"

void ResetSamples(GatewayList& list, int timeMs = kNoTime);
// Adds each site's time to the samples of its gateways; a site that failed adds none.
void StoreSamples(std::span<const ProbeResult> results, GatewayList& list);
// Takes the samples of the stored list, if that is recent enough, knows every site and has a time for one of them.
bool ReuseStoredSamples(const GatewayList& stored, const SYSTEMTIME& now, GatewayList& list);

// Speed decides, in steps when there are bounds; load breaks ties. Returns how many gateways got a score.
int ComputeScores(GatewayList& list, std::span<const int> stepBounds);

int& CurrentGateway(GatewayList& list, GatewayKind kind);
// The current gateway of that kind or, when switching or there is none, the best of those chosen least often, which
// becomes current. kNoGateway when there is neither.
int PickGateway(bool switching, GatewayList& list, GatewayKind kind);

// Time and load, each relative to the average, weighed against each other to about 100 for an average gateway.
double LocalScore(int averageTime, int time, double averageLoad, double load, const LoadWeighting& weighting);
// `results` has one entry for each gateway of the list. Returns how many answered, and so got a score.
int ScoreLocalResults(std::span<const ProbeResult> results, LocalGatewayList& list);
