/*
 * Turns one row of quote cells into a QuoteRecord and, separately, finds the first cell that
 * should be a number and is not. ParseQuoteRow checks nothing itself, so a caller that wants to
 * turn away bad rows runs FaultOfQuoteRow first, with the same layout. The layout decides where
 * the depth levels lie and whether a flag cell announces them; the other cells are shared. Both
 * paths must cover the same cells, so a change to one usually needs the same change in the other.
 */
#include "bus/contracts/quote_row.h"

#include "bus/cells/quote_cells.h"
#include "bus/separated_text.h"
#include "bus/wire_line.h"

namespace {

// Each side lists its levels as pairs of volume and price.
void ParseDepth(const RowBlock& row, QuoteCell bids, QuoteCell asks, QuoteRecord& quote) {
    // Level 0 is not set here; the best bid and ask have cells of their own, which ParseQuoteRow
    // reads.
    for (int level = 1; level < kQuoteLevelCount; ++level) {
        // Level 1 has its volume at the side's first cell and its price in the next; level 3 has
        // them 4 and 5 cells on.
        const int bid = static_cast<int>(bids) + 2 * (level - 1);
        const int ask = static_cast<int>(asks) + 2 * (level - 1);
        quote.SetLevel(level, {.bidPrice = row.Double(bid + 1),
                               .bidVolume = row.Int(bid),
                               .askPrice = row.Double(ask + 1),
                               .askVolume = row.Int(ask)});
    }
}

// The cells that ParseQuoteRow reads as plain numbers. The bid and ask volumes are missing because
// they may hold a comma, which this check would reject. A number newly read there belongs here
// too, or a bad text in it goes unnoticed.
constexpr QuoteCell kNumberCells[] = {QuoteCell::PreviousClose, QuoteCell::Open,        QuoteCell::High,
                                      QuoteCell::Low,           QuoteCell::Last,        QuoteCell::Volume,
                                      QuoteCell::Turnover,      QuoteCell::BidPrice,    QuoteCell::AskPrice,
                                      QuoteCell::UpperLimit,    QuoteCell::LowerLimit,  QuoteCell::PreviousSettlement,
                                      QuoteCell::Settlement,    QuoteCell::OpenInterest};

// An empty cell is a value that was not given, not a fault.
bool IsNumberOrEmpty(std::string_view text) {
    return text.empty() || WholeDecimal(text).has_value();
}

// A volume, perhaps followed by a comma and the implied volume.
bool IsVolumeOrEmpty(std::string_view text) {
    const std::size_t comma = text.find(',');
    // "12,5" is checked as "12" and "5". Without a comma the first part is the whole text and
    // there is no second one to check.
    return IsNumberOrEmpty(text.substr(0, comma)) &&
           (comma == std::string_view::npos || IsNumberOrEmpty(text.substr(comma + 1)));
}

// Nothing means that the cell is good. Otherwise the text names the cell by its index and quotes
// what it holds.
std::optional<std::string> FaultOfCell(const RowBlock& row, int cell, bool volume) {
    const std::string_view text = row.Text(cell);
    if (volume ? IsVolumeOrEmpty(text) : IsNumberOrEmpty(text)) return std::nullopt;
    return Format("行情项%d“%s”不是数字", cell, QuotedField(text));
}

std::optional<std::string> FaultOfDepth(const RowBlock& row, QuoteCell bids, QuoteCell asks) {
    for (const QuoteCell side : {bids, asks}) {
        // Two cells for each level from 1 up, the same range that ParseDepth reads: with five
        // levels in all, that would be eight cells a side.
        for (int cell = static_cast<int>(side); cell < static_cast<int>(side) + 2 * (kQuoteLevelCount - 1); ++cell) {
            if (auto fault = FaultOfCell(row, cell, false)) return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FaultOfQuoteRow(const RowBlock& row, QuoteLayout layout) {
    for (const QuoteCell cell : kNumberCells) {
        if (auto fault = FaultOfCell(row, static_cast<int>(cell), false)) return fault;
    }
    for (const QuoteCell cell : {QuoteCell::BidVolume, QuoteCell::AskVolume}) {
        if (auto fault = FaultOfCell(row, static_cast<int>(cell), true)) return fault;
    }
    if (layout == QuoteLayout::Layout2) return FaultOfDepth(row, QuoteCell::Layout2Bids, QuoteCell::Layout2Asks);
    if (layout == QuoteLayout::Layout1) {
        // The flag itself must be a number before its value can decide anything. When it is 0 the
        // depth cells are left unchecked, as ParseQuoteRow does not read them then.
        if (auto fault = FaultOfCell(row, static_cast<int>(QuoteCell::Layout1HasDepth), false)) return fault;
        if (row.Int(QuoteCell::Layout1HasDepth) != 0) {
            return FaultOfDepth(row, QuoteCell::Layout1Bids, QuoteCell::Layout1Asks);
        }
    }
    return std::nullopt;
}

// A row without depth leaves the levels as a new QuoteRecord has them.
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
    // The implied volume follows the first comma: "12,5" gives 5 here.
    quote.combinationBidVolume = ToInt(GetTextAfterNthChar(row[QuoteCell::BidVolume], ',', 1));
    quote.combinationAskVolume = ToInt(GetTextAfterNthChar(row[QuoteCell::AskVolume], ',', 1));

    // The same conditions as in FaultOfQuoteRow; if they drift apart, depth cells are read that
    // were not checked.
    if (layout == QuoteLayout::Layout2) {
        ParseDepth(row, QuoteCell::Layout2Bids, QuoteCell::Layout2Asks, quote);
    } else if (layout == QuoteLayout::Layout1 && row.Int(QuoteCell::Layout1HasDepth) != 0) {
        ParseDepth(row, QuoteCell::Layout1Bids, QuoteCell::Layout1Asks, quote);
    }
    return quote;
}
