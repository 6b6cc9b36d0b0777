/*
 * Handles what concerns the whole account: reading an order's terms, passing on new quotes and
 * turning over the trading day. Outcomes are queued by Announce for the server to send. A new
 * quote runs from OnQuotesChanged into order matching and then into the conditions, which may
 * enter further orders.
 */
#include "standins/gateway/books/books.h"

#include <windows.h>

#include "bus/text.h"
#include "standins/gateway/books/conditions.h"
#include "standins/gateway/books/orders.h"

namespace gateway {
namespace {

constexpr int kMaxLots = 100'000;

}  // namespace

std::string Books::Now() const {
    if (settings.controlled) return "09:30:00";
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Format("%02d:%02d:%02d", int{now.wHour}, int{now.wMinute}, int{now.wSecond});
}

void Books::Announce(const std::string& kind, const Fields& cells) {
    pushes.push_back({kind == "QUOTE", Join(Fields{"P", kind} + cells)});
}

Terms ReadTerms(const Instrument& instrument, const std::string& side, const std::string& openClose,
                const std::string& hedge, const std::string& lots, const std::string& price) {
    // The wordings are looked up only for their refusal of unknown codes.
    SideWording(side);
    OpenCloseWording(openClose);
    HedgeWording(hedge);
    Terms terms{&instrument, side, openClose, hedge, ToInt(lots), ToNumber(price)};
    if (terms.lots <= 0 || terms.lots > kMaxLots) throw Refusal{"委托手数不正确"};
    if (terms.price != 0) instrument.CheckPrice(terms.price);
    return terms;
}

void OnQuotesChanged(Books& books, const std::vector<const Instrument*>& changed) {
    // All the quotes are queued before anything is matched, so an order's push follows the quotes
    // that caused it.
    for (const Instrument* instrument : changed) books.Announce("QUOTE", instrument->QuoteRow());
    for (const Instrument* instrument : changed) {
        if (instrument->venue->state != kMarketOpen) continue;
        MatchRestingOrders(books, *instrument);
        WatchConditions(books, *instrument);
    }
}

void StartTradingDay(Books& books, const std::string& date) {
    for (Order& order : books.orders) {
        if (order.IsResting()) CancelOrder(books, order);
    }
    // Splicing moves the list nodes without copying, so the order pointers held by conditions and
    // profit/loss orders stay valid.
    books.pastOrders.splice(books.pastOrders.end(), books.orders);
    books.pastDeals.insert(books.pastDeals.end(), books.deals.begin(), books.deals.end());
    books.deals.clear();
    books.transfers.clear();
    for (Position& position : books.positions) {
        for (Holding& holding : position.holdings) holding.today = false;
    }
    // A deposit of 5,000, a profit of 2,000 and fees of 100 turn 1,000,000 into 1,006,900.
    books.previousBalance += books.netDeposit + books.closeProfit - books.fees;
    books.netDeposit = books.closeProfit = books.fees = 0;
    books.settings.tradingDate = date;
    books.Announce("DAY", {date});
}

}  // namespace gateway
