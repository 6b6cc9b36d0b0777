#include "standins/gateway/books/account.h"

namespace gateway {
namespace {

auto FindPosition(auto& books, const Instrument& instrument, const std::string& side, const std::string& hedge) {
    const auto found = std::ranges::find_if(books.positions, [&](const Position& position) {
        return position.instrument == &instrument && position.side == side && position.hedge == hedge;
    });
    return found == books.positions.end() ? nullptr : &*found;
}

// The position that an order closes. At czce every close is sent as speculative and takes hedged lots last.
auto FindClosed(auto& books, const Instrument& instrument, const std::string& orderSide, const std::string& hedge) {
    const auto position = FindPosition(books, instrument, Opposite(orderSide), hedge);
    if (position || instrument.venue->shortName != "czce") return position;
    return FindPosition(books, instrument, Opposite(orderSide), kHedging);
}

bool MayClose(const Terms& terms, const Holding& holding) {
    return !terms.instrument->venue->hasCloseToday || holding.today == (terms.openClose == kCloseToday);
}

double Profit(const Position& position, double from, double to, int lots) {
    return (position.side == kBuy ? to - from : from - to) * lots * position.instrument->multiplier;
}

}  // namespace

double MarginFor(const Instrument& instrument, double price, int lots) {
    return instrument.legs.empty() ? price * lots * instrument.multiplier * kMarginRate : 0;
}

double FrozenMarginFor(const Terms& terms, int lots) {
    if (terms.openClose != kOpen) return 0;
    return MarginFor(*terms.instrument, terms.price != 0 ? terms.price : terms.instrument->UpperLimit(), lots);
}

PositionTotals Total(const Position& position) {
    PositionTotals totals;
    for (const Holding& holding : position.holdings) {
        totals.lots += holding.lots;
        totals.todayLots += holding.today ? holding.lots : 0;
        totals.openAverage += holding.openPrice * holding.lots;
        totals.holdAverage += holding.holdPrice * holding.lots;
    }
    if (totals.lots == 0) return totals;  // closed earlier in the day
    totals.openAverage /= totals.lots;
    totals.holdAverage /= totals.lots;
    return totals;
}

ClosableLots Closable(const Books& books, const Instrument& instrument, const std::string& orderSide,
                      const std::string& hedge) {
    const Position* position = FindClosed(books, instrument, orderSide, hedge);
    if (!position) return {};
    const PositionTotals totals = Total(*position);
    ClosableLots closable{totals.lots, totals.todayLots};
    for (const Order& order : books.orders) {
        const Terms& terms = order.terms;
        if (!order.IsResting() || terms.openClose == kOpen) continue;
        if (FindClosed(books, *terms.instrument, terms.side, terms.hedge) != position) continue;
        closable.all -= order.RemainingLots();
        if (terms.openClose == kCloseToday && instrument.venue->hasCloseToday) closable.today -= order.RemainingLots();
    }
    closable.today = std::min(closable.today, closable.all);
    return closable;
}

int Openable(const Books& books, const Instrument& instrument, double price) {
    const double perLot = MarginFor(instrument, price > 0 ? price : instrument.UpperLimit(), 1) + kFeePerLot;
    return static_cast<int>(std::clamp(ComputeFunds(books).available / perLot, 0.0, 9999.0));
}

void CheckCover(const Books& books, const Terms& terms) {
    if (terms.openClose == kOpen) {
        const double needed = FrozenMarginFor(terms, terms.lots) + kFeePerLot * terms.lots;
        if (needed > ComputeFunds(books).available) throw Refusal{"资金不足"};
        return;
    }
    const auto [all, today] = Closable(books, *terms.instrument, terms.side, terms.hedge);
    int closable = all;
    if (terms.instrument->venue->hasCloseToday) closable = terms.openClose == kCloseToday ? today : all - today;
    if (terms.lots > closable) throw Refusal{"可平仓位不足"};
}

void AddHolding(Books& books, const Instrument& instrument, const std::string& side, const std::string& hedge,
                const Holding& holding) {
    Position* position = FindPosition(books, instrument, side, hedge);
    if (!position) position = &books.positions.emplace_back(Position{&instrument, side, hedge, {}});
    position->holdings.push_back(holding);
}

void BookFill(Books& books, const Terms& terms, int lots, double price) {
    books.fees += kFeePerLot * lots;
    if (terms.openClose == kOpen) {
        AddHolding(books, *terms.instrument, terms.side, terms.hedge, {lots, price, price, true});
        return;
    }
    Position* position = FindClosed(books, *terms.instrument, terms.side, terms.hedge);
    if (!position) return;
    for (Holding& holding : position->holdings) {
        const int closed = MayClose(terms, holding) ? std::min(lots, holding.lots) : 0;
        books.closeProfit += Profit(*position, holding.holdPrice, price, closed);
        holding.lots -= closed;
        lots -= closed;
    }
    std::erase_if(position->holdings, [](const Holding& holding) { return holding.lots == 0; });
    books.positions.remove_if([](const Position& emptied) { return emptied.holdings.empty(); });
}

Funds ComputeFunds(const Books& books) {
    Funds funds;
    for (const Position& position : books.positions) {
        const PositionTotals totals = Total(position);
        funds.floatingProfit += Profit(position, totals.holdAverage, position.instrument->quote.last, totals.lots);
        (position.side == kBuy ? funds.buyMargin : funds.sellMargin) +=
            MarginFor(*position.instrument, totals.holdAverage, totals.lots);
    }
    for (const Order& order : books.orders) {
        if (!order.IsResting()) continue;
        (order.terms.side == kBuy ? funds.buyFrozen : funds.sellFrozen) +=
            FrozenMarginFor(order.terms, order.RemainingLots());
        funds.frozenFee += kFeePerLot * order.RemainingLots();
    }
    funds.equity = books.previousBalance + books.netDeposit + books.closeProfit + funds.floatingProfit - books.fees;
    funds.available =
        funds.equity - funds.buyMargin - funds.sellMargin - funds.buyFrozen - funds.sellFrozen - funds.frozenFee;
    return funds;
}

double Withdrawable(const Books& books) {
    const Funds funds = ComputeFunds(books);
    return std::max(0.0, funds.available - std::max(0.0, funds.floatingProfit) - std::max(0.0, books.closeProfit));
}

}  // namespace gateway
