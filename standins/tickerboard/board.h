#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "standins/tickerboard/group_list.h"
#include "standins/tickerboard/quote_cache.h"

// The callbacks that this library has a use for.
struct Terminal {
    int connection = 0;
    TkbQuoteCallback* onQuote = nullptr;
    TkbSubscribeCallback* subscribe = nullptr;
    TkbQueryCallback* queryQuote = nullptr;
    TkbGroupEventCallback* onGroupEvent = nullptr;
    TkbContractCallback* onCurrentContract = nullptr;
};

// The library's state. Changes only note what the terminal must hear; Dispatch tells it. A callback may change
// anything, or dispatch again from a message box.
class Board {
public:
    void Start(const Terminal& terminal);
    void Dispatch();

    QuoteCache& Quotes() { return m_quotes; }

    // Throws a Refusal for an unknown type.
    GroupList& Groups(GroupType type);
    GroupType SelectedType() const { return m_state.selectedType; }
    void Announce(GroupEvent event, GroupType type);
    void ScrollTo(int position);

    const ContractKey& Current() const { return m_state.current; }
    void SetCurrent(const ContractKey& key);

    void Register(QuotationKind kind, const ContractKey& key, bool last);
    void Unregister(QuotationKind kind, const ContractKey& key) { m_state.registered.erase({kind, key}); }
    void SubscribeAgain();
    void OnSubscriptionReply(int requestNumber, bool accepted);

private:
    std::set<ContractKey> WantedContracts();
    void SubscribeToWanted();
    void Subscribe(std::span<const ContractKey> contracts);
    std::optional<QuoteRecord> Query(const ContractKey& key) const;
    void DeliverQuote(const ContractKey& key);

    Terminal m_terminal;
    QuoteCache m_quotes;
    std::array<GroupList, 2> m_groups;
    struct State {
        GroupType selectedType = GroupType::Futures;
        std::deque<std::pair<GroupEvent, GroupType>> events;
        ContractKey current;
        bool currentChanged = false;
        std::set<std::pair<QuotationKind, ContractKey>> registered;
        std::set<ContractKey> subscribed;  // or asked for
        std::map<int, std::vector<ContractKey>> openRequests;
        bool wantsChanged = false;
        bool newConnection = false;
    } m_state;
};
