#include "bus/server_lists.h"

#include <algorithm>
#include <utility>

#include "bus/dates.h"
#include "bus/files.h"
#include "bus/text.h"

namespace {

int MinuteOfDay(const SYSTEMTIME& time) {
    return time.wHour * 60 + time.wMinute;
}

void Terminate(std::span<char> field) {
    field.back() = '\0';
}

// `damage` tells what is wrong with a file that is there; it stays empty for a missing one.
template <class Header, class Record>
std::optional<ListFile<Header, Record>> ReadList(const std::string& path, std::string& damage,
                                                 std::size_t leastRecords = 0) {
    const std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes) return std::nullopt;
    std::string_view stored = *bytes;
    Header header;
    if (!TakeRecord(stored, header)) {
        damage = Format("只有%d字节，不够文件头的%d字节", bytes->size(), sizeof header);
        return std::nullopt;
    }
    const std::int32_t count = header.count;
    if (count < 0 || count > kMaxListRecords) {
        damage = Format("记录数%d不可能", count);
        return std::nullopt;
    }
    if (stored.size() < leastRecords * sizeof(Record)) {
        damage = Format("只有%d字节，不够文件头和%d条记录", bytes->size(), leastRecords);
        return std::nullopt;
    }

    std::vector<Record> records(header.count);
    stored.copy(reinterpret_cast<char*>(records.data()), records.size() * sizeof(Record));
    return ListFile<Header, Record>{header, std::move(records)};
}

template <class Header, class Record>
bool WriteList(const ListFile<Header, Record>& list, const std::string& path) {
    Header header = list.header;
    header.count = static_cast<std::int32_t>(list.records.size());
    std::string bytes(BytesOf(header));
    for (const Record& record : list.records) bytes += BytesOf(record);
    if (path.starts_with(kServerListFolder)) MakePath(kServerListFolder);
    return ReplaceFileContents(path, bytes);
}

}  // namespace

StoredAddress StoredAddress::From(const ServerAddress& address) {
    StoredAddress stored;
    if (!std::in_range<std::uint16_t>(address.port) || !CopyText(stored.host, address.host)) return {};
    stored.port = static_cast<std::uint16_t>(address.port);
    return stored;
}

ServerAddress StoredAddress::Get() const {
    return {std::string(CutText(FieldText(host), sizeof host - 1)), port};
}

std::optional<PortalList> ReadPortalList(const std::string& path) {
    std::string damage;
    return ReadPortalList(path, damage);
}

std::optional<PortalList> ReadPortalList(const std::string& path, std::string& damage) {
    return ReadList<PortalListHeader, PortalRecord>(path, damage, 1);
}

std::optional<GatewayList> ReadSwitchList(const std::string& path) {
    std::string damage;
    return ReadList<GatewayListHeader, GatewayRecord>(path, damage);
}

std::optional<LocalSwitchList> ReadLocalSwitchList(const std::string& path) {
    std::string damage;
    return ReadLocalSwitchList(path, damage);
}

std::optional<LocalSwitchList> ReadLocalSwitchList(const std::string& path, std::string& damage) {
    std::optional<LocalSwitchList> list = ReadList<LocalSwitchListHeader, LocalGatewayRecord>(path, damage);
    if (list && (list->header.current < 0 || list->header.current >= list->header.count)) list->header.current = 0;
    return list;
}

std::string UnreadableListText(std::string_view what, const std::string& path, const std::string& damage) {
    return damage.empty() ? Format("%s不存在！", what) : Format("%s已损坏（%s）：%s！", what, path, damage);
}

ProxySettings ReadProxySettings(const std::string& path) {
    const std::string contents = ReadFileContents(path).value_or("");
    std::string_view bytes = contents;
    LocalSwitchListHeader header;
    ProxySettings proxy = TakeRecord(bytes, header) ? header.proxy : ProxySettings{};
    // These go to the portal library, which reads up to a zero.
    Terminate(proxy.host);
    Terminate(proxy.user);
    Terminate(proxy.password);
    return proxy;
}

bool WritePortalList(const PortalList& list, const std::string& path) {
    return WriteList(list, path);
}

bool WriteLocalSwitchList(const LocalSwitchList& list, const std::string& path) {
    return WriteList(list, path);
}

bool WriteSwitchList(GatewayList& list, const std::string& path) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    list.header.date = DateOf(now);
    list.header.minuteOfDay = MinuteOfDay(now);
    return WriteList(list, path);
}

void SetListOwner(GatewayList& list, std::string_view tradeCentre, std::string_view account) {
    // A code that was cut would name another trade centre at the next login.
    if (!CopyText(list.header.tradeCentre, tradeCentre)) CopyText(list.header.tradeCentre, "");
    CopyText(list.header.account, account);
}

bool UpdateSwitchListOwner(std::string_view tradeCentre, std::string_view account, const std::string& path) {
    std::optional<GatewayList> stored = ReadSwitchList(path);
    GatewayList list = stored.value_or(GatewayList{});
    SetListOwner(list, tradeCentre, account);
    return stored ? WriteSwitchList(list, path) : WriteList(list, path);
}

long long ListAgeMinutes(const GatewayListHeader& header, const SYSTEMTIME& now) {
    constexpr long long kMinutesPerDay = 24 * 60;
    if (header.date > DateOf(now)) return 0;
    return DaysBetweenDates(header.date, DateOf(now)) * kMinutesPerDay + MinuteOfDay(now) - header.minuteOfDay;
}
