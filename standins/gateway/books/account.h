#pragma once

// Positions and funds.

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

inline constexpr double kMarginRate = 0.1;
inline constexpr double kFeePerLot = 5;

// Combinations take no margin here.
double MarginFor(const Instrument& instrument, double price, int lots);

// What opening these terms would freeze; a market order counts at the upper limit.
double FrozenMarginFor(const Terms& terms, int lots);

struct PositionTotals {
    int lots = 0, todayLots = 0;
    double openAverage = 0, holdAverage = 0;
};
PositionTotals Total(const Position& position);

// What an order of that side could close, less what resting orders are closing already.
struct ClosableLots {
    int all = 0;
    int today = 0;
};
ClosableLots Closable(const Books& books, const Instrument& instrument, const std::string& orderSide,
                      const std::string& hedge);
int Openable(const Books& books, const Instrument& instrument, double price);

// Refuses an order for which funds or closable lots are lacking.
void CheckCover(const Books& books, const Terms& terms);

void AddHolding(Books& books, const Instrument& instrument, const std::string& side, const std::string& hedge,
                const Holding& holding);
void BookFill(Books& books, const Terms& terms, int lots, double price);

struct Funds {
    double floatingProfit = 0, buyMargin = 0, sellMargin = 0, buyFrozen = 0, sellFrozen = 0, frozenFee = 0;
    double equity = 0, available = 0;
};
Funds ComputeFunds(const Books& books);

// The available funds without today's profits.
double Withdrawable(const Books& books);

}  // namespace gateway
