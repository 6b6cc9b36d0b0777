// The files in which portals and gateways are listed. The host's login window writes the portal list and the local
// list; the communication module reads all three and writes the downloaded one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outside/gatewire.h"

// Below the current directory.
inline constexpr char kServerListFolder[] = ".\\config\\common";
inline constexpr char kPortalListPath[] = ".\\config\\common\\PortalList.dat";
inline constexpr char kSwitchListPath[] = ".\\config\\common\\SwitchList.dat";
inline constexpr char kLocalSwitchListPath[] = ".\\config\\common\\LocalSwitchList.dat";
// How the trader hears of the local list.
inline constexpr char kLocalListName[] = "本地网关列表文件";

// A larger count is damage, not a list.
inline constexpr int kMaxListRecords = 65535;

// A header and its records. The header's `count` is the file's; in memory the vector's size holds.
template <class Header, class Record>
struct ListFile {
    Header header;
    std::vector<Record> records;
};

struct ServerAddress {
    std::string host;
    int port = 0;

    bool operator==(const ServerAddress&) const = default;
};

// A ServerAddress as the files hold it.
struct StoredAddress {
    char host[kServerHostSize]{};
    std::uint16_t port{};

    // The empty address when the host or the port does not fit: a cut one would be another server's.
    static StoredAddress From(const ServerAddress& address);
    ServerAddress Get() const;
    bool IsSet() const { return host[0] != '\0' && port != 0; }
};

// PortalList.dat: the portals that are asked for gateways.
struct PortalListHeader {
    std::int32_t reserved{};
    std::int32_t count{};
};
struct PortalRecord {
    char name[50]{};
    StoredAddress address;
    std::int32_t reserved{};
};
using PortalList = ListFile<PortalListHeader, PortalRecord>;
static_assert(sizeof(PortalListHeader) == 8 && sizeof(PortalRecord) == 184 && offsetof(PortalRecord, address) == 50);

// How much a gateway's load counts against its speed: a percentage that depends on the average load of all.
struct LoadWeighting {
    std::int32_t mediumLoadFrom{};
    std::int32_t highLoadFrom{};
    std::int32_t lowLoadWeight{};
    std::int32_t mediumLoadWeight{};
    std::int32_t highLoadWeight{};
};

// SwitchList.dat: the gateways that a portal named last, with their measured speeds.
inline constexpr int kNoGateway = -1;
inline constexpr int kNoTime = -1;
inline constexpr double kNoScore = -1.0;
enum class GatewayKind : std::int32_t { Trade, Quotation };

struct GatewayListHeader {
    char tradeCentre[10]{};  // of the login that used the list, as is the account
    char account[42]{};
    std::int32_t date{};  // of writing, YYYYMMDD
    std::int32_t minuteOfDay{};
    std::int32_t reuseMinutes{};
    std::int32_t testCycleSeconds{};
    std::int32_t testTimeoutMs{};
    std::int32_t reserved{};
    std::int32_t portalValue{};  // kept for the portal; nothing here reads it
    LoadWeighting weighting;
    std::int32_t count{};
    std::int32_t currentTrade{};  // index, or kNoGateway
    std::int32_t currentQuotation{};
};
struct GatewayRecord {
    static constexpr int kSampleCount = 5;

    StoredAddress login;
    StoredAddress site;  // pinged on behalf of all gateways that stand there
    GatewayKind kind{};
    std::int32_t preference{};
    std::int32_t reserved{};
    double load{};               // 0 to 1
    double score{};              // the lower the better, or kNoScore
    std::int32_t serverValue{};  // ms that the portal adds to the measured time
    std::int32_t timesChosen{};
    std::int32_t nextSample{};
    std::int32_t samples[kSampleCount]{};  // a ring of round-trip times in ms, or kNoTime
};
using GatewayList = ListFile<GatewayListHeader, GatewayRecord>;
static_assert(sizeof(GatewayListHeader) == 112 && offsetof(GatewayListHeader, date) == 52);
static_assert(offsetof(GatewayListHeader, weighting) == 80 && offsetof(GatewayListHeader, count) == 100);
static_assert(sizeof(GatewayRecord) == 320 && offsetof(GatewayRecord, site) == 130);
static_assert(offsetof(GatewayRecord, load) == 272 && offsetof(GatewayRecord, samples) == 300);

// LocalSwitchList.dat: the way of logging in, the proxy, and the gateways that the trader entered.
struct LocalSwitchListHeader {
    char reserved1[52]{};
    std::int32_t sslFlag{};
    std::int32_t automatic{};  // nonzero: through a portal, and failing that the fastest gateway of this list
    std::int32_t reserved2{};
    ProxySettings proxy;
    char reserved3[108]{};
    std::int32_t current{};
    std::int32_t count{};

    bool UsesSsl() const { return sslFlag == 1 && !automatic; }
};
struct LocalGatewayRecord {
    char name[50]{};
    StoredAddress address;  // the host of a gateway that speaks SSL has "SSL" before it
    std::int32_t reserved1{};
    double load{};  // percent; this and the next two are the results of a speed test
    double score{};
    std::int32_t timeMs{};  // or kNoTime
    std::int32_t reserved2{};
};
using LocalSwitchList = ListFile<LocalSwitchListHeader, LocalGatewayRecord>;
static_assert(sizeof(LocalSwitchListHeader) == 416 && offsetof(LocalSwitchListHeader, proxy) == 64);
static_assert(offsetof(LocalSwitchListHeader, current) == 408);
static_assert(sizeof(LocalGatewayRecord) == 208 && offsetof(LocalGatewayRecord, load) == 184);

// Nothing for a file that is missing, lacks its header or has an impossible count. Records that the count promises and
// the file lacks are zero. A portal list must also hold one whole record.
std::optional<PortalList> ReadPortalList(const std::string& path = kPortalListPath);
std::optional<GatewayList> ReadSwitchList(const std::string& path = kSwitchListPath);
// A current index outside the records is read as 0.
std::optional<LocalSwitchList> ReadLocalSwitchList(const std::string& path = kLocalSwitchListPath);
// The same, with what is wrong with a file that is there and cannot be read; empty when it is missing.
std::optional<PortalList> ReadPortalList(const std::string& path, std::string& damage);
std::optional<LocalSwitchList> ReadLocalSwitchList(const std::string& path, std::string& damage);
// For the trader: that the file `what` is missing, or which file is damaged and how.
std::string UnreadableListText(std::string_view what, const std::string& path, const std::string& damage);
// No proxy when the file lacks its header.
ProxySettings ReadProxySettings(const std::string& path = kLocalSwitchListPath);

// The writers create kServerListFolder when it is missing.
bool WritePortalList(const PortalList& list, const std::string& path = kPortalListPath);
bool WriteLocalSwitchList(const LocalSwitchList& list, const std::string& path = kLocalSwitchListPath);
// Stamps the list with the time of writing.
bool WriteSwitchList(GatewayList& list, const std::string& path = kSwitchListPath);

void SetListOwner(GatewayList& list, std::string_view tradeCentre, std::string_view account);
// Changes the owner in the stored list, or stores an empty list of that owner.
bool UpdateSwitchListOwner(std::string_view tradeCentre, std::string_view account,
                           const std::string& path = kSwitchListPath);

// How long ago the list was written; 0 for a date that lies ahead.
long long ListAgeMinutes(const GatewayListHeader& header, const SYSTEMTIME& now);
