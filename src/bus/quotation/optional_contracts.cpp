// The trader's contract groups between runs: the built-in groups, the file, and the selection that it remembers.
#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "bus/files.h"
#include "bus/quotation/contract_group_set.h"
#include "bus/quotation/contract_groups.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"

namespace {

constexpr GroupType kGroupTypes[] = {GroupType::Futures, GroupType::Combinations};

// The file is the selected group type and then, for each type, this header and its groups. A group is a GroupRecord
// followed by the contracts in use.
struct StoredSetHeader {
    std::int32_t selectedIndex;
    std::int32_t capacity;
    std::int32_t count;
};
static_assert(sizeof(StoredSetHeader) == 12);

struct SavedGroup {
    std::string name;
    bool hidden = false;
    std::vector<GroupContract> contracts;
};

struct SavedSet {
    std::vector<SavedGroup> groups;
    std::string selectedName;
};

struct SavedGroups {
    GroupType selectedType = GroupType::Futures;
    std::array<SavedSet, std::size(kGroupTypes)> sets;
};

std::size_t Slot(GroupType type) {
    return static_cast<std::size_t>(type);
}

// A fixed field holds its text, a terminating zero, and zeros or leftovers after it.
std::optional<std::string_view> TerminatedText(std::span<const char> field) {
    const std::string_view text = FieldText(field);
    if (text.size() == field.size()) return std::nullopt;
    return text;
}

// A contract's code, as the exchanges give them: letters and digits, and for a combination or an option a kind, a
// blank, legs joined by "&" or parts joined by "-".
bool IsContractCode(std::string_view code) {
    constexpr std::string_view kJoiners = " &-";
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    };
    if (code.empty() || !isLetterOrDigit(code.front()) || !isLetterOrDigit(code.back())) return false;
    return std::ranges::all_of(code, [&](char c) { return isLetterOrDigit(c) || kJoiners.find(c) != kJoiners.npos; });
}

