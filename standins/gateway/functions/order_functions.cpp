// Orders and pre-orders.

#include "bus/cells/order_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "standins/gateway/books/account.h"
#include "standins/gateway/books/orders.h"
#include "standins/gateway/books/rows.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

// Only an empty item counts as not given; a "0" that was sent is kept.
std::string OrDefault(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

// Turns the row of the order list into the shorter row that answers a sent order. Send and SendPre
// both reply through it, so a new or moved cell shows up in both.
Reply SentOrderReply(const Order& order) {
    Fields listed = OrderRow(order);
    // Copies the leading cells by position. This holds only as long as OrderCell and SentOrderCell
    // agree in their order up to OrderingSeat, so a cell inserted in one of them before that point
    // must go into the other as well.
    Fields sent(listed.begin(), listed.begin() + static_cast<int>(SentOrderCell::OrderingSeat));
    sent.resize(kSentOrderCellCount);
    // From here on cells are copied by name, because the two layouts no longer need to agree on
    // where they lie.
    At(sent, SentOrderCell::Number) = At(listed, OrderCell::Number);
    At(sent, SentOrderCell::Exchange) = At(listed, OrderCell::Exchange);
    At(sent, SentOrderCell::ExchangeName) = At(listed, OrderCell::ExchangeName);
    At(sent, SentOrderCell::OrderingSeat) = At(listed, OrderCell::OrderingSeat);
    At(sent, SentOrderCell::PriceType) = At(listed, OrderCell::PriceType);
    At(sent, SentOrderCell::TimeCondition) = At(listed, OrderCell::TimeCondition);
    At(sent, SentOrderCell::StopPrice) = At(listed, OrderCell::StopPrice);
    At(sent, SentOrderCell::MinQuantity) = At(listed, OrderCell::MinQuantity);
    return One(sent);
}

// The counterpart of the test in the combination functions: an order whose instrument has legs is
// refused here, in the same words as one with a different ordering seat. Cancel changes the order
// through the returned reference, while TellState only reads it.
Order& FindOrder(Books& books, const std::string& number, const std::string& orderingSeat) {
    Order& order = FindNumbered(books.orders, number, "委托单");
    const Instrument& instrument = *order.terms.instrument;
    if (!instrument.legs.empty() || instrument.venue->orderingSeat != orderingSeat) throw Refusal{"委托单不存在"};
    return order;
}

Reply ListOrders(Books& books, const Fields&) {
    std::vector<Fields> rows;
    for (const Order& order : books.orders) {
        // Orders on an instrument with legs are left to the combination list, which has a
        // different row layout.
        if (order.terms.instrument->legs.empty()) rows.push_back(OrderRow(order));
    }
    return Many(rows);
}

// Items 0 to 8 hold the terms and the identity, 9 to 11 the price type, time condition and stop
// price, 15 the source and 20 the minimum lots; the items between them are not read. Everything
// that can be refused before entry, such as the contract, the access or the terms, is dealt with
// before EnterOrder.
Reply Send(Books& books, const Fields& items) {
    const auto [exchange, contract, side, openClose, hedge, lots, price, tradingCode, seat] = Take<9>(items);
    const auto [priceType, timeCondition, stopPrice] = Take<3>(DropFirst(items, 9));
    const auto [source] = Take<1>(DropFirst(items, 15));
    const auto [minLots] = Take<1>(DropFirst(items, 20));
    const Instrument& instrument = books.market.FindFuture(exchange, contract);
    instrument.venue->CheckAccess(seat, tradingCode);
    // The values follow the member order of OrderOptions. An empty price type or time condition
    // becomes "0" and an empty source "A", while the stop price and minimum lots go through the
    // number conversions as they came.
    const OrderOptions options{OrDefault(priceType, "0"), OrDefault(timeCondition, "0"), ToNumber(stopPrice),
                               OrDefault(source, "A"), ToInt(minLots)};
    return SentOrderReply(EnterOrder(books, ReadTerms(instrument, side, openClose, hedge, lots, price), options));
}

// The number is item 7 and the seats are items 10 and 11; the others are not read. Finding the
// order already checks the ordering seat, and the access check on the other seat follows before
// anything is changed.
Reply Cancel(Books& books, const Fields& items) {
    const auto [number] = Take<1>(DropFirst(items, 7));
    const auto [seat, orderingSeat] = Take<2>(DropFirst(items, 10));
    Order& order = FindOrder(books, number, orderingSeat);
    const Venue& venue = *order.terms.instrument->venue;
    venue.CheckAccess(seat, "");
    CancelOrder(books, order);

    using enum CancelCell;
    // Status, lots and cancel time are read after CancelOrder, so they show its effect. The
    // account stands in front of the row, which puts each CancelCell one field further on in the
    // reply.
    return One(Fields{books.settings.account} +
               MakeRow<CancelCell>(kCancelCellCount, {{Number, order.number},
                                                      {Status, order.status},
                                                      {StatusText, StatusWording(order.status)},
                                                      {RemainingQuantity, order.RemainingLots()},
                                                      {DealtQuantity, order.dealtLots},
                                                      {DealPrice, order.DealPrice()},
                                                      {CancelTime, order.cancelTime},
                                                      {Exchange, venue.code},
                                                      {OrderingSeat, venue.orderingSeat}}));
}

// A short form of the order row, for asking after a single order by number and ordering seat. It
// changes nothing.
Reply TellState(Books& books, const Fields& items) {
    const auto [number, orderingSeat] = Take<2>(items);
    const Order& order = FindOrder(books, number, orderingSeat);
    using enum OrderStateCell;
    return One(MakeRow<OrderStateCell>(kOrderStateCellCount, {{Status, order.status},
                                                              {DealtQuantity, order.dealtLots},
                                                              {StatusText, StatusWording(order.status)},
                                                              {RemainingQuantity, order.RemainingLots()}}));
}

// Margin and fee are worked out from the terms for the full number of lots each time a row is
// made, so they follow a modified pre-order without being stored. Three lots, for example, give a
// fee of 3 x kFeePerLot.
Fields PreOrderRow(const PreOrder& preOrder) {
    using enum PreOrderCell;
    const Terms& terms = preOrder.terms;
    const Instrument& instrument = *terms.instrument;
    // Side, open/close and hedge are not among the cells set here; the terms are handed to
    // WithTermsCells along with the row for that.
    return WithTermsCells<PreOrderCell>(
        MakeRow<PreOrderCell>(kPreOrderCellCount, {{Number, preOrder.number},
                                                   {Exchange, instrument.venue->code},
                                                   {Seat, instrument.venue->seat},
                                                   {TradingCode, instrument.venue->tradingCode},
                                                   {Contract, instrument.code},
                                                   {Quantity, terms.lots},
                                                   {Price, instrument.PriceText(terms.price)},
                                                   {DeliveryMonth, instrument.month},
                                                   {Currency, kYuan},
                                                   {Sent, preOrder.sent},
                                                   {FrozenMargin, FrozenMarginFor(terms, terms.lots)},
                                                   {FrozenFee, kFeePerLot * terms.lots}}),
        terms);
}

// Shared by placing and modifying. Seat and trading code come right after the exchange here,
// unlike in Send, so the two lists of items cannot be swapped.
Terms ReadPreOrderTerms(const Books& books, const Fields& items) {
    const auto [exchange, seat, tradingCode, contract, side, openClose, hedge, lots, price] = Take<9>(items);
    const Instrument& instrument = books.market.FindFuture(exchange, contract);
    instrument.venue->CheckAccess(seat, tradingCode);
    return ReadTerms(instrument, side, openClose, hedge, lots, price);
}

// Modifying, deleting and sending all start here, so a pre-order can be sent only once and stays
// as it is afterwards. It remains in the list with its Sent cell set.
PreOrder& FindUnsent(Books& books, const Fields& items) {
    PreOrder& preOrder = FindNumbered(books.preOrders, Take<1>(items)[0], "预埋单");
    if (preOrder.sent) throw Refusal{"预埋单已经发出"};
    return preOrder;
}

Reply ListPreOrders(Books& books, const Fields&) {
    return Many(books.preOrders, PreOrderRow);
}

Reply PlacePre(Books& books, const Fields& items) {
    // Read in a statement of its own, so a refusal comes before nextPreOrder is counted up and no
    // number is lost.
    const Terms terms = ReadPreOrderTerms(books, items);
    return One(PreOrderRow(books.preOrders.emplace_back(PreOrder{books.nextPreOrder++, terms})));
}

Reply ModifyPre(Books& books, const Fields& items) {
    PreOrder& preOrder = FindUnsent(books, items);
    // The number comes first in the items and is dropped to reach the terms. If those are refused
    // the old ones stay, and the number does not change in either case.
    preOrder.terms = ReadPreOrderTerms(books, DropFirst(items, 1));
    return One(PreOrderRow(preOrder));
}

Reply DeletePre(Books& books, const Fields& items) {
    // The number is copied because remove_if destroys the entry; a reference to it could not be
    // used for the reply, nor for comparing during the removal.
    const int number = FindUnsent(books, items).number;
    books.preOrders.remove_if([number](const PreOrder& preOrder) { return preOrder.number == number; });
    return One({std::to_string(number)});
}

// Price and lots come from the request, everything else from the stored terms. A pre-order for 5
// lots sent with "3" enters an order for 3 and then counts as sent as a whole; its own terms still
// say 5.
Reply SendPre(Books& books, const Fields& items) {
    const auto [number, price, lots] = Take<3>(items);
    PreOrder& preOrder = FindUnsent(books, items);
    const Terms& kept = preOrder.terms;
    // Going through ReadTerms again puts the new price and lots through the same reading as those
    // of a directly sent order.
    const Terms terms = ReadTerms(*kept.instrument, kept.side, kept.openClose, kept.hedge, lots, price);
    const Order& order = EnterOrder(books, terms, {});
    // Set only once the order is in. If ReadTerms or EnterOrder throws, the pre-order is still
    // unsent and can be tried again.
    preOrder.sent = true;
    return SentOrderReply(order);
}

}  // namespace

// The codes decide which handler runs, so the order of the entries is free. A handler that is not
// listed here cannot be reached by a request.
Functions OrderFunctions() {
    return {{FunctionCode::QueryOrders, ListOrders},
            {FunctionCode::QueryOrderState, TellState},
            {FunctionCode::SendOrder, Send},
            {FunctionCode::CancelOrder, Cancel},
            {FunctionCode::QueryPreOrders, ListPreOrders},
            {FunctionCode::PlacePreOrder, PlacePre},
            {FunctionCode::ModifyPreOrder, ModifyPre},
            {FunctionCode::DeletePreOrder, DeletePre},
            {FunctionCode::SendPreOrder, SendPre}};
}

}  // namespace gateway
