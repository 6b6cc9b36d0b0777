#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ContractListRow {
    std::string exchange;
    std::string contract;
    double priceTick = 0;
};

// The contracts that an order input offers, sorted by code without regard to case. A place of -1 means none.
class ContractList {
public:
    ContractList() = default;
    explicit ContractList(std::vector<ContractListRow> rows);

    const std::vector<ContractListRow>& Rows() const { return m_rows; }
    int Find(std::string_view contract) const;
    // Case counts here.
    int FindExact(std::string_view contract) const;
    // The neighbours of a text that need not be a contract. Beyond either end they give the first contract.
    int After(std::string_view text) const;
    int Before(std::string_view text) const;

private:
    int Count() const { return static_cast<int>(m_rows.size()); }
    int FirstNotBefore(std::string_view text) const;

    std::vector<ContractListRow> m_rows;
};
