#include "standins/tickerboard/quote_cache.h"

void QuoteCache::Clear() {
    const std::lock_guard lock(m_lock);
    m_quotes.clear();
    m_combinationsOfLeg.clear();
    m_dueOrder.clear();
    m_due.clear();
}

void QuoteCache::Put(const QuoteRecord& quote) {
    const ContractKey key = KeyOf(quote.exchange, quote.contract);
    const std::lock_guard lock(m_lock);
    m_quotes.insert_or_assign(key, quote);
    FollowLegs(key);
    MarkDue(key);
    if (const auto found = m_combinationsOfLeg.find(key); found != m_combinationsOfLeg.end()) {
        for (const ContractKey& combination : found->second) MarkDue(combination);
    }
}

std::optional<QuoteRecord> QuoteCache::Stored(const ContractKey& key) const {
    const auto found = m_quotes.find(key);
    return found == m_quotes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<QuoteRecord> QuoteCache::Get(const ContractKey& key) const {
    const std::lock_guard lock(m_lock);
    const std::optional<QuoteRecord> own = Stored(key);
    const std::vector<ContractKey> legs = LegsOf(key);
    if (legs.empty()) return own;

    const std::optional<QuoteRecord> first = Stored(legs[0]);
    const std::optional<QuoteRecord> second = Stored(legs[1]);
    if (!own && !(first && second)) return std::nullopt;
    QuoteRecord combination = own.value_or(UnquotedCombination(key));
    PriceCombination(combination, first.value_or(QuoteRecord()), second.value_or(QuoteRecord()));
    return combination;
}

void QuoteCache::FollowLegs(const ContractKey& key) {
    const std::lock_guard lock(m_lock);
    for (const ContractKey& leg : LegsOf(key)) m_combinationsOfLeg[leg].insert(key);
}

void QuoteCache::MarkDue(const ContractKey& key) {
    const std::lock_guard lock(m_lock);
    if (m_due.insert(key).second) m_dueOrder.push_back(key);
}

std::size_t QuoteCache::DueCount() const {
    const std::lock_guard lock(m_lock);
    return m_dueOrder.size();
}

std::optional<ContractKey> QuoteCache::TakeDue() {
    const std::lock_guard lock(m_lock);
    if (m_dueOrder.empty()) return std::nullopt;
    ContractKey key = std::move(m_dueOrder.front());
    m_dueOrder.pop_front();
    m_due.erase(key);
    return key;
}
