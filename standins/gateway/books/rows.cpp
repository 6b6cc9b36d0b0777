/*
 * Turns orders, deals, conditions and stop-loss or take-profit settings from the books into flat
 * rows of cells, each cell addressed by an enum value. Every builder starts from the terms and
 * follows their pointers to the instrument and on to its venue, so both must be set before a row
 * is built. A row is a snapshot: later changes to the order or condition don't reach it, and a
 * caller has to finish its change first and build the row afterwards. Order and deal rows also
 * pass through WithTermsCells, which adds wordings beside the codes; the other rows carry the
 * codes alone.
 */
#include "standins/gateway/books/rows.h"

#include <map>

#include "bus/cells/combination_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "standins/gateway/revision_cells.h"

namespace gateway {
namespace {

// Added to an order's own number to form its exchange number, so order 12 is told as 80000012. The
// order row and the combination row must use the same base, or one order would show two exchange
// numbers.
constexpr int kExchangeNumberBase = 80'000'000;

}  // namespace

// Gives the text shown beside a status code. It knows six states, and at() throws
// std::out_of_range for any other, so a new order state needs an entry here before an order in
// that state can be turned into a row.
std::string StatusWording(const std::string& status) {
    using namespace OrderState;
    // Built once, on the first call, and only read afterwards.
    static const std::map<std::string, std::string> kWordings{
        {kAccepted, "已经报入"},  {kPartFilled, "部分成交"},          {kFilled, "全部成交"},
        {kCancelled, "已经撤销"}, {kPartFilledCancelled, "部成部撤"}, {kRejected, "场内拒绝"}};
    return kWordings.at(status);
}

// The row of an order as it stands now. It mixes what was asked (lots, price, options) with what
// has happened so far (dealt lots, deal price, remaining lots, cancel time), so it has to be
// rebuilt after each fill or cancellation to stay true.
Fields OrderRow(const Order& order) {
    using enum OrderCell;
    const Terms& terms = order.terms;
    const Instrument& instrument = *terms.instrument;
    const Venue& venue = *instrument.venue;
    // The inner MakeRow fills the cells that are particular to orders, and WithTermsCells then
    // writes side, open or close and hedge with their wordings. Those six cells are left out of
    // the list because they would be overwritten anyway.
    return WithTermsCells<OrderCell>(
        MakeRow<OrderCell>(kOrderCellCount, {{Exchange, venue.code},
                                             {ExchangeName, venue.name},
                                             {Number, order.number},
                                             {Contract, instrument.code},
                                             {Status, order.status},
                                             {StatusText, StatusWording(order.status)},
                                             {Quantity, terms.lots},
                                             {Price, instrument.PriceText(terms.price)},
                                             {DealtQuantity, order.dealtLots},
                                             {DealPrice, order.DealPrice()},
                                             {RemainingQuantity, order.RemainingLots()},
                                             {OrderTime, order.time},
                                             {TradingCode, venue.tradingCode},
                                             {ExchangeNumber, kExchangeNumberBase + order.number},
                                             {ReportTime, order.time},
                                             {CancelTime, order.cancelTime},
                                             {Source, order.options.source},
                                             {Seat, venue.seat},
                                             {Message, order.message},
                                             {Progress, order.progress},
                                             {OrderingSeat, venue.orderingSeat},
                                             {PriceType, order.options.priceType},
                                             {TimeCondition, order.options.timeCondition},
                                             {StopPrice, instrument.PriceText(order.options.stopPrice)},
                                             {MinQuantity, order.options.minLots}}),
        terms);
}

// The same order told in the cells of a combination. The instrument must have at least two legs,
// since the first two are read without a check; a plain future has none and must not be passed
// here. Unlike OrderRow it gives the status code without its wording.
Fields CombinationOrderRow(const Order& order) {
    using enum CombinationOrderCell;
    const Terms& terms = order.terms;
    const Instrument& instrument = *terms.instrument;
    const Venue& venue = *instrument.venue;
    // Each value is paired with the name of its cell, so the sequence of the pairs doesn't have to
    // follow the layout of the row. The flags and codes written as literals are the same for every
    // combination order.
    return MakeRow<CombinationOrderCell>(kCombinationOrderCellCount,
                                         {{Number, order.number},
                                          {Status, order.status},
                                          {Progress, order.progress},
                                          {ExchangeNumber, kExchangeNumberBase + order.number},
                                          {TradingCode, venue.tradingCode},
                                          {Exchange, venue.code},
                                          {Seat, venue.seat},
                                          {OrderingSeat, venue.orderingSeat},
                                          {ForcedClose, false},
                                          {Operator, "2"},
                                          {Product, "1"},
                                          {CombinationFlag, true},
                                          {OrderTime, order.time},
                                          {ReportTime, order.time},
                                          {CancelTime, order.cancelTime},
                                          {Remark, order.message},
                                          {RemainingQuantity, order.RemainingLots()},
                                          {DealtQuantity, order.dealtLots},
                                          {DealPrice, order.DealPrice()},
                                          {Quantity, terms.lots},
                                          {Price, instrument.PriceText(terms.price)},
                                          {Kind, instrument.variety},
                                          {PriceType, order.options.priceType},
                                          {TimeCondition, order.options.timeCondition},
                                          {CombineType, order.options.combineType},
                                          {BuySell, terms.side},
                                          {OpenClose, terms.openClose},
                                          {Hedge, terms.hedge},
                                          {Leg1, instrument.legs[0]->code},
                                          {Leg2, instrument.legs[1]->code}});
}

// One fill of an order. Number, lots and price belong to this fill and come from the caller,
// because the order itself holds only running totals: an order for 5 lots filled as 2 and then 3
// needs two rows, with quantities 2 and 3.
Fields DealRow(const Books& books, const Order& order, int number, int lots, double price) {
    using enum DealCell;
    const Terms& terms = order.terms;
    const Venue& venue = *terms.instrument->venue;
    // The time is the clock at the moment the row is built, not a time stored with the order.
    // Building the row again later would give another time, so a deal's row should be built once
    // and kept.
    return WithTermsCells<DealCell>(MakeRow<DealCell>(kDealCellCount, {{Exchange, venue.code},
                                                                       {ExchangeName, venue.name},
                                                                       {OrderNumber, order.number},
                                                                       {Contract, terms.instrument->code},
                                                                       {Quantity, lots},
                                                                       {Price, terms.instrument->PriceText(price)},
                                                                       {TradingDate, books.settings.tradingDate},
                                                                       {Seat, venue.seat},
                                                                       {Time, books.Now()},
                                                                       {Number, number},
                                                                       {TradingCode, venue.tradingCode},
                                                                       {Currency, kYuan}}),
                                    terms);
}

// The row of a condition, whether or not it has led to an order yet. Price and quantity come from
// the condition's own terms, so they stay as placed even when the order that followed was only
// partly filled.
Fields ConditionRow(const Condition& condition) {
    using enum ConditionCell;
    const Terms& terms = condition.terms;
    const Venue& venue = *terms.instrument->venue;
    // Null until the condition has an order. The condition only points at it, so the order must
    // stay at its address for as long as the condition refers to it.
    const Order* order = condition.order;
    // Without an order, the order number and order status are left empty rather than zero, so a
    // reader can tell "no order" from a real one. The revision cell has no name in the enum and is
    // reached by casting its index.
    return MakeRow<ConditionCell>(kConditionCellCount, {{Number, condition.number},
                                                        {OrderNumber, order ? std::to_string(order->number) : ""},
                                                        {Exchange, venue.code},
                                                        {Seat, venue.seat},
                                                        {Contract, terms.instrument->code},
                                                        {OrderStatus, order ? order->status : ""},
                                                        {OpenClose, terms.openClose},
                                                        {Hedge, terms.hedge},
                                                        {BuySell, terms.side},
                                                        {Price, terms.instrument->PriceText(terms.price)},
                                                        {Quantity, terms.lots},
                                                        {PlacedTime, condition.placedTime},
                                                        {TradingCode, venue.tradingCode},
                                                        {State, condition.state},
                                                        {TriggerTime, condition.triggerTime},
                                                        {WatchedPrice, condition.watchedPrice},
                                                        {LessOrEqual, condition.lessOrEqual},
                                                        {GreaterOrEqual, condition.greaterOrEqual},
                                                        {ConditionCell{kConditionRevisionCell}, condition.revision},
                                                        {AlreadyMet, false},
                                                        {SendState, condition.sendState},
                                                        {TriggerCount, condition.triggerCount}});
}

// The row of a stop loss and take profit pair, with the levels asked for and the conditions that
// watch them. Either condition may be absent, and so may the opening order.
Fields ProfitLossRow(const ProfitLoss& profitLoss) {
    using enum ProfitLossCell;
    const Terms& terms = profitLoss.terms;
    const ProfitLossLevels& levels = profitLoss.levels;
    const Instrument& instrument = *terms.instrument;
    // A level of zero means that it isn't set and gives an empty cell; any other price is
    // formatted by the instrument. Without this an unset stop loss would read as a price of zero.
    const auto priceOrNothing = [&](double price) { return price != 0 ? instrument.PriceText(price) : ""; };
    // Joins the numbers of the conditions that exist: 12 and 13 give "zs:12,zy:13", a stop loss
    // alone gives "zs:12", a take profit alone "zy:13", and neither leaves it empty.
    std::string conditions;
    if (profitLoss.stopLoss) conditions = "zs:" + std::to_string(profitLoss.stopLoss->number);
    // The comma is written only between two entries, so a single one has no stray separator. This
    // must stay between the two appends.
    if (profitLoss.stopLoss && profitLoss.takeProfit) conditions += ',';
    if (profitLoss.takeProfit) conditions += "zy:" + std::to_string(profitLoss.takeProfit->number);
    // An opening order number of -1 says that there is no opening order. The close offset always
    // goes through PriceText, since zero is a real offset and not a missing one.
    return MakeRow<ProfitLossCell>(kProfitLossCellCount,
                                   {{Number, profitLoss.number},
                                    {OpenOrderNumber, profitLoss.opening ? profitLoss.opening->number : -1},
                                    {StopLoss, priceOrNothing(levels.stopLoss)},
                                    {TakeProfit, priceOrNothing(levels.takeProfit)},
                                    {CloseMethod, levels.closeMethod},
                                    {CloseOffset, instrument.PriceText(levels.closeOffset)},
                                    {State, profitLoss.state},
                                    {ConditionNumbers, conditions},
                                    {ProfitLossCell{kProfitLossRevisionCell}, profitLoss.revision},
                                    {Exchange, instrument.venue->code},
                                    {Seat, instrument.venue->seat},
                                    {TradingCode, instrument.venue->tradingCode},
                                    {Contract, instrument.code},
                                    {BuySell, terms.side},
                                    {OpenClose, terms.openClose},
                                    {Hedge, terms.hedge},
                                    {Quantity, terms.lots},
                                    {Price, instrument.PriceText(terms.price)},
                                    {PriceBase, levels.areSpreads},
                                    {OrderingSeat, instrument.venue->orderingSeat},
                                    {TriggerPriceType, levels.triggerPriceType},
                                    {TriggerCount, levels.triggerCount},
                                    {TrailingStop, priceOrNothing(levels.trailingStop)},
                                    {BasePrice, priceOrNothing(profitLoss.basePrice)}});
}

}  // namespace gateway
