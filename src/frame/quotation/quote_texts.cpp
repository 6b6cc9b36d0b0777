#include "frame/quotation/quote_texts.h"

#include <algorithm>

#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"

namespace {

constexpr int kMoneyDecimals = 2;

const IndexContractRecord* FindIndexContract(std::string_view contract) {
    const auto indexes = GetIndexContracts();
    const auto found =
        std::ranges::find(indexes, contract, [](const auto& index) { return FieldText(index.contract); });
    return found == indexes.end() ? nullptr : &*found;
}

std::string NumberText(double value, int decimals, bool known) {
    return known ? FormatFixed(value, decimals) : kNoValue;
}

std::string LotsText(int lots) {
    return lots != 0 ? std::to_string(lots) : kNoValue;
}

std::string PercentText(double last, double reference) {
    if (last == 0 || reference == 0) return kNoValue;
    return FormatFixed(IsZeroPrice(reference) ? 0 : (last - reference) * 100 / reference, 2) + "%";
}

COLORREF TrendColor(double price, double reference, const SystemConfigParam& colors) {
    if (price <= 0 || price == reference) return kUnchangedColor;
    return price > reference ? colors.winColor : colors.lossColor;
}

}  // namespace

ContractFacts FindContractFacts(std::string_view contract) {
    if (const IndexContractRecord* const index = FindIndexContract(contract)) {
        return {std::string(FieldText(index->name)), index->priceTick, true};
    }
    return {GetContractName(contract), GetPriceTick(contract)};
}

bool IsIndexContract(std::string_view contract) {
    return FindIndexContract(contract) != nullptr;
}

QuoteTexts UnquotedFuturesTexts(std::string_view contract) {
    QuoteTexts row(FuturesKey::Count);
    row[FuturesKey::Contract] = {std::string(contract), kContractColor};
    return row;
}

QuoteTexts FuturesTexts(const QuoteRecord& quote, const ContractFacts& facts, const SystemConfigParam& colors) {
    using namespace FuturesKey;
    const int decimals = TickDecimals(facts.priceTick);
    const double last = quote.lastPrice;
    const double reference = quote.previousSettlement;
    const auto price = [&](double value) { return NumberText(value, decimals, value != 0); };
    const auto colored = [&](double value, bool known) {
        return QuoteText{NumberText(value, decimals, known), TrendColor(value, reference, colors)};
    };
    const COLORREF trend = TrendColor(last, reference, colors);

    QuoteTexts row = UnquotedFuturesTexts(FieldText(quote.contract));
    row[Last] = colored(last, last > 0);
    row[Bid] = colored(quote.bidPrice, quote.bidVolume != 0 && quote.bidPrice != 0);
    row[Ask] = colored(quote.askPrice, quote.askVolume != 0 && quote.askPrice != 0);
    row[Change] = {NumberText(last - reference, decimals, facts.isIndex || (last != 0 && reference != 0)), trend};
    row[ChangePercent] = {PercentText(last, reference), trend};
    row[UpperLimit].text = price(quote.upperLimit);
    row[LowerLimit].text = price(quote.lowerLimit);
    row[BidVolume].text = LotsText(quote.bidVolume);
    row[AskVolume].text = LotsText(quote.askVolume);
    row[PreviousClose].text = price(quote.previousClose);
    row[Open].text = price(quote.openPrice);
    row[High].text = price(quote.highPrice);
    row[Low].text = price(quote.lowPrice);
    row[Volume].text = LotsText(quote.volume);
    row[OpenInterest].text = LotsText(quote.openInterest);
    row[Turnover].text = NumberText(quote.turnover, kMoneyDecimals, quote.turnover != 0);
    row[PreviousSettlement].text = price(reference);
    row[Settlement].text = price(quote.settlementPrice);
    row[Name] = {facts.name, kContractColor};
    return row;
}

QuoteTexts UnquotedCombinationTexts(std::string_view contract) {
    QuoteTexts row(CombinationKey::Count);
    if (contract.empty()) return row;
    const std::size_t blank = contract.find(' ');
    row[CombinationKey::SpreadType].text =
        blank == contract.npos ? kNoValue : SpreadTypeText(contract.substr(0, blank));
    row[CombinationKey::Contract] = {std::string(contract), kContractColor};
    return row;
}

// A spread may well be zero or negative.
QuoteTexts CombinationTexts(const QuoteRecord& quote, double priceTick) {
    using namespace CombinationKey;
    const int decimals = TickDecimals(priceTick);
    const auto price = [&](double value, bool offered = true) {
        return NumberText(value, decimals, offered && RoundToDecimals(value, decimals) < kNoCombinationPrice);
    };

    QuoteTexts row = UnquotedCombinationTexts(FieldText(quote.contract));
    row[Last].text = price(quote.lastPrice);
    row[Bid].text = price(quote.combinationBidPrice, quote.combinationBidVolume != 0);
    row[Ask].text = price(quote.combinationAskPrice, quote.combinationAskVolume != 0);
    row[UpperLimit].text = price(quote.upperLimit);
    row[LowerLimit].text = price(quote.lowerLimit);
    row[BidVolume].text = LotsText(quote.combinationBidVolume);
    row[AskVolume].text = LotsText(quote.combinationAskVolume);
    row[OwnBid].text = price(quote.bidPrice);
    row[OwnBidVolume].text = LotsText(quote.bidVolume);
    row[OwnAsk].text = price(quote.askPrice);
    row[OwnAskVolume].text = LotsText(quote.askVolume);
    return row;
}
