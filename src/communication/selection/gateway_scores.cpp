#include "communication/selection/gateway_scores.h"

#include <algorithm>
#include <cmath>

#include "bus/calls/frame_calls.h"
#include "bus/text.h"

namespace {

int MeanSample(const GatewayRecord& gateway) {
    long long sum = 0;
    int count = 0;
    for (const int sample : gateway.samples) {
        if (sample < 0) continue;
        sum += sample;
        ++count;
    }
    return count == 0 ? kNoTime : static_cast<int>(sum / count);
}

double Score(const GatewayRecord& gateway, int meanMs, std::span<const int> stepBounds) {
    constexpr int kScorePerStep = 10;
    if (meanMs == kNoTime) return kNoScore;
    const double value = static_cast<double>(meanMs) + gateway.serverValue;
    if (stepBounds.empty()) return value + gateway.load;
    const auto step =
        std::ranges::find_if(stepBounds, [value](int bound) { return bound > value; }) - stepBounds.begin();
    return kScorePerStep * static_cast<int>(step) + gateway.load;
}

void LogScore(const GatewayRecord& gateway, int meanMs, bool inSteps) {
    const char* format =
        inSteps
            ? "站点：%s:%d，网关：%s:%d，服务端测速值 = %d，服务端综合直 = %.2f，客户端测速值 = %d，客户端综合直 = %.2f"
            : "站点：%s:%d，网关：%s:%d，服务端测速值 = %d，网关负载 = %.2f，客户端测速值 = %d，客户端综合直 = %.2f";
    WriteErrorLog(LogType::Operation,
                  Format(format, FieldText(gateway.site.host), gateway.site.port, FieldText(gateway.login.host),
                         gateway.login.port, gateway.serverValue, gateway.load, meanMs, gateway.score));
}

bool Beats(const GatewayRecord& later, const GatewayRecord& best) {
    if (later.timesChosen != best.timesChosen) return later.timesChosen < best.timesChosen;
    return later.preference > best.preference || later.score < best.score;
}

double RoundHalfUp(double value) {
    return std::floor(value + 0.5);
}

}  // namespace

void ResetSamples(GatewayList& list, int timeMs) {
    for (GatewayRecord& gateway : list.records) {
        std::ranges::fill(gateway.samples, timeMs);
        gateway.nextSample = 0;
    }
}

void StoreSamples(std::span<const ProbeResult> results, GatewayList& list) {
    for (const ProbeResult& result : results) {
        if (result.outcome == ProbeResult::Outcome::Failed) continue;
        for (GatewayRecord& gateway : list.records) {
            if (gateway.site.Get() != result.server) continue;
            gateway.samples[gateway.nextSample] = result.timeMs;
            gateway.nextSample = (gateway.nextSample + 1) % GatewayRecord::kSampleCount;
        }
    }
}

bool ReuseStoredSamples(const GatewayList& stored, const SYSTEMTIME& now, GatewayList& list) {
    if (stored.header.date == 0 || ListAgeMinutes(stored.header, now) > list.header.reuseMinutes) return false;
    std::vector<GatewayRecord> gateways = list.records;
    bool anyTime = false;
    for (GatewayRecord& gateway : gateways) {
        const auto known = std::ranges::find(stored.records, gateway.site.Get(),
                                             [](const GatewayRecord& record) { return record.site.Get(); });
        if (known == stored.records.end()) return false;
        std::ranges::transform(known->samples, gateway.samples, [](int sample) { return std::max(sample, kNoTime); });
        anyTime |= MeanSample(gateway) != kNoTime;
    }
    if (anyTime) list.records = std::move(gateways);
    return anyTime;
}

int ComputeScores(GatewayList& list, std::span<const int> stepBounds) {
    WriteErrorLog(LogType::Operation, Format("计算客户端综合直，阶梯区域个数 = %d", stepBounds.size()));
    int scored = 0;
    for (GatewayRecord& gateway : list.records) {
        const int meanMs = MeanSample(gateway);
        gateway.score = Score(gateway, meanMs, stepBounds);
        scored += meanMs != kNoTime;
        LogScore(gateway, meanMs, !stepBounds.empty());
    }
    return scored;
}

int& CurrentGateway(GatewayList& list, GatewayKind kind) {
    return kind == GatewayKind::Trade ? list.header.currentTrade : list.header.currentQuotation;
}

int PickGateway(bool switching, GatewayList& list, GatewayKind kind) {
    if (list.records.empty()) return kNoGateway;
    int& current = CurrentGateway(list, kind);
    if (!switching && current != kNoGateway) return current;

    GatewayRecord* best = nullptr;
    for (GatewayRecord& gateway : list.records) {
        if (gateway.kind != kind) continue;
        if (current == kNoGateway) gateway.timesChosen = 0;
        if (gateway.score >= 0 && (!best || Beats(gateway, *best))) best = &gateway;
    }
    if (best) {
        ++best->timesChosen;
        current = static_cast<int>(best - list.records.data());
    }
    return current;
}

double LocalScore(int averageTime, int time, double averageLoad, double load, const LoadWeighting& weighting) {
    const double loadWeight = averageLoad < weighting.mediumLoadFrom ? weighting.lowLoadWeight
                              : averageLoad < weighting.highLoadFrom ? weighting.mediumLoadWeight
                                                                     : weighting.highLoadWeight;
    const double timePart = averageTime == 0 ? 0 : RoundHalfUp((100 - loadWeight) * time / averageTime);
    const double loadPart = RoundHalfUp(averageLoad * 100) == 0 ? 0 : RoundHalfUp(loadWeight * load / averageLoad);
    return timePart + loadPart;
}

int ScoreLocalResults(std::span<const ProbeResult> results, LocalGatewayList& list) {
    int answers = 0, totalTime = 0;
    double totalLoad = 0;
    for (const ProbeResult& result : results) {
        if (result.outcome != ProbeResult::Outcome::Answered) continue;
        ++answers;
        totalTime += result.timeMs;
        totalLoad += result.load;
    }
    for (std::size_t index = 0; index < results.size(); ++index) {
        const ProbeResult& result = results[index];
        LocalGatewayRecord& gateway = list.gateways[index];
        gateway.timeMs = result.timeMs;
        if (result.outcome != ProbeResult::Outcome::Answered) continue;
        gateway.load = result.load;
        gateway.score =
            LocalScore(totalTime / answers, result.timeMs, totalLoad / answers, result.load, list.params.weighting);
    }
    return answers;
}
