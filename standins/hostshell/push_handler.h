#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bus/bus_call.h"
#include "bus/request_record.h"
#include "standins/hostshell/pushed_table.h"

// Applies the gateway's pushes (docs/practice-gateway.md), other than quotes, on the host's thread.
class PushHandler {
public:
    static constexpr char kWatchCommand[] = "_WatchTable";

    PushHandler();

    // Once, when the global data is loaded. The changes then come to the host as kWatchCommand.
    void WatchTables();
    void OnTableChange(const BusCall& call);

    void Apply(std::string_view line);
    // After anything that may have written a reply into the tables.
    void RepairTables();
    void RepairAfter(const RequestRecord& reply);
    // The deal is in the positions already, so a push of it must not be added to them.
    void NoteDeal(const RowBlock& deal) { m_countedDeals.insert(KeyOfDeal(deal)); }
    // A list of the positions that is on its way may be older than a deal pushed meanwhile, which the account window
    // patches in at once and the list would then undo: such deals are told again once the list is in.
    void WatchDealsDuringPositions() { m_watchingDeals = true; }
    void RetellWatchedDeals();
    void StopWatchingDeals();
    // Does nothing unless the date is later than the login's.
    void StartTradingDay(std::string_view date);
    // Whether a day has started since this was last asked.
    bool TakeNewDay() { return std::exchange(m_newDay, false); }
    // What to tell the trader once the lists are queried again, when a push could not be read since this was last
    // asked.
    std::optional<std::string> TakeUnreadable() { return std::exchange(m_unreadable, std::nullopt); }
    // For when pushes may have been missed, and the queries are to be believed.
    void ForgetPushes();
    void ForgetDay();

private:
    enum Table { Orders, Deals, Conditions, ProfitLossOrders, TableCount };

    static std::string KeyOfDeal(const RowBlock& deal);
    void ApplyOrder(std::string_view line);
    void ApplyDeal(std::string_view line);
    static void TellDeal(const RowBlock& deal);
    void ApplyCombination(std::string_view kind, std::string_view line);
    void RepairCombinations();
    void ApplyMarketState(const std::string& seat, const std::string& state);
    void ApplyDay(const std::string& date);
    void Refuse(std::string_view line, std::string_view reason);

    std::array<PushedTable, TableCount> m_tables;
    std::map<std::string, std::string> m_combinationPushes;  // the latest line of each order
    std::set<std::string> m_countedDeals;
    std::map<std::string, std::string> m_marketStates;  // by seat, as last pushed
    bool m_newDay = false;
    std::optional<std::string> m_unreadable;
    bool m_watchingDeals = false;
    std::vector<RowChain> m_watchedDeals;
};
