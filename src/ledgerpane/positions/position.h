#pragma once
// One side of one contract, and the arithmetic on it.

#include <optional>

#include "bus/cell_block.h"
#include "bus/codes/trade_codes.h"
#include "bus/records/order_texts.h"
#include "bus/records/quote_record.h"

inline constexpr std::string_view kBuySubtotalLabel = "买小计";
inline constexpr std::string_view kSellSubtotalLabel = "卖小计";

// What tells one position from another.
struct PositionId {
    ItemText contract;
    ItemText direction;  // a BuySell
    ItemText hedge;
    ItemText tradingCode;
    ItemText seat;

    static PositionId Of(const RowBlock& row);
    bool operator==(const PositionId&) const = default;
};

struct Position {
    PositionId id;
    ItemText exchange;
    int lots = 0;
    int todayLots = 0;
    double openAverage = 0;
    double holdAverage = 0;
    double lastPrice = 0;  // 0 while there is none
    int multiplier = 0;
    double tick = 1;

    // Of a row of the position table.
    static Position Of(const RowBlock& row);
    bool IsLong() const { return id.direction == BuySell::kBuy; }
};

// The server's subtotals and totals are no positions.
bool IsTotalRow(const RowBlock& row);
bool HasLots(const RowBlock& row);

// What the last price has gained over an average, for one unit and for the whole position.
double PriceGain(const Position& position, double average);
double ProfitLoss(const Position& position, double average);
// Whether its gains and profits can be worked out: it has a last price, and its contract is known, with its size.
bool HasFigures(const Position& position);

// The price at which the position would have used up the available funds. It needs lots and a multiplier. None when
// no price above zero would: a long position whose funds outlast a fall to nothing cannot be wiped out.
std::optional<double> LiquidationPrice(const Position& position, double availableFunds);

// For all its lots and on the other side, without a price: a close, or with OpenClose::kOpen a lock.
OrderTerms OrderAgainst(const Position& position, std::string_view openClose);

// OrderAgainst for a quick close, lock or reverse, which hand the position on in the words of the host's order input
// and read it back from there. Nothing when a text does not fit its field whole: cut, it would name another contract
// or another quantity.
std::optional<OrderTerms> QuickOrderAgainst(const Position& position, std::string_view openClose,
                                            std::string_view price);

// `ticks` beyond the best price of the other side, within the day's limits. Nothing when that side has no price.
std::optional<std::string> QuickOrderPrice(const Position& position, const QuoteRecord& quote, int ticks);
