/*
 * Works out the texts and colours of the board's cells from one quote, and the order that a click
 * on a cell proposes. The constructor copies the quote and, for a combination, first marks the
 * missing prices, so that IsPrice can answer for both kinds afterwards. Levels lays out the depth
 * once for Cells and ProposalAt alike, which keeps a click in line with the price shown in that
 * row.
 */
#include "stopguard/quote_board/board_rules.h"

#include <cmath>

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"

QuoteDisplayRecord::QuoteDisplayRecord(const QuoteRecord& quote, bool isCombination)
    : m_quote(quote), m_isCombination(isCombination) {
    if (!isCombination) return;
    // A price of 0 counts as missing only if its volume is 0 too. A spread of 0 with 3 lots stays
    // 0, while 0 with 0 lots becomes kNoCombinationPrice.
    const auto priceOf = [](double price, int volume) {
        return volume == 0 && IsZeroPrice(price) ? kNoCombinationPrice : price;
    };
    // Set before the loop, so that the worked-out best prices are tested for missing ones like the
    // deeper levels.
    m_quote.SetLevel(0, {quote.combinationBidPrice, quote.combinationBidVolume, quote.combinationAskPrice,
                         quote.combinationAskVolume});
    for (int index = 0; index < kQuoteLevelCount; ++index) {
        const auto [bid, bidVolume, ask, askVolume] = m_quote.Level(index);
        m_quote.SetLevel(index, {priceOf(bid, bidVolume), bidVolume, priceOf(ask, askVolume), askVolume});
    }
    m_quote.lastPrice = priceOf(quote.lastPrice, quote.volume);
}

bool QuoteDisplayRecord::IsPrice(double price) const {
    return m_isCombination ? price < kNoCombinationPrice : RoundPrice(price) > 0;
}

// Asks are placed upwards from the last price: index 0 at Last - 1, index 1 at Last - 2. An order
// that takes an ask is a buy, one that takes a bid a sale.
std::vector<QuoteDisplayRecord::Level> QuoteDisplayRecord::Levels() const {
    std::vector<Level> levels;
    long long asks = 0, bids = 0;
    for (int index = 0; index < kQuoteLevelCount; ++index) {
        const QuoteLevel level = m_quote.Level(index);
        asks += level.askVolume;
        bids += level.bidVolume;
        // A deeper total that still equals the quote's askVolume is not shown. With askVolume 5
        // and levels of 5, 0 and 3 lots the totals are 5, 5 and 8, and the second is left out.
        levels.push_back({BoardRow::Last - 1 - index, BuySell::kBuy, level.askPrice, level.askVolume, asks,
                          index == 0 || asks != m_quote.askVolume});
        levels.push_back({BoardRow::FirstBid + index, BuySell::kSell, level.bidPrice, level.bidVolume, bids,
                          index == 0 || bids != m_quote.bidVolume});
    }
    return levels;
}

// Red or green tells the side of the previous settlement a price is on. For a missing price the
// result does not matter, since Cells shows an empty text in the neutral colour.
COLORREF QuoteDisplayRecord::ColorOf(double price) const {
    const double change = price - m_quote.previousSettlement;
    if (m_isCombination || IsZeroPrice(change)) return kBoardNeutralColor;
    return change > 0 ? kBoardUpColor : kBoardDownColor;
}

// Empty when there is none.
std::string QuoteDisplayRecord::ChangeText(int decimals) const {
    // Also keeps the division below from a previous settlement of 0. A last price of 4100 against
    // 4000 gives "↑100(2.50%)" with no decimals.
    if (!IsPrice(m_quote.lastPrice) || !IsPrice(m_quote.previousSettlement)) return "";
    const double change = m_quote.lastPrice - m_quote.previousSettlement;
    const char* const arrow = IsZeroPrice(change) ? "" : change > 0 ? "↑" : "↓";
    return Format("%s%.*f(%.2f%%)", arrow, decimals, std::abs(change),
                  std::abs(change) * 100 / m_quote.previousSettlement);
}

std::vector<BoardCell> QuoteDisplayRecord::Cells(int decimals) const {
    using enum BoardColumn;
    std::vector<BoardCell> cells;
    // The one place where an empty text becomes a dash, so the helpers below return "" for
    // whatever is missing.
    const auto add = [&](int row, BoardColumn column, const std::string& text, COLORREF color) {
        cells.push_back(
            {BoardCellId(row, column), text.empty() ? "-" : text, text.empty() ? kBoardNeutralColor : color});
    };
    const auto priceText = [&](double price) { return IsPrice(price) ? FormatFixed(price, decimals) : ""; };
    const auto addPrice = [&](int row, BoardColumn column, double price) {
        add(row, column, priceText(price), ColorOf(price));
    };
    const auto lotsText = [](long long lots) { return lots == 0 ? "" : std::to_string(lots); };

    for (const Level& level : Levels()) {
        addPrice(level.row, Price, level.price);
        add(level.row, Volume, lotsText(level.volume), ColorOf(level.price));
        add(level.row, Total, level.showsTotal ? lotsText(level.total) : "", ColorOf(level.price));
    }
    addPrice(BoardRow::Last, Price, m_quote.lastPrice);
    if (!m_isCombination) add(BoardRow::Last, Volume, ChangeText(decimals), ColorOf(m_quote.lastPrice));

    // Each ++row below starts the next day row, so the order of these statements is the layout. It
    // must match the captions of the label panel.
    int row = BoardRow::FirstDay;
    addPrice(row, Price, m_quote.upperLimit);
    // Written without lotsText, so 0 appears as "0" here and not as a dash.
    add(row, Total, std::to_string(m_quote.volume), kBoardHeaderColor);
    addPrice(++row, Price, m_quote.lowerLimit);
    add(row, Total, std::to_string(m_quote.openInterest), kBoardHeaderColor);
    // Takes a fixed colour because this is the price that ColorOf compares with.
    add(++row, Price, priceText(m_quote.previousSettlement), kBoardHeaderColor);
    addPrice(row, Total, m_quote.highPrice);
    addPrice(++row, Price, m_quote.settlementPrice);
    addPrice(row, Total, m_quote.lowPrice);
    addPrice(++row, Price, m_quote.previousClose);
    addPrice(row, Total, m_quote.openPrice);
    return cells;
}

// The last price proposes a buy. A total also proposes its quantity: with asks of 5 and 3 lots, a
// click on the second total proposes to buy 8 at the second ask price.
std::optional<BoardProposal> QuoteDisplayRecord::ProposalAt(int cellId) const {
    using enum BoardColumn;
    std::optional<BoardProposal> proposal;
    if (cellId == BoardCellId(BoardRow::Last, Price)) proposal = {BuySell::kBuy, m_quote.lastPrice};
    for (const Level& level : Levels()) {
        if (cellId == BoardCellId(level.row, Price)) proposal = {level.takenBy, level.price};
        if (cellId == BoardCellId(level.row, Total))
            proposal = {level.takenBy, level.price, std::to_string(level.total)};
    }
    // Drops a proposal at a missing price, so an empty level cannot lead to an order.
    return proposal && IsPrice(proposal->price) ? proposal : std::nullopt;
}
