#pragma once

// What the quotation board of the exchange windows shows, and which order a click on it proposes.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/records/quote_record.h"

// The rows, from the top. The asks run from the deepest to the best, the bids the other way.
namespace BoardRow {
enum : int { Header, FirstAsk, Last = FirstAsk + kQuoteLevelCount, FirstBid, FirstDay = FirstBid + kQuoteLevelCount };
}
inline constexpr int kBoardDayRowCount = 5;

// The last price has its change in place of a volume. A day row has a second caption and value in the last two.
enum class BoardColumn { Caption, Price, Volume, Total };

constexpr int BoardCellId(int row, BoardColumn column) {
    return 16 * row + static_cast<int>(column);
}

// Dark enough, like the captions' brown, for small text on the board's light background.
inline constexpr COLORREF kBoardHeaderColor = RGB(200, 50, 100);
inline constexpr COLORREF kBoardUpColor = RGB(224, 0, 0);
inline constexpr COLORREF kBoardDownColor = RGB(0, 128, 64);
inline constexpr COLORREF kBoardNeutralColor = RGB(32, 32, 32);

struct BoardCell {
    int id;
    std::string text;
    COLORREF color;
};

struct BoardProposal {
    std::string_view buySell;
    double price;
    std::string quantity;  // empty after a click on a price
};

// A quote as the board shows it. A combination has its worked-out prices as the best bid and ask, and
// kNoCombinationPrice wherever it has none, because 0 is a spread like any other.
class QuoteDisplayRecord {
public:
    QuoteDisplayRecord(const QuoteRecord& quote, bool isCombination);

    const QuoteRecord& Quote() const { return m_quote; }
    bool IsPrice(double price) const;
    // All cells but the captions and the header.
    std::vector<BoardCell> Cells(int decimals) const;
    // Nothing for a cell that takes no click, and for one without a price.
    std::optional<BoardProposal> ProposalAt(int cellId) const;

private:
    struct Level {
        int row;
        std::string_view takenBy;  // the side of an order that trades with it
        double price;
        long long volume;
        long long total;  // from the best price to this one
        bool showsTotal;
    };

    std::vector<Level> Levels() const;
    COLORREF ColorOf(double price) const;
    std::string ChangeText(int decimals) const;

    QuoteRecord m_quote;
    bool m_isCombination;
};
