#include "bus/contracts/quote_row.h"

#include "bus/cells/quote_cells.h"
#include "bus/separated_text.h"

namespace {

// Each side lists its levels as pairs of volume and price.
void ParseDepth(const RowBlock& row, QuoteCell bids, QuoteCell asks, QuoteRecord& quote) {
    for (int level = 1; level < kQuoteLevelCount; ++level) {
        const int bid = static_cast<int>(bids) + 2 * (level - 1);
        const int ask = static_cast<int>(asks) + 2 * (level - 1);
        quote.SetLevel(level, {.bidPrice = row.Double(bid + 1),
                               .bidVolume = row.Int(bid),
                               .askPrice = row.Double(ask + 1),
                               .askVolume = row.Int(ask)});
    }
}

}  // namespace

QuoteRecord ParseQuoteRow(const RowBlock& row, QuoteLayout layout) {
    QuoteRecord quote;
    CopyText(quote.exchange, row[QuoteCell::Exchange]);
    CopyText(quote.contract, row[QuoteCell::Contract]);
    CopyText(quote.name, row[QuoteCell::Name]);
    quote.lastPrice = row.Double(QuoteCell::Last);
    quote.turnover = row.Double(QuoteCell::Turnover);
    quote.volume = row.Int(QuoteCell::Volume);
    quote.openInterest = row.Int(QuoteCell::OpenInterest);
    quote.previousClose = row.Double(QuoteCell::PreviousClose);
    quote.openPrice = row.Double(QuoteCell::Open);
    quote.highPrice = row.Double(QuoteCell::High);
    quote.lowPrice = row.Double(QuoteCell::Low);
    quote.lowerLimit = row.Double(QuoteCell::LowerLimit);
    quote.upperLimit = row.Double(QuoteCell::UpperLimit);
    quote.previousSettlement = row.Double(QuoteCell::PreviousSettlement);
    quote.settlementPrice = row.Double(QuoteCell::Settlement);
    quote.bidPrice = row.Double(QuoteCell::BidPrice);
    quote.bidVolume = row.Int(QuoteCell::BidVolume);
    quote.askPrice = row.Double(QuoteCell::AskPrice);
    quote.askVolume = row.Int(QuoteCell::AskVolume);
    quote.combinationBidVolume = ToInt(GetTextAfterNthChar(row[QuoteCell::BidVolume], ',', 1));
    quote.combinationAskVolume = ToInt(GetTextAfterNthChar(row[QuoteCell::AskVolume], ',', 1));

    if (layout == QuoteLayout::Layout2) {
        ParseDepth(row, QuoteCell::Layout2Bids, QuoteCell::Layout2Asks, quote);
    } else if (layout == QuoteLayout::Layout1 && row.Int(QuoteCell::Layout1HasDepth) != 0) {
        ParseDepth(row, QuoteCell::Layout1Bids, QuoteCell::Layout1Asks, quote);
    }
    return quote;
}
