// The groups of contracts that the quotation panel shows. The library keeps them and reports each change as a
// GroupEvent in its next dispatch. An empty group name stands for the type's selected group.
#pragma once

#include <string>
#include <string_view>

#include "outside/tickerboard.h"

inline constexpr std::string_view kOptionalGroupName = "自选";
inline constexpr std::string_view kIndexGroupName = "指数";

GroupContract MakeGroupContract(std::string_view exchange, std::string_view contract);

// A group of the trader's own.
bool AddContractGroup(GroupType type, std::string_view name, std::string& error);
bool DeleteContractGroup(GroupType type, std::string_view name, std::string& error);
bool SetContractGroupHideFlag(GroupType type, std::string_view name, bool hide, std::string& error);
bool ExchangeGroupSequence(GroupType type, int first, int second);

const GroupRecord* AddContractInGroup(GroupType type, std::string_view name, const GroupContract& contract,
                                      std::string& error);
// From position `first` to `last`, both included.
bool DeleteContractInGroup(GroupType type, std::string_view name, int first, int last, std::string& error);
bool ExchangeContractSequence(GroupType type, std::string_view name, int first, int second);

bool SelectContractGroupType(GroupType type);
// None without a table set.
GroupType GetSelectContractGroupType();
bool SelectContractGroup(GroupType type, std::string_view name, std::string& error);

// The position, from 0, of the contract at the top of the grid. Only it and the nine after it get their quotes.
bool SetFirstContractInSelectContractGroup(int position, std::string& error);
int GetFirstContractInSelectContractGroup();

const GroupRecord* GetSelectContractGroup(GroupType type);
const GroupRecord* GetContractGroup(GroupType type, std::string_view name);
const GroupSetRecord* GetContractGroupSet(GroupType type);

// For the host, once the exchanges and index contracts are in the table set: adds the built-in groups, which are
// empty, and then what the folder's file holds. A damaged file adds the groups that can be read, is copied aside
// (KeepDamagedCopy) and fails; `error` names the file, what is wrong, the copy and what was read.
bool LoadOptionalContracts(const std::string& folder, std::string& error);
bool SaveOptionalContracts();

// Selects the groups that were selected when the file was saved; only the first call of a run does.
void RestoreSelectedGroups();
