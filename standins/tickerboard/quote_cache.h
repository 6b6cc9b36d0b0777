#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "standins/tickerboard/quotes.h"

// The latest quote of each contract, and the contracts whose quote is still to be delivered. Any thread may use it.
class QuoteCache {
public:
    void Clear();

    void Put(const QuoteRecord& quote);
    // A combination is priced from the latest quotes of its legs.
    std::optional<QuoteRecord> Get(const ContractKey& key) const;

    // From now on a quote of one of the combination's legs is also news of the combination.
    void FollowLegs(const ContractKey& key);

    // A contract waits at most once, however often it is marked.
    void MarkDue(const ContractKey& key);
    std::size_t DueCount() const;
    std::optional<ContractKey> TakeDue();

private:
    std::optional<QuoteRecord> Stored(const ContractKey& key) const;

    mutable std::recursive_mutex m_lock;
    std::map<ContractKey, QuoteRecord> m_quotes;
    std::map<ContractKey, std::set<ContractKey>> m_combinationsOfLeg;
    std::deque<ContractKey> m_dueOrder;
    std::set<ContractKey> m_due;
};
