#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bus/quotation/quotation_listener.h"
#include "bus/tables/record_table.h"

class ListenerList {
public:
    bool Add(QuotationListener* listener) { return m_listeners.Add(listener); }
    void Remove(QuotationListener* listener) {
        if (QuotationListener** entry = Find(listener)) m_listeners.Remove(entry);
    }

    // A listener may close a window while it is being told, so one that has left by its turn is not called.
    void Tell(auto tell) const {
        const std::span<QuotationListener*> listeners = m_listeners.Records();
        for (QuotationListener* listener : std::vector(listeners.begin(), listeners.end())) {
            if (listener && Find(listener)) tell(*listener);
        }
    }

private:
    QuotationListener** Find(const QuotationListener* listener) const {
        return m_listeners.Find([&](const QuotationListener* entry) { return entry == listener; });
    }

    RecordTable<QuotationListener*> m_listeners;
};

class QuotationSink {
public:
    virtual void OnQuotationUpdate(const QuoteRecord&) {}

protected:
    ~QuotationSink() = default;
};

// Passes each quote on to those who watch its contract.
class ContractWatchSet : public QuotationSink {
public:
    // How many contracts of the selected group, from its first shown one, count as visible.
    static constexpr int kVisibleContracts = 10;

    void OnQuotationUpdate(const QuoteRecord& quote) override;

    ListenerList currentContractListeners;
    ListenerList selectedGroupListeners;

protected:
    ~ContractWatchSet() = default;
};

// The table set's front to the quotation library. Modules use it through the other headers of this folder. Its
// virtual operations run the code of the module that made it, whichever module calls them: the class is not final, so
// that no call is bound to the caller's own copy.
class ContractGroupSet : public ContractWatchSet {
public:
    virtual bool SetCurrentContract(bool isCombination, std::string_view exchange, std::string_view contract);
    // Whether the library's report of a new current contract is the trader's pick in a quotation window, and not the
    // echo of a contract that one of the terminal's own windows made current. Each report settles the last change.
    virtual bool IsTradersPick(std::string_view exchange, std::string_view contract);

    void NotifyQuotationEvent(GroupEvent event, GroupType type, const GroupSetRecord* groups) const;
    void NotifyContractQuotation(std::string_view exchange, std::string_view contract);

    bool LoadOptionalContracts(const std::string& folder, std::string& error);
    bool SaveOptionalContracts() const;
    void RestoreSelectedGroups();

private:
    bool m_restored = false;
    GroupType m_savedType = GroupType::Futures;
    std::array<std::int32_t, 2> m_savedIndexes{};  // by group type, into the library's groups; -1 for none
    char m_path[MAX_PATH] = {};

public:
    ListenerList quotationEventListeners;
    ListenerList contractQuotationListeners;
};
