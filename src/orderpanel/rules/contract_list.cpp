#include "orderpanel/rules/contract_list.h"

#include <algorithm>

namespace {

bool IsBefore(std::string_view first, std::string_view second) {
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::lexicographical_compare(first, second, {}, lower, lower);
}

}  // namespace

ContractList::ContractList(std::vector<ContractListRow> rows) : m_rows(std::move(rows)) {
    std::ranges::stable_sort(m_rows, IsBefore, &ContractListRow::contract);
}

int ContractList::FirstNotBefore(std::string_view text) const {
    return static_cast<int>(std::ranges::lower_bound(m_rows, text, IsBefore, &ContractListRow::contract) -
                            m_rows.begin());
}

int ContractList::Find(std::string_view contract) const {
    if (const int exact = FindExact(contract); exact >= 0) return exact;
    const int place = FirstNotBefore(contract);
    return place < Count() && !IsBefore(contract, m_rows[place].contract) ? place : -1;
}

int ContractList::FindExact(std::string_view contract) const {
    const auto row = std::ranges::find(m_rows, contract, &ContractListRow::contract);
    return row == m_rows.end() ? -1 : static_cast<int>(row - m_rows.begin());
}

int ContractList::After(std::string_view text) const {
    if (m_rows.empty()) return -1;
    const auto row = std::ranges::upper_bound(m_rows, text, IsBefore, &ContractListRow::contract);
    return row == m_rows.end() ? 0 : static_cast<int>(row - m_rows.begin());
}

int ContractList::Before(std::string_view text) const {
    if (m_rows.empty()) return -1;
    const int place = FirstNotBefore(text);
    return place == 0 || place == Count() ? 0 : place - 1;
}
