#include "bus/quotation/quotes.h"

#include "bus/fields/field_pack.h"
#include "bus/tables/global_table_set.h"
#include "bus/text.h"

namespace {

constexpr bool kLast = true;

// Calls a library function with the exchange, the contract and any further arguments.
bool Ask(auto function, std::string_view exchange, std::string_view contract, auto... more) {
    return GetGlobalTableSet() && function(std::string(exchange).c_str(), std::string(contract).c_str(), more...);
}

bool AskForEach(auto function, const FieldPack& contracts) {
    bool succeeded = GetGlobalTableSet() != nullptr;
    for (int position = 0; position < contracts.GetCount(); ++position) {
        const auto entry = contracts.Get<GroupContract>(position);
        const bool last = position == contracts.GetCount() - 1;
        succeeded &= Ask(function, FieldText(entry.exchange), FieldText(entry.contract), last);
    }
    return succeeded;
}

auto Unregister(QuotationKind kind) {
    return [kind](const char* exchange, const char* contract, bool last) {
        return Tkb_UnRegistQuotation(kind, exchange, contract, last);
    };
}

}  // namespace

CurrentContract GetCurrentContract() {
    char exchange[kCurrentExchangeSize] = {};
    char contract[kCurrentContractSize] = {};
    if (GetGlobalTableSet()) Tkb_GetCurrentContract(exchange, contract);
    return {std::string(FieldText(exchange)), std::string(FieldText(contract))};
}

bool SetCurrentContract(bool isCombination, std::string_view exchange, std::string_view contract) {
    ContractGroupSet* set = GetTableSetGroups();
    return set && set->SetCurrentContract(isCombination, exchange, contract);
}

bool PutQuotation(const QuoteRecord& quote) {
    return GetGlobalTableSet() && Tkb_PutQuotation(&quote);
}

std::optional<QuoteRecord> GetQuotation(std::string_view exchange, std::string_view contract) {
    QuoteRecord quote;
    return Ask(Tkb_GetQuotation, exchange, contract, &quote) ? std::optional(quote) : std::nullopt;
}

CombinationDescriptor DescribeCombination(std::string_view exchange, std::string_view kind, std::string_view contract,
                                          std::string_view leg1, std::string_view leg2) {
    CombinationDescriptor descriptor{.legCount = 2};
    CopyText(descriptor.kind, kind);
    CopyText(descriptor.exchange, exchange);
    CopyText(descriptor.contract, contract);
    CopyText(descriptor.legs[0], leg1);
    CopyText(descriptor.legs[1], leg2);
    return descriptor;
}

bool CalcQuotation(const CombinationDescriptor& descriptor, QuoteRecord& combination, const QuoteRecord& leg1,
                   const QuoteRecord& leg2) {
    const QuoteRecord legs[] = {leg1, leg2};
    return Tkb_CalcQuotation(&descriptor, &combination, legs);
}

bool RegistDepthQuotation(std::string_view exchange, std::string_view contract) {
    return Ask(Tkb_RegistDepthQuotation, exchange, contract);
}

bool RegistFacilityQuotation(std::string_view exchange, std::string_view contract) {
    return Ask(Tkb_RegistFacilityQuotation, exchange, contract, kLast);
}

bool UnRegistQuotation(QuotationKind kind, std::string_view exchange, std::string_view contract) {
    return Ask(Unregister(kind), exchange, contract, kLast);
}

bool RegistFacilityQuotations(const FieldPack& contracts) {
    return AskForEach(Tkb_RegistFacilityQuotation, contracts);
}

bool UnRegistQuotations(const FieldPack& contracts) {
    return AskForEach(Unregister(QuotationKind::Facility), contracts);
}

bool ReRegistQuotation() {
    return GetGlobalTableSet() && Tkb_ReRegistQuotation();
}
