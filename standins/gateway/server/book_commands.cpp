#include "standins/gateway/server/book_commands.h"

#include "standins/gateway/books/account.h"
#include "standins/gateway/books/orders.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

Fields RecordLines(const Reply& reply) {
    const bool isEmptyList = reply.status == Many({}).status;
    if (reply.lines.empty() && !isEmptyList) return {Join(reply.status)};
    Fields lines;
    for (const Fields& record : reply.lines) lines.push_back(Join(record));
    return lines;
}

void AddPosition(Books& books, const Fields& arguments) {
    const auto [contract, side, olderText, todayText, priceText] = Take<5>(arguments);
    const Instrument& instrument = books.market.Find("", contract);
    const int older = ToInt(olderText), today = ToInt(todayText);
    const double price = ToNumber(priceText);
    SideWording(side);
    // Without any lots it is a position closed earlier in the day, which the list still shows.
    if (older > 0 || today == 0)
        AddHolding(books, instrument, side, kSpeculation, {older, price, instrument.settlement, false});
    if (today > 0) AddHolding(books, instrument, side, kSpeculation, {today, price, price, true});
}

void SetQuote(Books& books, const Fields& arguments) {
    const auto [contract, last, bid, ask, lots] = Take<5>(arguments);
    OnQuotesChanged(books, books.market.SetQuote(contract, ToNumber(last), ToNumber(bid), ToNumber(ask), ToInt(lots)));
}

void Fill(Books& books, const Fields& arguments) {
    const auto [number, lots, price] = Take<3>(arguments);
    Order& order = FindNumbered(books.orders, number, "委托单");
    FillOrder(books, order, ToInt(lots), price.empty() ? order.terms.price : ToNumber(price));
}

}  // namespace

Fields RunBookCommand(Books& books, const std::string& command, const Fields& arguments) {
    const auto [first, second] = Take<2>(arguments);
    if (command == "ask") return RecordLines(Ask(books, arguments));

    if (command == "sample") {
        EnterSampleData(books);
    } else if (command == "balance") {
        books.previousBalance = ToNumber(first);
    } else if (command == "position") {
        AddPosition(books, arguments);
    } else if (command == "quote") {
        SetQuote(books, arguments);
    } else if (command == "step") {
        OnQuotesChanged(books, books.market.Step());
    } else if (command == "fill") {
        Fill(books, arguments);
    } else if (command == "reject") {
        RejectOrder(books, FindNumbered(books.orders, first, "委托单"), second);
    } else if (command == "market") {
        books.market.SetState(first, second);
        books.Announce("MARKET", {first, second});
    } else if (command == "day") {
        if (!IsCalendarDate(first)) throw Refusal{"the day must be a date YYYYMMDD"};
        StartTradingDay(books, first);
    } else if (command == "push") {
        books.pushes.push_back({false, first});
    } else {
        throw Refusal{"unknown command"};
    }
    return {};
}

}  // namespace gateway
