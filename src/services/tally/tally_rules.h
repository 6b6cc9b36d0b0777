// What the summaries of deals and of orders have in common, apart from their windows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kAll = "全部";

// What the summaries need to know of a contract. An unknown one has no variety.
struct ContractFacts {
    std::string variety;
    double tick = 1;
    std::string currencyName;
};

// Asks the global data once for each contract.
class ContractFactsCache {
public:
    const ContractFacts& Of(std::string_view exchange, std::string_view contract);

private:
    std::map<std::pair<std::string, std::string>, ContractFacts> m_facts;
};

// What both summaries filter and group by. Direction and offset are the server's words.
struct TallyItem {
    std::string contract;
    ContractFacts facts;
    std::string buySell;
    std::string openClose;
};

struct TallyFilter {
    std::string variety{kAll};
    std::string contract{kAll};
    std::string buySell{kAll};
    std::string openClose{kAll};

    bool Passes(const TallyItem& item) const;
};

// One record for each key, in the order of their first appearance: the first, with `merge(first, later)` applied.
template <class Record>
std::vector<Record> MergeByKey(const std::vector<Record>& records, auto keyOf, auto merge) {
    std::vector<Record> merged;
    std::map<decltype(keyOf(records.front())), std::size_t> places;
    for (const Record& record : records) {
        const auto [place, isNew] = places.emplace(keyOf(record), merged.size());
        isNew ? merged.push_back(record) : merge(merged[place->second], record);
    }
    return merged;
}
