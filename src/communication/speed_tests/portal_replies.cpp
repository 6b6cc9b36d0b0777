#include "communication/speed_tests/portal_replies.h"

#include <algorithm>
#include <cmath>

#include "bus/separated_text.h"
#include "bus/wire_line.h"

namespace {

enum PortalField {
    kStatus = 5,
    kRefusalCode = 6,
    kRefusalText = 7,

    kTestCycle = 6,
    kReuseMinutes = 7,
    kTestTimeout = 8,
    kPortalValue = 11,
    kFirstWeighting = 12,
    kGatewayCount = 17,
    kGateways = 18,
    kStepCount = 20,
    kSteps = 21,

    kCentreCount = 6,
    kCentres = 7,

    kConnectionsInUse = 25,
};

enum GatewayItem { kLoginAddress, kSiteAddress, kLoad, kPreference, kKind, kItemsPerGateway };

constexpr int kMaxStepBounds = 20;

int IntField(std::string_view reply, int field) {
    return ToInt(GetLineField(reply, field));
}

// The last item need not be closed.
std::vector<std::string> CommaItems(std::string_view reply, int field) {
    std::string text = GetLineField(reply, field);
    if (!text.empty() && !text.ends_with(',')) text += ',';
    const std::vector<std::string_view> items = SplitSeparatedText(text, ',');
    return {items.begin(), items.end()};
}

StoredAddress ReadAddress(std::string_view text) {
    const std::string_view host = TrimText(text.substr(0, text.find(':')));
    return StoredAddress::From({std::string(host), ToInt(GetTextAfterNthChar(text, ':', 1))});
}

// Either "ms#percent", or the load alone in ten-thousandths.
void ReadLoad(std::string_view text, GatewayRecord& gateway) {
    if (text.find('#') == std::string_view::npos) {
        gateway.load = std::min(ToInt(text), 9999) / 10000.0;
    } else {
        gateway.serverValue = ToInt(text);
        gateway.load = ToInt(GetTextAfterNthChar(text, '#', 1)) / 100.0;
    }
}

std::vector<GatewayRecord> ReadGateways(std::string_view reply) {
    const std::vector<std::string> items = CommaItems(reply, kGateways);
    const int count = std::min<int>(IntField(reply, kGatewayCount), items.size() / kItemsPerGateway);
    std::vector<GatewayRecord> gateways;
    for (int index = 0; index < count; ++index) {
        const std::string* item = &items[index * kItemsPerGateway];
        GatewayRecord gateway{.login = ReadAddress(item[kLoginAddress]),
                              .site = ReadAddress(item[kSiteAddress]),
                              .kind = GatewayKind{ToInt(item[kKind])},
                              .preference = ToInt(item[kPreference])};
        ReadLoad(item[kLoad], gateway);
        if (gateway.login.IsSet() && gateway.site.IsSet()) gateways.push_back(gateway);
    }
    return gateways;
}

GatewayListHeader ReadHeader(std::string_view reply) {
    const auto weighting = [reply](int index) { return IntField(reply, kFirstWeighting + index); };
    return {.reuseMinutes = IntField(reply, kReuseMinutes),
            .testCycleSeconds = IntField(reply, kTestCycle),
            .testTimeoutMs = IntField(reply, kTestTimeout),
            .portalValue = IntField(reply, kPortalValue),
            .weighting = {weighting(0), weighting(1), weighting(2), weighting(3), weighting(4)},
            .currentTrade = kNoGateway,
            .currentQuotation = kNoGateway};
}

// The steps come as pairs, of which the first is the bound.
std::vector<int> ReadStepBounds(std::string_view reply) {
    const std::vector<std::string> items = CommaItems(reply, kSteps);
    const int count = std::min({IntField(reply, kStepCount), static_cast<int>(items.size() + 1) / 2, kMaxStepBounds});
    std::vector<int> bounds;
    for (int step = 0; step < count; ++step) bounds.push_back(ToInt(items[2 * step]));
    return bounds;
}

}  // namespace

int ReadPortalParamReply(std::string_view reply, PortalParams& params, std::string& error) {
    const auto fail = [&error](std::string text, int code = kPortalFailed) {
        error = std::move(text);
        return code == kPortalAnswered ? kPortalFailed : code;
    };
    const std::string status = GetLineField(reply, kStatus);
    if (status == "N") return fail(GetLineField(reply, kRefusalText), IntField(reply, kRefusalCode));
    if (status != "Y") return fail("通讯格式错误！检查门户的IP和端口号");
    if (IntField(reply, kGatewayCount) <= 0) return fail("门户返回的网关数量为0");

    params = {{ReadHeader(reply), ReadGateways(reply)}, ReadStepBounds(reply)};
    const std::vector<GatewayRecord>& gateways = params.gateways.records;
    if (std::ranges::count(gateways, GatewayKind::Trade, &GatewayRecord::kind) == 0) {
        return fail("门户返回的交易网关数量为0");
    }
    return kPortalAnswered;
}

bool ReadTradeCentreListReply(std::string_view reply, std::vector<std::string>& codes, std::string& error) {
    if (GetLineField(reply, kStatus) != "Y") {
        error = GetLineField(reply, kRefusalText);
        return false;
    }
    codes = CommaItems(reply, kCentres);
    codes.resize(std::clamp<int>(IntField(reply, kCentreCount), 0, codes.size()));
    if (codes.empty()) error = "门户返回的交易中心个数为0";
    return !codes.empty();
}

std::optional<double> ReadLocalPingReply(std::string_view reply) {
    const std::string usage = GetLineField(reply, kConnectionsInUse);
    const int allowed = ToInt(GetTextAfterNthChar(usage, '/', 1));
    if (allowed == 0) return std::nullopt;
    return std::round(ToInt(usage) * 10000.0 / allowed) / 100;
}
