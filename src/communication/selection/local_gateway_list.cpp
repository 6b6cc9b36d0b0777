#include "communication/selection/local_gateway_list.h"

#include <algorithm>

#include "bus/ini_file.h"
#include "bus/text.h"

PingParams ReadPingParams() {
    const IniFile ini(Format("%s\\PortalParam.ini", kServerListFolder), "PingParam");
    return {ini.Int("PingCycle", 1),
            ini.Int("PingOvertime", 3000),
            {ini.Int("PingParam1", 50), ini.Int("PingParam2", 80), ini.Int("PingParam3", 20), ini.Int("PingParam4", 50),
             ini.Int("PingParam5", 80)}};
}

void FilterBySsl(LocalSwitchList& list) {
    constexpr std::string_view kSslPrefix = "SSL";
    const bool useSsl = list.header.UsesSsl();
    std::erase_if(list.records, [&](const LocalGatewayRecord& gateway) {
        return FieldText(gateway.address.host).starts_with(kSslPrefix) != useSsl;
    });
    if (!useSsl) return;
    for (LocalGatewayRecord& gateway : list.records) {
        CopyText(gateway.address.host, gateway.address.Get().host.substr(kSslPrefix.size()));
    }
}

LocalGatewayList BuildLocalGatewayList(const PingParams& params, const LocalSwitchListHeader& header,
                                       std::span<const LocalGatewayRecord> records) {
    const bool hasCurrent = header.current >= 0 && header.current < std::ssize(records);
    LocalGatewayList list{params, header.automatic != 0, hasCurrent ? header.current : 0};
    for (const LocalGatewayRecord& record : records)
        list.gateways.push_back({.address = record.address, .timeMs = kNoTime});
    return list;
}

LocalGatewayList BuildLocalGatewayListFromSwitchList(const GatewayList& downloaded) {
    const GatewayListHeader& header = downloaded.header;
    LocalGatewayList list{{header.testCycleSeconds, header.testTimeoutMs, header.weighting}, true};
    for (const GatewayRecord& record : downloaded.records) {
        const auto isSame = [&](const LocalGatewayRecord& known) { return known.address.Get() == record.login.Get(); };
        if (std::ranges::none_of(list.gateways, isSame))
            list.gateways.push_back({.address = record.login, .timeMs = kNoTime});
    }
    return list;
}

void RankLocalGateways(LocalGatewayList& list) {
    std::erase_if(list.gateways, [](const LocalGatewayRecord& gateway) { return gateway.timeMs < 0; });
    std::ranges::stable_sort(list.gateways, {}, &LocalGatewayRecord::score);
    list.current = 0;
}

int PickLocalGateway(bool switching, LocalGatewayList& list) {
    const int count = static_cast<int>(list.gateways.size());
    if (count == 0) return kNoGateway;
    if (!switching) return list.current;
    const int start = list.current;
    do {
        list.current = (list.current + 1) % count;
    } while (list.automatic && list.gateways[list.current].timeMs < 0 && list.current != start);
    return list.current;
}
