/*
 * Keeps contract groups as raw memory blocks, each a header followed directly by its contracts,
 * and a fixed table of pointers to them. Changes find their group by name, check the request and
 * throw a Refusal before altering anything. Operations that remove or hide groups also repair the
 * selected index, so that it points to a visible group or is -1.
 */
#include "standins/tickerboard/group_list.h"

#include <algorithm>
#include <new>

#include "bus/text.h"

namespace {

constexpr int kGrowStep = 10;

GroupContract* EntriesOf(GroupRecord* group) {
    return reinterpret_cast<GroupContract*>(group + 1);
}

GroupRecord* NewGroup(GroupRecord header) {
    // The header comes in with its old capacity, so a new group gets room for 10 contracts and a
    // full one of 10 grows to 20. The count is copied too, but the entries are not.
    header.capacity += kGrowStep;
    return new (operator new(sizeof header + header.capacity * sizeof(GroupContract))) GroupRecord(header);
}

void RequirePositions(int first, int second, int count) {
    // With a count of 0 every position is refused.
    if (std::min(first, second) < 0 || std::max(first, second) >= count) throw Refusal("位置超出范围！");
}

}  // namespace

void GroupList::Clear() {
    // The blocks come from a plain operator new, so they are released the same way. This must
    // happen before the header is reset, since its count tells how many there are.
    for (GroupRecord* group : m_set.header.Groups()) operator delete(group);
    m_set.header = {.capacity = kMaxGroups};
}

int GroupList::IndexOf(std::string_view name) const {
    if (name.empty()) return m_set.header.Selected() ? m_set.header.selectedIndex : -1;
    for (int index = 0; index < m_set.header.count; ++index) {
        if (FieldText(m_set.groups[index]->name) == name) return index;
    }
    return -1;
}

int GroupList::Existing(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) throw Refusal("合约组不存在！");
    return index;
}

GroupRecord* GroupList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_set.groups[index];
}

// Leaves a visible selection alone. Otherwise it selects the first group that is not hidden, or
// sets -1 when there is none; adding the first group therefore selects it.
void GroupList::KeepSelectionVisible() {
    GroupSetRecord& set = m_set.header;
    if (set.Selected() && !set.Selected()->hidden) return;
    const auto groups = set.Groups();
    const auto visible = std::ranges::find_if_not(groups, &GroupRecord::hidden);
    set.selectedIndex = visible == groups.end() ? -1 : static_cast<int>(visible - groups.begin());
}

void GroupList::AddGroup(std::string_view name, bool builtIn) {
    GroupRecord header{.builtIn = builtIn};
    if (name.empty() || !CopyText(header.name, name)) throw Refusal("合约组名称为空或过长！");
    if (Find(name)) throw Refusal("合约组已经存在！");
    if (m_set.header.count == kMaxGroups) throw Refusal("合约组太多！");
    m_set.groups[m_set.header.count] = NewGroup(header);
    ++m_set.header.count;
    KeepSelectionVisible();
}

void GroupList::DeleteGroup(std::string_view name) {
    GroupSetRecord& set = m_set.header;
    const int index = Existing(name);
    if (m_set.groups[index]->builtIn) throw Refusal("内置合约组不能删除！");
    operator delete(m_set.groups[index]);
    // The old count marks the end of the range and is lowered in the same step. Deleting index 1
    // of 4 moves the pointers at 2 and 3 to 1 and 2.
    std::shift_left(m_set.groups + index, m_set.groups + set.count--, 1);
    // Keeps the same group selected when one before it goes: 3 becomes 2 after deleting index 1.
    // If the selected group itself goes, the one before it takes over, and for index 0 the result
    // is -1, which the next call repairs.
    if (set.selectedIndex >= index) --set.selectedIndex;
    KeepSelectionVisible();
}

void GroupList::Select(std::string_view name) {
    const int index = Existing(name);
    if (m_set.groups[index]->hidden) throw Refusal("合约组已被隐藏！");
    m_set.header.selectedIndex = index;
}

void GroupList::SetHidden(std::string_view name, bool hidden) {
    m_set.groups[Existing(name)]->hidden = hidden;
    KeepSelectionVisible();
}

void GroupList::SwapGroups(int first, int second) {
    RequirePositions(first, second, m_set.header.count);
    std::swap(m_set.groups[first], m_set.groups[second]);
    int& selected = m_set.header.selectedIndex;
    // The selection follows its group: after swapping 2 and 5, a selected 2 becomes 2 + 5 - 2 = 5.
    if (selected == first || selected == second) selected = first + second - selected;
}

void GroupList::AddContract(std::string_view name, const GroupContract& contract) {
    // A reference to the table's slot, so that a grown block replaces the old pointer there.
    GroupRecord*& group = m_set.groups[Existing(name)];
    GroupContract entry;
    if (!CopyText(entry.exchange, FieldText(contract.exchange)) ||
        !CopyText(entry.contract, FieldText(contract.contract)) || FieldText(entry.contract).empty()) {
        throw Refusal("合约代码无效！");
    }
    const auto isSame = [&](const GroupContract& held) {
        return FieldText(held.exchange) == entry.exchange && FieldText(held.contract) == entry.contract;
    };
    // Adding a contract that is already held succeeds without a change.
    if (std::ranges::any_of(group->Contracts(), isSame)) return;

    if (group->count == group->capacity) {
        GroupRecord* grown = NewGroup(*group);
        std::ranges::copy(group->Contracts(), EntriesOf(grown));
        operator delete(group);
        group = grown;
    }
    EntriesOf(group)[group->count++] = entry;
}

void GroupList::DeleteContracts(std::string_view name, int first, int last) {
    GroupRecord* group = m_set.groups[Existing(name)];
    RequirePositions(first, last, group->count);
    if (last < first) std::swap(first, last);
    // The target lies before the source, so copying forwards is correct. With 6 contracts,
    // deleting 1 to 2 moves entries 3 to 5 down to 1 to 3 and leaves 4.
    std::copy(EntriesOf(group) + last + 1, EntriesOf(group) + group->count, EntriesOf(group) + first);
    group->count -= last - first + 1;
    // Keeps the first shown row within the shortened list, or at 0 when the list is empty.
    group->firstShown = std::min(group->firstShown, std::max(group->count - 1, 0));
}

void GroupList::SwapContracts(std::string_view name, int first, int second) {
    GroupRecord* group = m_set.groups[Existing(name)];
    RequirePositions(first, second, group->count);
    std::swap(EntriesOf(group)[first], EntriesOf(group)[second]);
}
