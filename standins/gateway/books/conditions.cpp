/*
 * Watches quotes on behalf of conditions and enters an order once a condition has been met often
 * enough in a row. A profit/loss order does no watching of its own: arming it places up to two
 * closing conditions, and when one triggers, the other is deleted. Control also comes back from
 * the orders, since a fill, cancellation or rejection calls FollowOrder, which arms or ends what
 * hangs on that order. Records are tied together by address, so they must stay where they are in
 * their lists.
 */
#include "standins/gateway/books/conditions.h"

#include <cmath>

#include "standins/gateway/books/account.h"
#include "standins/gateway/books/orders.h"
#include "standins/gateway/books/rows.h"

namespace gateway {
namespace {

const std::string kWatchLast = "0", kWatchBid = "1", kWatchAsk = "2";

void Report(Books& books, Condition& condition) {
    ++condition.revision;
    books.Announce("CONDITION", ConditionRow(condition));
}

void Report(Books& books, ProfitLoss& profitLoss) {
    ++profitLoss.revision;
    books.Announce("PROFIT_LOSS", ProfitLossRow(profitLoss));
}

void DeleteWaitingConditions(Books& books, const ProfitLoss& profitLoss) {
    for (Condition* condition : {profitLoss.stopLoss, profitLoss.takeProfit}) {
        if (condition && IsWaiting(*condition)) SetConditionState(books, *condition, kDeleted);
    }
}

// The condition leaves the waiting states before EndProfitLoss runs, so only its counterpart is
// deleted there. A refused order leaves condition.order null, which ends the profit/loss order in
// state "3".
void Trigger(Books& books, Condition& condition) {
    const auto owner = std::ranges::find_if(books.profitLosses, [&](const ProfitLoss& profitLoss) {
        return profitLoss.stopLoss == &condition || profitLoss.takeProfit == &condition;
    });
    condition.triggerTime = books.Now();
    try {
        condition.order = &EnterOrder(books, condition.terms, {.source = "G"});
        condition.sendState = "2";
    } catch (const Refusal&) {
        condition.sendState = "4";
    }
    SetConditionState(books, condition, "3");
    if (owner != books.profitLosses.end()) {
        EndProfitLoss(books, *owner, !condition.order ? "3" : owner->stopLoss == &condition ? "1" : "4");
    }
}

double ClosePrice(const ProfitLoss& profitLoss, double level) {
    const Instrument& instrument = *profitLoss.terms.instrument;
    const bool sells = profitLoss.terms.side == kBuy;
    if (profitLoss.levels.closeMethod == "0") {
        if (instrument.venue->takesMarketOrders) return 0;
        // A limit order at the far limit reaches any price within the limits, yet is filled at the
        // quote's price.
        return sells ? instrument.LowerLimit() : instrument.UpperLimit();
    }
    // The side in the terms is the opening one. With an offset of 5, a level of 3450 gives 3445
    // for selling a bought position and 3455 for buying back a sold one.
    const double price = level + (sells ? -1 : 1) * profitLoss.levels.closeOffset;
    return std::clamp(std::round(price / instrument.tick) * instrument.tick, instrument.LowerLimit(),
                      instrument.UpperLimit());
}

Condition* PlaceClosingCondition(Books& books, const ProfitLoss& profitLoss, double level, bool waitsForRise) {
    if (level == 0) return nullptr;
    const Instrument& instrument = *profitLoss.terms.instrument;
    Terms terms = profitLoss.terms;
    terms.side = Opposite(terms.side);
    terms.lots = profitLoss.opening ? profitLoss.opening->dealtLots : terms.lots;
    terms.price = ClosePrice(profitLoss, level);
    // Close-today needs today's lots to cover the whole quantity; with only 3 of 5 lots from
    // today, a plain close is used.
    const bool isToday = Closable(books, instrument, terms.side, terms.hedge).today >= terms.lots;
    terms.openClose = instrument.venue->hasCloseToday && isToday ? kCloseToday : kClose;

    const bool watchesLast = profitLoss.levels.triggerPriceType != "1";
    const std::string levelText = instrument.PriceText(level);
    return &AddCondition(books, {.terms = terms,
                                 .watchedPrice = watchesLast           ? kWatchLast
                                                 : terms.side == kSell ? kWatchBid
                                                                       : kWatchAsk,
                                 .lessOrEqual = waitsForRise ? kNoUpperBound : levelText,
                                 .greaterOrEqual = waitsForRise ? levelText : "0",
                                 .triggerCount = profitLoss.levels.triggerCount});
}

}  // namespace

bool IsMet(const Condition& condition) {
    const Quote& quote = condition.terms.instrument->quote;
    const double price = condition.watchedPrice == kWatchBid   ? quote.bid
                         : condition.watchedPrice == kWatchAsk ? quote.ask
                                                               : quote.last;
    // With kNoUpperBound only the lower bound counts, otherwise only the upper one. The tolerance
    // lets a price equal to the bound meet it.
    if (condition.lessOrEqual == kNoUpperBound) return price > ToNumber(condition.greaterOrEqual) - kPriceTolerance;
    return price < ToNumber(condition.lessOrEqual) + kPriceTolerance;
}

bool IsWaiting(const Condition& condition) {
    return condition.state == kActive || condition.state == kPaused;
}

Condition& AddCondition(Books& books, Condition condition) {
    condition.number = books.nextCondition++;
    condition.placedTime = books.Now();
    Condition& added = books.conditions.emplace_back(condition);
    SetConditionState(books, added, kActive);
    return added;
}

void SetConditionState(Books& books, Condition& condition, const std::string& state) {
    condition.state = state;
    // A condition that is paused and resumed has to start its run of quotes again.
    condition.hits = 0;
    Report(books, condition);
}

void WatchConditions(Books& books, const Instrument& instrument) {
    // Triggering may delete a condition further on, but only by changing its state, so the loop
    // stays valid and skips it.
    for (Condition& condition : books.conditions) {
        if (condition.terms.instrument != &instrument || condition.state != kActive) continue;
        // With a trigger count of 3, quotes that are met, met, unmet and met give 1, 2, 0 and 1,
        // so nothing triggers yet.
        condition.hits = IsMet(condition) ? condition.hits + 1 : 0;
        if (condition.hits >= condition.triggerCount) Trigger(books, condition);
    }
}

void FollowOrder(Books& books, const Order& order) {
    for (Condition& condition : books.conditions) {
        if (condition.order == &order) Report(books, condition);
    }
    for (ProfitLoss& profitLoss : books.profitLosses) {
        // Arming waits until no more lots can be dealt, so a partly filled order that is cancelled
        // gets conditions for its final quantity. State "0" keeps it from being armed again here.
        if (profitLoss.opening == &order && profitLoss.state == "0" && !order.IsResting()) {
            ArmProfitLoss(books, profitLoss);
        }
    }
}

void ArmProfitLoss(Books& books, ProfitLoss& profitLoss) {
    const Order* opening = profitLoss.opening;
    if (opening && !opening->IsResting() && opening->dealtLots == 0) return EndProfitLoss(books, profitLoss, kDeleted);
    if (!opening || !opening->IsResting()) {
        ProfitLossLevels& levels = profitLoss.levels;
        const bool isLong = profitLoss.terms.side == kBuy;
        const double gain = isLong ? 1 : -1;
        profitLoss.basePrice = opening ? opening->DealPrice() : profitLoss.terms.price;
        // Spreads become prices around the base. Bought at 3500 with spreads of 50 and 80, the
        // stop loss is 3450 and the take profit 3580; sold, they are 3550 and 3420.
        if (levels.areSpreads && levels.stopLoss != 0) levels.stopLoss = profitLoss.basePrice - gain * levels.stopLoss;
        if (levels.areSpreads && levels.takeProfit != 0) {
            levels.takeProfit = profitLoss.basePrice + gain * levels.takeProfit;
        }
        // The old conditions must go before their pointers are overwritten, or they would stay
        // active without an owner.
        DeleteWaitingConditions(books, profitLoss);
        profitLoss.stopLoss = PlaceClosingCondition(books, profitLoss, levels.stopLoss, !isLong);
        profitLoss.takeProfit = PlaceClosingCondition(books, profitLoss, levels.takeProfit, isLong);
        profitLoss.state = "2";
    }
    Report(books, profitLoss);
}

void EndProfitLoss(Books& books, ProfitLoss& profitLoss, const std::string& state) {
    DeleteWaitingConditions(books, profitLoss);
    profitLoss.state = state;
    Report(books, profitLoss);
}

}  // namespace gateway
