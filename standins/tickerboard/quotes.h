// Contracts and their quotes, as values.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/records/quote_record.h"

struct ContractKey {
    std::string exchange;
    std::string contract;

    auto operator<=>(const ContractKey&) const = default;
};

ContractKey KeyOf(std::span<const char> exchange, std::span<const char> contract);

// The two legs of a combination; none for any other contract.
std::vector<ContractKey> LegsOf(const ContractKey& key);

// From the cells of a quote push or of the reply to a quote query; nothing when they are too few or name no contract.
std::optional<QuoteRecord> QuoteFromCells(std::span<const std::string_view> cells);

// A combination's quote while the exchange has sent none: no price anywhere.
QuoteRecord UnquotedCombination(const ContractKey& key);

// Buying a combination buys its first leg and sells its second. Each side gets the better of the combination's own
// price and the one that the legs imply.
void PriceCombination(QuoteRecord& combination, const QuoteRecord& first, const QuoteRecord& second);
