// The quotation library's current contract, its cache of quotes, and the contracts that it subscribes to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/quote_record.h"
#include "outside/tickerboard.h"

struct CurrentContract {
    std::string exchange;
    std::string contract;
};

// Both are empty when there is none.
CurrentContract GetCurrentContract();
// The listeners hear of the contract, and get its quote, in the library's next dispatch.
bool SetCurrentContract(bool isCombination, std::string_view exchange, std::string_view contract);

bool PutQuotation(const QuoteRecord& quote);
// From the cache only: it sends no request.
std::optional<QuoteRecord> GetQuotation(std::string_view exchange, std::string_view contract);

CombinationDescriptor DescribeCombination(std::string_view exchange, std::string_view kind, std::string_view contract,
                                          std::string_view leg1, std::string_view leg2);
// Fills the combination's bid and ask from its legs; false when a leg has no quote. A side that nobody quotes gets
// kNoCombinationPrice, which must not become an order's price.
bool CalcQuotation(const CombinationDescriptor& descriptor, QuoteRecord& combination, const QuoteRecord& leg1,
                   const QuoteRecord& leg2);

bool RegistDepthQuotation(std::string_view exchange, std::string_view contract);
bool RegistFacilityQuotation(std::string_view exchange, std::string_view contract);
bool UnRegistQuotation(QuotationKind kind, std::string_view exchange, std::string_view contract);
// The pack's values are GroupContracts.
bool RegistFacilityQuotations(const FieldPack& contracts);
bool UnRegistQuotations(const FieldPack& contracts);

// For a quotation connection that has just come up.
bool ReRegistQuotation();
