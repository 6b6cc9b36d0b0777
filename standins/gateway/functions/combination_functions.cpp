// Combination orders, positions and their reference data.

#include "bus/cells/combination_cells.h"
#include "bus/cells/lots_cells.h"
#include "standins/gateway/books/account.h"
#include "standins/gateway/books/orders.h"
#include "standins/gateway/books/rows.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

// Sets how many leg codes FindCombination takes and is reported as LegCount. The rows below index
// legs[0] and legs[1] directly and StrategyRow appends two leg blocks, so changing this number
// alone is not enough.
constexpr int kLegs = 2;
// Caps the openable lots in TellLots and is sent as MaxQuantity in ListContracts, so both replies
// give the terminal the same ceiling.
constexpr int kMaxLotsPerOrder = 500;

// Rebuilds the instrument code from its parts and looks that up: kind "SP" with legs "m2705" and
// "m2709" becomes "SP m2705&m2709". The order of the legs is part of the code, so swapped legs ask
// for another instrument.
const Instrument& FindCombination(const Books& books, const std::string& exchange, const std::string& kind,
                                  const Fields& legs) {
    const auto [first, second] = Take<kLegs>(legs);
    return books.market.Find(exchange, kind + ' ' + first + '&' + second);
}

// Wherever it is sent, a combination order's row follows one field that holds the account.
Fields AccountAndOrder(const Books& books, const Order& order) {
    return Fields{books.settings.account} + CombinationOrderRow(order);
}

// Items 0 to 2 say who trades and where, 6 to 14 hold the terms and options, and the two leg codes
// start at 15; items 3 to 5 are not read. The access check and ReadTerms both come before
// EnterOrder, so a request that throws in either leaves no order behind.
Reply Send(Books& books, const Fields& items) {
    const auto [tradingCode, exchange, seat] = Take<3>(items);
    const auto [lots, price, kind, priceType, timeCondition, combineType, side, openClose, hedge] =
        Take<9>(DropFirst(items, 6));
    const Instrument& instrument = FindCombination(books, exchange, kind, DropFirst(items, 15));
    instrument.venue->CheckAccess(seat, tradingCode);
    // Naming the members leaves the options not listed here at their defaults, whatever their
    // place in OrderOptions.
    const OrderOptions options{.priceType = priceType, .timeCondition = timeCondition, .combineType = combineType};
    const Order& order = EnterOrder(books, ReadTerms(instrument, side, openClose, hedge, lots, price), options);
    return One(AccountAndOrder(books, order));
}

// Unlike the cancel request for a plain order, this one starts with the two seats and the number,
// with nothing to skip.
Reply Cancel(Books& books, const Fields& items) {
    const auto [seat, orderingSeat, number] = Take<3>(items);
    Order& order = FindNumbered(books.orders, number, "组合委托单");
    const Instrument& instrument = *order.terms.instrument;
    // books.orders holds plain and combination orders under one numbering, so a number alone could
    // reach a plain order. An instrument without legs, or a different ordering seat, is answered
    // as if the order did not exist.
    if (instrument.legs.empty() || instrument.venue->orderingSeat != orderingSeat) throw Refusal{"组合委托单不存在"};
    instrument.venue->CheckAccess(seat, "");
    CancelOrder(books, order);
    // The row is built after CancelOrder, so the reply shows the order as that call left it.
    return One(AccountAndOrder(books, order));
}

// Takes the orders whose instrument has legs; the plain order list takes those without, so an
// order shows up in exactly one of the two.
Reply ListOrders(Books& books, const Fields&) {
    std::vector<Fields> rows;
    for (const Order& order : books.orders) {
        if (!order.terms.instrument->legs.empty()) rows.push_back(AccountAndOrder(books, order));
    }
    return Many(rows);
}

// Gives one row for each position, not for each combination: a buy and a sell position in the same
// instrument make two rows, each with just its own side filled from the totals.
Reply ListPositions(Books& books, const Fields&) {
    using enum CombinationPositionCell;
    std::vector<Fields> rows;
    for (const Position& position : books.positions) {
        const Instrument& instrument = *position.instrument;
        // Besides leaving out plain positions, this guards the indexing of legs further down,
        // which relies on a combination having both its legs.
        if (instrument.legs.empty()) continue;
        const PositionTotals held = Total(position);
        // A row has cells for both sides, but a position has one. For a buy position of 3 lots, 2
        // of them from today, buy holds 3 and 2 while sell stays a fresh PositionTotals.
        const PositionTotals buy = position.side == kBuy ? held : PositionTotals{};
        const PositionTotals sell = position.side == kSell ? held : PositionTotals{};
        rows.push_back(MakeRow<CombinationPositionCell>(
            kCombinationPositionCellCount, {{Label, instrument.venue->name},
                                            {Exchange, instrument.venue->code},
                                            {Kind, instrument.variety},
                                            {KindName, instrument.varietyName},
                                            {TradingCode, instrument.venue->tradingCode},
                                            {Legs, instrument.legs[0]->code + '&' + instrument.legs[1]->code},
                                            {BuyQuantity, buy.lots},
                                            {TodayBuyQuantity, buy.todayLots},
                                            {SellQuantity, sell.lots},
                                            {TodaySellQuantity, sell.todayLots},
                                            {BuyPrice, buy.openAverage},
                                            {SellPrice, sell.openAverage},
                                            {BuyMargin, 0.0},
                                            {SellMargin, 0.0}}));
    }
    return Many(rows);
}