bool IsExchangeCode(std::string_view code) {
    return !code.empty() &&
           std::ranges::all_of(code, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Why the record is no group that a group file holds, when `left` bytes follow it; empty when it is one.
std::string FaultOfGroup(const GroupRecord& record, std::size_t left) {
    const std::optional<std::string_view> name = TerminatedText(record.name);
    if (!name || name->empty() || !IsShownText(*name)) return "名称不是文字";
    if (record.hidden > 1) return "隐藏标志不对";
    if (record.count < 0 || static_cast<std::size_t>(record.count) > left / sizeof(GroupContract)) {
        return Format("合约数%d与文件的长度不符", record.count);
    }
    return {};
}

std::string FaultOfContract(const GroupContract& contract) {
    const std::optional<std::string_view> code = TerminatedText(contract.contract);
    if (!IsExchangeCode(FieldText(contract.exchange))) return "交易所代码不对";
    if (!code || !IsContractCode(*code)) return "合约代码不对";
    return {};
}

// What can be read of a group; false when that is not all of it. A group whose header is not a group's is not taken,
// nor a contract that is not a contract's: random bytes must never become groups.
bool TakeGroup(std::string_view& bytes, std::vector<SavedGroup>& groups, std::string& damage) {
    const std::size_t number = groups.size() + 1;
    GroupRecord record;
    if (!TakeRecord(bytes, record)) {
        damage = Format("第%d个合约组的头不完整", number);
        return false;
    }
    if (const std::string fault = FaultOfGroup(record, bytes.size()); !fault.empty()) {
        damage = Format("第%d个合约组无法读出（%s）", number, fault);
        return false;
    }
    SavedGroup& group = groups.emplace_back();
    group.name = FieldText(record.name);
    group.hidden = record.hidden;
    for (int index = 0; index < record.count; ++index) {
        GroupContract contract;
        TakeRecord(bytes, contract);  // the count fits the bytes
        if (const std::string fault = FaultOfContract(contract); !fault.empty()) {
            damage = Format("合约组“%s”的第%d个合约无法读出（%s）", group.name, index + 1, fault);
            return false;
        }
        group.contracts.push_back(contract);
    }
    return true;
}

bool TakeSet(std::string_view& bytes, SavedSet& set, std::string& damage) {
    StoredSetHeader header;
    if (!TakeRecord(bytes, header) || header.count < 0) {
        damage = "合约组的数目无法读出";
        return false;
    }
    for (int index = 0; index < header.count; ++index) {
        if (!TakeGroup(bytes, set.groups, damage)) return false;
        if (index == header.selectedIndex) set.selectedName = set.groups.back().name;
    }
    return true;
}

// Every group up to the first fault; `damage` tells what that was, or stays empty. What follows a fault cannot be
// found, since the groups have no fixed size.
SavedGroups ParseFile(std::string_view bytes, std::string& damage) {
    SavedGroups saved;
    const std::size_t size = bytes.size();
    if (!TakeRecord(bytes, saved.selectedType)) {
        damage = Format("文件只有%d字节", size);
        return saved;
    }
    if (saved.selectedType != GroupType::Combinations) saved.selectedType = GroupType::Futures;
    for (SavedSet& set : saved.sets) {
        if (!TakeSet(bytes, set, damage)) return saved;
    }
    if (!bytes.empty()) damage = Format("文件末尾多出%d字节", bytes.size());
    return saved;
}

void AppendSet(std::string& contents, const GroupSetRecord* set) {
    contents += BytesOf(set ? StoredSetHeader{set->selectedIndex, set->capacity, set->count} : StoredSetHeader{});
    if (!set) return;
    for (const GroupRecord* group : set->Groups()) {
        contents += BytesOf(*group);
        for (const GroupContract& contract : group->Contracts()) contents += BytesOf(contract);
    }
}

// The library refuses a group that it has already, which is as good.
void AddGroup(GroupType type, std::string_view name, bool builtIn) {
    Tkb_AddContractGroup(type, std::string(name).c_str(), builtIn, nullptr, 0);
}

void AddBuiltinGroups() {
    for (const ExchangeRecord& exchange : GetExchanges()) {
        if (!exchange.isMainSeat) continue;
        AddGroup(GroupType::Futures, FieldText(exchange.name), true);
        if (exchange.hasCombinations) AddGroup(GroupType::Combinations, FieldText(exchange.name), true);
    }
    if (!GetIndexContracts().empty()) AddGroup(GroupType::Futures, kIndexGroupName, true);
    for (const GroupType type : kGroupTypes) AddGroup(type, kOptionalGroupName, true);
}

void AddSavedGroup(GroupType type, const SavedGroup& group) {
    const char* name = group.name.c_str();
    AddGroup(type, name, false);
    for (const GroupContract& contract : group.contracts) Tkb_AddContractInGroup(type, name, &contract, nullptr, 0);
    Tkb_SetContractGroupHideFlag(type, name, group.hidden && group.name != kOptionalGroupName, nullptr, 0);
}

int IndexOfGroup(const GroupSetRecord* set, auto matches) {
    for (int index = 0; set && index < set->count; ++index) {
        if (matches(*set->Groups()[index])) return index;
    }
    return -1;
}

// `wanted` when that group can be shown, else the first that can; -1 when none can.
int VisibleIndex(const GroupSetRecord& set, int wanted) {
    if (wanted >= 0 && wanted < set.count && !set.Groups()[wanted]->hidden) return wanted;
    return IndexOfGroup(&set, [](const GroupRecord& group) { return !group.hidden; });
}

}  // namespace

bool ContractGroupSet::LoadOptionalContracts(const std::string& folder, std::string& error) {
    AddBuiltinGroups();
    const std::string path = Format("%s\\tbOptionalContractRW.dat", folder);
    if (path.size() >= sizeof m_path || !ClaimFolder(folder)) {
        error = Format("自选合约文件%s所在的文件夹不能用，合约组不会保存！", path);
        return false;
    }
    const std::optional<std::string> contents = ReadFileContents(path);
    // A file that cannot be read just now may be sound, so no save may replace it.
    const bool unreadable = !contents && FileExists(path);
    CopyText(m_path, unreadable ? "" : path);
    if (unreadable) error = Format("自选合约文件%s无法读出，已恢复默认的合约组，退出时不会覆盖它！", path);
    if (!contents) return !unreadable;

    std::string damage;
    const SavedGroups saved = ParseFile(*contents, damage);
    if (!damage.empty()) {
        // The save at exit replaces the file, so it is kept as it was; without a copy it is left alone.
        const std::string copy = KeepDamagedCopy(path);
        if (copy.empty()) CopyText(m_path, "");
        std::size_t readCount = 0;
        for (const SavedSet& set : saved.sets) readCount += set.groups.size();
        error = Format("自选合约文件%s已损坏：%s。%s；能读出的%d个合约组已载入，请核对！", path, damage,
                       copy.empty() ? "未能另存原文件，退出时不会覆盖它" : "原文件已另存为" + copy, readCount);
    }
    m_savedType = saved.selectedType;
    for (const GroupType type : kGroupTypes) {
        const SavedSet& set = saved.sets[Slot(type)];
        for (const SavedGroup& group : set.groups) AddSavedGroup(type, group);
        // By name, because today's built-in groups need not be those of the day the file was saved.
        m_savedIndexes[Slot(type)] = IndexOfGroup(Tkb_GetContractGroupSet(type), [&](const GroupRecord& group) {
            return FieldText(group.name) == set.selectedName;
        });
    }
    return damage.empty();
}

bool ContractGroupSet::SaveOptionalContracts() const {
    if (FieldText(m_path).empty()) return false;
    std::string contents(BytesOf(Tkb_GetSelectContractGroupType()));
    for (const GroupType type : kGroupTypes) AppendSet(contents, Tkb_GetContractGroupSet(type));
    return ReplaceFileContents(m_path, contents);
}

void ContractGroupSet::RestoreSelectedGroups() {
    if (std::exchange(m_restored, true)) return;
    for (const GroupType type : kGroupTypes) {
        GroupSetRecord* set = Tkb_GetContractGroupSet(type);
        if (!set) continue;
        // Selecting a group selects its type too, so the other type's selection is only noted.
        set->selectedIndex = VisibleIndex(*set, m_savedIndexes[Slot(type)]);
        if (type == m_savedType && set->Selected()) {
            Tkb_SelectContractGroup(type, std::string(FieldText(set->Selected()->name)).c_str(), nullptr, 0);
        }
    }
}
