/*
 * Looks up the facts of contracts, keeping them for later calls, and tests items against the four
 * filters of a summary.
 */
#include "services/tally/tally_rules.h"

#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"

const ContractFacts& ContractFactsCache::Of(std::string_view exchange, std::string_view contract) {
    const auto [entry, isNew] = m_facts.try_emplace({std::string(exchange), std::string(contract)});
    // Only a new key is looked up. Entries of a std::map stay where they are, so a returned
    // reference outlives later insertions.
    if (isNew) {
        entry->second = {GetContractVariety(contract).value_or(Variety()).code, GetPriceTick(contract),
                         GetContractCurrencyName(exchange, contract)};
    }
    return entry->second;
}

bool TallyFilter::Passes(const TallyItem& item) const {
    const auto admits = [](const std::string& wanted, const std::string& value) {
        return wanted == kAll || wanted == value;
    };
    return admits(variety, item.facts.variety) && admits(contract, item.contract) && admits(buySell, item.buySell) &&
           admits(openClose, item.openClose);
}
