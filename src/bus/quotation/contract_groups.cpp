#include "bus/quotation/contract_groups.h"

#include "bus/tables/global_table_set.h"
#include "bus/text.h"

namespace {

// Calls a library function whose last two arguments are a buffer for its reason and the buffer's size.
template <class Result, class... Parameters>
Result Ask(std::string& error, Result (*function)(Parameters...), auto... arguments) {
    if (!GetGlobalTableSet()) return {};
    char reason[256] = {};
    const Result result = function(arguments..., reason, sizeof reason);
    if (!result) error = FieldText(reason);
    return result;
}

}  // namespace

GroupContract MakeGroupContract(std::string_view exchange, std::string_view contract) {
    GroupContract entry;
    CopyText(entry.exchange, exchange);
    CopyText(entry.contract, contract);
    return entry;
}

bool AddContractGroup(GroupType type, std::string_view name, std::string& error) {
    constexpr bool kBuiltIn = false;
    return Ask(error, Tkb_AddContractGroup, type, std::string(name).c_str(), kBuiltIn);
}

bool DeleteContractGroup(GroupType type, std::string_view name, std::string& error) {
    return Ask(error, Tkb_DeleteContractGroup, type, std::string(name).c_str());
}

bool SetContractGroupHideFlag(GroupType type, std::string_view name, bool hide, std::string& error) {
    const GroupRecord* selected = name.empty() ? GetSelectContractGroup(type) : nullptr;
    if (hide && (selected ? FieldText(selected->name) : name) == kOptionalGroupName) {
        error = "自选合约组不能隐藏！";
        return false;
    }
    return Ask(error, Tkb_SetContractGroupHideFlag, type, std::string(name).c_str(), hide);
}

bool ExchangeGroupSequence(GroupType type, int first, int second) {
    return GetGlobalTableSet() && Tkb_ExchangeGroupSequence(type, first, second);
}

const GroupRecord* AddContractInGroup(GroupType type, std::string_view name, const GroupContract& contract,
                                      std::string& error) {
    return Ask(error, Tkb_AddContractInGroup, type, std::string(name).c_str(), &contract);
}

bool DeleteContractInGroup(GroupType type, std::string_view name, int first, int last, std::string& error) {
    constexpr bool kNotify = true;
    return Ask(error, Tkb_DeleteContractInGroup, type, std::string(name).c_str(), first, last, kNotify);
}

bool ExchangeContractSequence(GroupType type, std::string_view name, int first, int second) {
    return GetGlobalTableSet() && Tkb_ExchangeContractSequence(type, std::string(name).c_str(), first, second);
}

bool SelectContractGroupType(GroupType type) {
    return GetGlobalTableSet() && Tkb_SelectContractGroupType(type);
}

GroupType GetSelectContractGroupType() {
    return GetGlobalTableSet() ? Tkb_GetSelectContractGroupType() : GroupType::None;
}

bool SelectContractGroup(GroupType type, std::string_view name, std::string& error) {
    return Ask(error, Tkb_SelectContractGroup, type, std::string(name).c_str());
}

bool SetFirstContractInSelectContractGroup(int position, std::string& error) {
    return Ask(error, Tkb_SetFirstContractInSelectContractGroup, position);
}

int GetFirstContractInSelectContractGroup() {
    return GetGlobalTableSet() ? Tkb_GetFirstContractInSelectContractGroup() : 0;
}

const GroupRecord* GetSelectContractGroup(GroupType type) {
    return GetGlobalTableSet() ? Tkb_GetSelectContractGroup(type) : nullptr;
}

const GroupRecord* GetContractGroup(GroupType type, std::string_view name) {
    return GetGlobalTableSet() ? Tkb_GetContractGroup(type, std::string(name).c_str()) : nullptr;
}

const GroupSetRecord* GetContractGroupSet(GroupType type) {
    return GetGlobalTableSet() ? Tkb_GetContractGroupSet(type) : nullptr;
}

bool LoadOptionalContracts(const std::string& folder, std::string& error) {
    ContractGroupSet* set = GetTableSetGroups();
    return set && set->LoadOptionalContracts(folder, error);
}

bool SaveOptionalContracts() {
    const ContractGroupSet* set = GetTableSetGroups();
    return set && set->SaveOptionalContracts();
}

void RestoreSelectedGroups() {
    if (ContractGroupSet* set = GetTableSetGroups()) set->RestoreSelectedGroups();
}
