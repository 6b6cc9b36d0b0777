#include "bus/quotation/quotation_callbacks.h"

#include "bus/contracts/prices.h"
#include "bus/tables/combinations.h"
#include "bus/tables/table_access.h"
#include "bus/text.h"

namespace {

constexpr int kQuotationConnection = 1;

QuotationStrategy ForLibrary(const CombineStrategyRecord& record) {
    QuotationStrategy strategy{.legCount = record.legCount};
    CopyText(strategy.exchange, FieldText(record.exchange));
    CopyText(strategy.kind, FieldText(record.kind));
    CopyText(strategy.combineType, FieldText(record.combineType));
    CopyText(strategy.buySell, FieldText(record.buySell));
    CopyText(strategy.openClose, FieldText(record.openClose));
    for (int index = 0; index < kMaxCombinationLegs; ++index) {
        const StrategyLeg& from = record.legs[index];
        QuotationStrategyLeg& leg = strategy.Leg(index);
        leg = {.ratio = from.ratio,
               .brokerValues = {from.brokerValue, from.moreBrokerValues[0], from.moreBrokerValues[1]}};
        CopyText(leg.buySell, FieldText(from.buySell));
        CopyText(leg.openClose, FieldText(from.openClose));
    }
    return strategy;
}

void WithGroups(auto work) {
    RunCallback([&] {
        if (ContractGroupSet* set = GetTableSetGroups()) work(*set);
    });
}

}  // namespace

bool InitializeQuotationLibrary(TkbSubscribeCallback* subscribe, TkbQueryCallback* queryQuote) {
    return Tkb_Initialize(kQuotationConnection, OnQuotationUpdateForward, subscribe, queryQuote, PriceTickCallback,
                          IndexContractTickCallback, CombineStrategyCallback, OnQuotationNotify,
                          OnQuotationContractNotify);
}

void WINAPI OnQuotationUpdateForward(const QuoteRecord* quote) {
    WithGroups([&](ContractGroupSet& set) { set.OnQuotationUpdate(*quote); });
}

double WINAPI PriceTickCallback(const char* contract) {
    return RunCallback([&] { return GetPriceTick(contract); });
}

bool WINAPI IndexContractTickCallback(const char* exchange, const char* contract, double* tick) {
    return RunCallback([&] {
        const auto* index = FindIn(&GlobalTableSet::indexContracts, [&](const IndexContractRecord& record) {
            return FieldText(record.exchange) == exchange && FieldText(record.contract) == contract;
        });
        if (index) *tick = index->priceTick;
        return index != nullptr;
    });
}

bool WINAPI CombineStrategyCallback(const char* exchange, const char* kind, const char* combineType,
                                    const char* buySell, const char* openClose, QuotationStrategy* strategy) {
    return RunCallback([&] {
        const CombineStrategyRecord* record = FindCombineStrategy(exchange, kind, combineType, buySell, openClose);
        if (record) *strategy = ForLibrary(*record);
        return record != nullptr;
    });
}

void WINAPI OnQuotationNotify(GroupEvent event, GroupType type, const GroupSetRecord* groups) {
    WithGroups([&](ContractGroupSet& set) { set.NotifyQuotationEvent(event, type, groups); });
}

void WINAPI OnQuotationContractNotify(const char* exchange, const char* contract) {
    WithGroups([&](ContractGroupSet& set) { set.NotifyContractQuotation(exchange, contract); });
}