// Items 0 to 4 are read, item 5 is skipped and the leg codes start at 6. The side matters only for
// the closable lots; the openable figure is computed without it.
Reply TellLots(Books& books, const Fields& items) {
    const auto [tradingCode, exchange, seat, kind, side] = Take<5>(items);
    const Instrument& instrument = FindCombination(books, exchange, kind, DropFirst(items, 6));
    // The cells are written with their enum name because using enum would bring Openable and
    // Closable into this scope and hide the functions of the same names called here.
    return One(MakeRow<CombinationLotsCell>(
        kCombinationLotsCellCount,
        {{CombinationLotsCell::Openable, std::min(kMaxLotsPerOrder, Openable(books, instrument, 0))},
         {CombinationLotsCell::Closable, Closable(books, instrument, side, kSpeculation).all},
         {CombinationLotsCell::Available, ComputeFunds(books).available}}));
}

Reply ListContracts(Books& books, const Fields&) {
    using enum CombinationContractCell;
    std::vector<Fields> rows;
    for (const Instrument& instrument : books.market.Instruments()) {
        // Instruments() also yields futures and indices. Skipping whatever has no legs is what
        // allows legs[0] and legs[1] below.
        if (instrument.legs.empty()) continue;
        rows.push_back(MakeRow<CombinationContractCell>(kCombinationContractCellCount,
                                                        {{Exchange, instrument.venue->code},
                                                         {Kind, instrument.variety},
                                                         {KindName, instrument.varietyName},
                                                         {Code, instrument.code},
                                                         {Leg1, instrument.legs[0]->code},
                                                         {Leg2, instrument.legs[1]->code},
                                                         {MaxQuantity, kMaxLotsPerOrder},
                                                         {PriceTick, instrument.PriceText(instrument.tick)},
                                                         {LegCount, kLegs}}));
    }
    return Many(rows);
}

// The second leg trades the other side; in a swap it also closes what the first opens.
Fields StrategyRow(const Instrument& instrument, bool isSwap, const std::string& side, const std::string& openClose) {
    using enum CombinationStrategyCell;
    // Makes the block of cells for one leg. Both legs get a ratio of 1, so they trade the same
    // number of lots.
    const auto leg = [](const std::string& legSide, const std::string& legOpenClose) {
        return MakeRow<StrategyLegCell>(kStrategyLegCellCount, {{StrategyLegCell::BuySell, legSide},
                                                                {StrategyLegCell::OpenClose, legOpenClose},
                                                                {StrategyLegCell::Ratio, 1}});
    };
    // Used for the second leg of a swap only: kOpen turns into kClose, and any other value into
    // kOpen.
    const std::string& swapped = openClose == kOpen ? kClose : kOpen;
    // The head is made exactly FirstLeg cells long, so the first leg block appended to it lands on
    // FirstLeg and the second right behind it. A buy that opens gives buy/open and sell/open, or
    // buy/open and sell/close when it is a swap.
    Fields row = MakeRow<CombinationStrategyCell>(static_cast<int>(FirstLeg), {{Exchange, instrument.venue->code},
                                                                               {Kind, instrument.variety},
                                                                               {CombineType, isSwap},
                                                                               {BuySell, side},
                                                                               {OpenClose, openClose},
                                                                               {LegCount, kLegs}}) +
                 leg(side, openClose) + leg(Opposite(side), isSwap ? swapped : openClose);
    // Brings the row to its full cell count after the two legs; fields added here are empty.
    row.resize(kCombinationStrategyCellCount);
    return row;
}

// Lists every mix of plain or swap, buy or sell, and open or close, which makes 2 x 2 x 2 = 8 rows
// for each combination, the plain ones first.
Reply ListStrategies(Books& books, const Fields&) {
    std::vector<Fields> rows;
    for (const Instrument& instrument : books.market.Instruments()) {
        if (instrument.legs.empty()) continue;
        for (const bool isSwap : {false, true}) {
            for (const std::string& side : {kBuy, kSell}) {
                rows.push_back(StrategyRow(instrument, isSwap, side, kOpen));
                rows.push_back(StrategyRow(instrument, isSwap, side, kClose));
            }
        }
    }
    return Many(rows);
}

}  // namespace

// The entries leave out identityFields, so each function expects the full four identity fields
// before its items. Handlers share names such as Send and Cancel with the order functions; the
// unnamed namespace keeps them apart.
Functions CombinationFunctions() {
    return {{FunctionCode::SendCombinationOrder, Send},
            {FunctionCode::CancelCombinationOrder, Cancel},
            {FunctionCode::QueryCombinationOrders, ListOrders},
            {FunctionCode::QueryCombinationPositions, ListPositions},
            {FunctionCode::QueryCombinationLots, TellLots},
            {FunctionCode::QueryCombinationContracts, ListContracts},
            {FunctionCode::QueryCombinationStrategies, ListStrategies}};
}

}  // namespace gateway
