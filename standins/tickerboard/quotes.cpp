#include "standins/tickerboard/quotes.h"

#include <algorithm>
#include <cmath>

#include "bus/cells/quote_cells.h"
#include "bus/contracts/combination_code.h"
#include "bus/contracts/quote_row.h"

namespace {

// One side of a book; without volume there is no price.
struct Offer {
    double price = kNoCombinationPrice;
    int volume = 0;
};

Offer Own(double price, int volume) {
    return volume > 0 && price < kNoCombinationPrice ? Offer{price, volume} : Offer{};
}

Offer Implied(Offer first, Offer second) {
    if (first.price <= 0 || second.price <= 0) return {};
    // Rounded, so that a spread of 50 is never 49.9999999.
    constexpr double kScale = 1e6;
    return Own(std::round((first.price - second.price) * kScale) / kScale, std::min(first.volume, second.volume));
}

Offer Better(Offer one, Offer other, auto isBetter) {
    if (one.volume == 0) return other;
    return other.volume > 0 && isBetter(other.price, one.price) ? other : one;
}

}  // namespace

ContractKey KeyOf(std::span<const char> exchange, std::span<const char> contract) {
    return {std::string(FieldText(exchange)), std::string(FieldText(contract))};
}

std::vector<ContractKey> LegsOf(const ContractKey& key) {
    if (!IsCombinationCode(key.contract)) return {};
    const CombineCodeParts parts = ParseCombineCode(key.contract);
    if (parts.leg2.empty()) return {};
    return {{key.exchange, parts.leg1}, {key.exchange, parts.leg2}};
}

std::optional<QuoteRecord> QuoteFromCells(std::span<const std::string_view> cells) {
    if (cells.size() < kLayout2QuoteCellCount) return std::nullopt;
    // The library has no frame memory, so its row lies on the stack.
    struct {
        RowBlock row{{.capacity = kLayout2QuoteCellCount}};
        RowBlock::Cell cells[kLayout2QuoteCellCount];
    } block;
    for (int index = 0; index < kLayout2QuoteCellCount; ++index) CopyText(block.cells[index], TrimText(cells[index]));
    const QuoteRecord quote = ParseQuoteRow(block.row, QuoteLayout::Layout2);
    return FieldText(quote.contract).empty() ? std::nullopt : std::optional(quote);
}

QuoteRecord UnquotedCombination(const ContractKey& key) {
    QuoteRecord quote;
    CopyText(quote.exchange, key.exchange);
    CopyText(quote.contract, key.contract);
    quote.lastPrice = quote.upperLimit = quote.lowerLimit = quote.bidPrice = quote.askPrice = kNoCombinationPrice;
    return quote;
}

void PriceCombination(QuoteRecord& combination, const QuoteRecord& first, const QuoteRecord& second) {
    const Offer bid =
        Better(Own(combination.bidPrice, combination.bidVolume),
               Implied({first.bidPrice, first.bidVolume}, {second.askPrice, second.askVolume}), std::greater());
    const Offer ask =
        Better(Own(combination.askPrice, combination.askVolume),
               Implied({first.askPrice, first.askVolume}, {second.bidPrice, second.bidVolume}), std::less());
    combination.combinationBidPrice = bid.price;
    combination.combinationBidVolume = bid.volume;
    combination.combinationAskPrice = ask.price;
    combination.combinationAskVolume = ask.volume;
}
