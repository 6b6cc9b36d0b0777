/*
 * Takes an order from entry to its end: EnterOrder checks and records it, Match tries it against
 * the current quote, and what is left either rests for MatchRestingOrders or is cancelled. Fills,
 * cancellations and rejections first change the order, then push it, and finally call FollowOrder
 * so that dependent conditions and profit/loss orders see its new status. Orders that no longer
 * rest are refused further changes.
 */
#include "standins/gateway/books/orders.h"

#include "standins/gateway/books/account.h"
#include "standins/gateway/books/conditions.h"
#include "standins/gateway/books/rows.h"

namespace gateway {
namespace {

const std::string kGoodForDay = "0", kFillOrKill = "1";

bool IsOneOf(const std::string& code, std::string_view codes) {
    return code.size() == 1 && codes.find(code[0]) != codes.npos;
}

bool IsStop(const OrderOptions& options) {
    return IsOneOf(options.priceType, "3456");
}

bool IsAtMarket(const Terms& terms, const OrderOptions& options) {
    // A combination is never at market, since 0 can be the real difference between its legs.
    return terms.instrument->legs.empty() && (terms.price == 0 || IsOneOf(options.priceType, "1234"));
}

// A buy stop-loss and a sell take-profit wait for a rise to their stop price, the other two for a fall.
bool WaitsForStop(const Order& order) {
    if (!IsStop(order.options) || order.dealtLots > 0) return false;
    // A buy of type "3" or "5" waits for a rise, a sell of those types for a fall. With a stop
    // price of 3510, such a buy waits at a last price of 3505 and is released at 3510.
    const bool waitsForRise = IsOneOf(order.options.priceType, "35") == (order.terms.side == kBuy);
    const double above = order.terms.instrument->quote.last - order.options.stopPrice;
    return waitsForRise ? above < -kPriceTolerance : above > kPriceTolerance;
}

void Report(Books& books, Order& order, const std::string& combinationPush) {
    ++order.progress;
    if (order.terms.instrument->legs.empty()) {
        books.Announce("ORDER", OrderRow(order));
    } else {
        books.Announce(combinationPush, CombinationOrderRow(order));
    }
}

void CheckResting(const Order& order) {
    if (!order.IsResting()) throw Refusal{"委托单" + StatusWording(order.status) + "，不能再操作"};
}

void Match(Books& books, Order& order) {
    // Returning before the cancellation below lets even a fill-or-kill stop order rest until its
    // stop price is reached.
    if (WaitsForStop(order)) return;
    const Terms& terms = order.terms;
    const Quote& quote = terms.instrument->quote;
    const bool atMarket = IsAtMarket(terms, order.options);
    // With 50 lots on offer, an ordinary order for 80 takes 50 and rests with 30, while a
    // fill-or-kill order needs all 80 and is cancelled unfilled.
    const int needed = order.options.timeCondition == kFillOrKill ? terms.lots : std::max(1, order.options.minLots);
    const int lots = std::min(order.RemainingLots(), terms.instrument->LotsFor(terms.side));
    if (lots >= needed && (atMarket || quote.IsReachedBy(terms.side, terms.price))) {
        FillOrder(books, order, lots, quote.PriceFor(terms.side));
    }
    if (order.IsResting() && (atMarket || order.options.timeCondition != kGoodForDay)) CancelOrder(books, order);
}

}  // namespace

Order& EnterOrder(Books& books, const Terms& terms, const OrderOptions& options) {
    const Instrument& instrument = *terms.instrument;
    // The checks come before a number is taken, so an order refused by them leaves no gap and no
    // record.
    instrument.venue->CheckOpen();
    if (!IsOneOf(options.priceType, "0123456")) throw Refusal{"定单类型不正确"};
    if (!IsOneOf(options.timeCondition, "012")) throw Refusal{"定单属性不正确"};
    if (IsAtMarket(terms, options) && !instrument.venue->takesMarketOrders) throw Refusal{"交易所不支持市价委托"};
    if (IsStop(options)) instrument.CheckPrice(options.stopPrice);
    CheckCover(books, terms);

    const bool isCombination = !instrument.legs.empty();
    const int number = isCombination ? books.nextCombinationOrder++ : books.nextOrder++;
    Order& order = books.orders.emplace_back(Order{number, terms, options, books.Now()});
    // A combination's deal push only updates an order that is known, so its entry is always reported.
    if (isCombination) Report(books, order, "COMBINATION_ORDER");
    Match(books, order);
    // Progress is still 0 if matching reported nothing, as when a future's order simply rests;
    // otherwise its first push has already gone out.
    if (order.progress == 0) Report(books, order, "COMBINATION_ORDER");
    return order;
}

void MatchRestingOrders(Books& books, const Instrument& instrument) {
    for (Order& order : books.orders) {
        if (order.terms.instrument == &instrument && order.IsResting()) Match(books, order);
    }
}

void FillOrder(Books& books, Order& order, int lots, double price) {
    CheckResting(order);
    if (lots <= 0 || lots > order.RemainingLots()) throw Refusal{"成交手数不正确"};
    order.dealtLots += lots;
    // Summing values gives the average later: 30 lots at 3501 and 20 at 3502 make 175,070, or
    // 3501.4 a lot.
    order.dealtValue += price * lots;
    order.status = order.RemainingLots() == 0 ? OrderState::kFilled : OrderState::kPartFilled;
    // Booked before FollowOrder, which may arm a profit/loss order and then asks what can be
    // closed.
    BookFill(books, order.terms, lots, price);
    Report(books, order, "COMBINATION_DEAL");
    if (order.terms.instrument->legs.empty()) {
        books.deals.push_back(DealRow(books, order, books.nextDeal++, lots, price));
        books.Announce("DEAL", books.deals.back());
    }
    FollowOrder(books, order);
}

void CancelOrder(Books& books, Order& order) {
    CheckResting(order);
    // The lots already dealt stay dealt, and FollowOrder still arms a profit/loss order for them;
    // with none dealt, it ends that order.
    order.status = order.dealtLots > 0 ? OrderState::kPartFilledCancelled : OrderState::kCancelled;
    order.cancelTime = books.Now();
    Report(books, order, "COMBINATION_CANCEL");
    FollowOrder(books, order);
}

void RejectOrder(Books& books, Order& order, const std::string& message) {
    CheckResting(order);
    order.status = OrderState::kRejected;
    order.message = message;
    Report(books, order, "COMBINATION_ORDER");
    FollowOrder(books, order);
}

}  // namespace gateway
