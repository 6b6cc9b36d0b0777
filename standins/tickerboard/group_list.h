#pragma once

#include <stdexcept>
#include <string_view>

#include "outside/tickerboard.h"

// Why a change is refused, in words for the trader.
using Refusal = std::runtime_error;

// The groups of one type, kept in the records that the terminal reads in place. Changes throw a Refusal.
class GroupList {
public:
    GroupList() = default;
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;
    ~GroupList() { Clear(); }

    void Clear();

    GroupSetRecord& Record() { return m_set.header; }
    // The empty name stands for the selected group.
    GroupRecord* Find(std::string_view name) const;

    void AddGroup(std::string_view name, bool builtIn);
    void DeleteGroup(std::string_view name);
    void Select(std::string_view name);
    void SetHidden(std::string_view name, bool hidden);
    void SwapGroups(int first, int second);

    void AddContract(std::string_view name, const GroupContract& contract);
    void DeleteContracts(std::string_view name, int first, int last);
    void SwapContracts(std::string_view name, int first, int second);

private:
    static constexpr int kMaxGroups = 256;

    int IndexOf(std::string_view name) const;
    int Existing(std::string_view name) const;
    void KeepSelectionVisible();

    struct {
        GroupSetRecord header{.capacity = kMaxGroups};
        GroupRecord* groups[kMaxGroups] = {};
    } m_set;
};
