// The trader's contract groups between runs: the built-in groups, the file, and the selection that it remembers.
#include <optional>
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

bool TakeGroup(std::string_view& bytes, SavedGroup& group) {
    GroupRecord record;
    if (!TakeRecord(bytes, record) || record.count < 0 || FieldText(record.name).empty()) return false;
    group.name = FieldText(record.name);
    group.hidden = record.hidden;
    for (int index = 0; index < record.count; ++index) {
        if (!TakeRecord(bytes, group.contracts.emplace_back())) return false;
    }
    return true;
}

bool TakeSet(std::string_view& bytes, SavedSet& set) {
    StoredSetHeader header;
    if (!TakeRecord(bytes, header) || header.count < 0) return false;
    for (int index = 0; index < header.count; ++index) {
        if (!TakeGroup(bytes, set.groups.emplace_back())) return false;
        if (index == header.selectedIndex) set.selectedName = set.groups.back().name;
    }
    return true;
}

std::optional<SavedGroups> ParseFile(std::string_view bytes) {
    SavedGroups saved;
    if (!TakeRecord(bytes, saved.selectedType)) return std::nullopt;
    if (saved.selectedType != GroupType::Combinations) saved.selectedType = GroupType::Futures;
    for (SavedSet& set : saved.sets) {
        if (!TakeSet(bytes, set)) return std::nullopt;
    }
    return bytes.empty() ? std::optional(saved) : std::nullopt;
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

bool ContractGroupSet::LoadOptionalContracts(const std::string& folder) {
    AddBuiltinGroups();
    const std::string path = Format("%s\\tbOptionalContractRW.dat", folder);
    if (path.size() >= sizeof m_path || !ClaimFolder(folder)) return false;
    const std::optional<std::string> contents = ReadFileContents(path);
    // A file that cannot be read just now may be sound, so no save may replace it.
    const bool unreadable = !contents && FileExists(path);
    CopyText(m_path, unreadable ? "" : path);
    if (!contents) return !unreadable;

    const std::optional<SavedGroups> saved = ParseFile(*contents);
    if (!saved) return false;
    m_savedType = saved->selectedType;
    for (const GroupType type : kGroupTypes) {
        const SavedSet& set = saved->sets[Slot(type)];
        for (const SavedGroup& group : set.groups) AddSavedGroup(type, group);
        // By name, because today's built-in groups need not be those of the day the file was saved.
        m_savedIndexes[Slot(type)] = IndexOfGroup(Tkb_GetContractGroupSet(type), [&](const GroupRecord& group) {
            return FieldText(group.name) == set.selectedName;
        });
    }
    return true;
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
