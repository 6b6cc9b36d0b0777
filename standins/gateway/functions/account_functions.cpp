// Deals, positions, funds, tradable lots and rates.

#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/lots_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/rate_cells.h"
#include "standins/gateway/books/account.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

// Scales the broker's risk down to the exchange's: a risk of 0.5 is told as 0.4 in the exchange
// cell.
constexpr double kExchangeShareOfMargin = 0.8;

// An empty filter accepts every value; otherwise the two must be equal as text, with no prefix or
// case folding.
bool Matches(const std::string& filter, const std::string& value) {
    return filter.empty() || filter == value;
}

// The rows whose date lies between the request's first two items; an empty date sets no bound.
template <class Cell>
Reply Between(std::vector<Fields> rows, Cell date, const Fields& items) {
    // The bindings refer to the first two request items in order: the earliest date, then the
    // latest.
    const auto [first, last] = Take<2>(items);
    // Both bounds are inclusive. Dates are compared as text, which gives calendar order only while
    // they are all written year first and at one width. An empty first date needs no test, as no
    // text sorts before an empty one; an empty last date does, because every date sorts after it
    // and all rows would be dropped.
    std::erase_if(rows, [&](Fields& row) { return At(row, date) < first || (!last.empty() && At(row, date) > last); });
    return Many(rows);
}

// Answers the stored rows as they were built when the deals were made.
Reply ListDeals(Books& books, const Fields&) {
    return Many(books.deals);
}

// The past deals are passed by value, so the filter erases from a copy and the books keep them
// all.
Reply ListPastDeals(Books& books, const Fields& items) {
    return Between(books.pastDeals, DealCell::TradingDate, items);
}

// Works on a copy like ListPastDeals. The rows include those that MoveMoney adds with the trading
// date of the transfer.
Reply ListMoneyMoves(Books& books, const Fields& items) {
    return Between(books.moneyMoves, HistoryMoneyCell::Date, items);
}

// Shared by single positions and by the subtotals. The label is the venue's name for a position
// and a caption for a subtotal.
Fields LotsRow(const std::string& label, const std::string& side, const PositionTotals& held) {
    using enum PositionCell;
    // The side that isn't held gets fresh totals, so its cells are filled from initial values and
    // the row keeps one shape for both sides. For 3 bought lots the buy cells tell 3 and the sell
    // cells tell nothing held.
    const PositionTotals buy = side == kBuy ? held : PositionTotals{};
    const PositionTotals sell = side == kSell ? held : PositionTotals{};
    return MakeRow<PositionCell>(kPositionCellCount, {{Label, label},
                                                      {BuyQuantity, buy.lots},
                                                      {BuyPrice, buy.holdAverage},
                                                      {SellQuantity, sell.lots},
                                                      {SellPrice, sell.holdAverage},
                                                      {TodayBuyQuantity, buy.todayLots},
                                                      {TodaySellQuantity, sell.todayLots},
                                                      {OpenAverage, held.openAverage},
                                                      {HoldAverage, held.holdAverage},
                                                      {Direction, side}});
}

// Takes the common lots cells from LotsRow and adds those that only a real position has, such as
// contract, hedge and last price. Subtotal rows go without them.
Fields PositionRow(const Position& position) {
    using enum PositionCell;
    const Instrument& instrument = *position.instrument;
    Fields row = LotsRow(instrument.venue->name, position.side, Total(position));
    At(row, Exchange) = instrument.venue->code;
    At(row, Contract) = instrument.code;
    At(row, Hedge) = position.hedge;
    At(row, LastPrice) = instrument.PriceText(instrument.quote.last);
    At(row, HedgeText) = HedgeWording(position.hedge);
    At(row, TradingCode) = instrument.venue->tradingCode;
    At(row, Seat) = instrument.venue->seat;
    return row;
}

// Lists the positions that pass the filters and, unless told otherwise, one subtotal for each
// side. The subtotals cover only the listed rows, not the whole account.
Reply ListPositions(Books& books, const Fields& items) {
    // The first four request items are skipped and the next four are read.
    const auto [tradingCode, contract, side, withoutSubtotals] = Take<4>(DropFirst(items, 4));
    std::vector<Fields> rows;
    PositionTotals bought, sold;
    for (const Position& position : books.positions) {
        const Instrument& instrument = *position.instrument;
        // Positions in a combination, recognised by its having legs, are left out here. The
        // remaining tests drop a position that fails any of the three filters.
        if (!instrument.legs.empty() || !Matches(tradingCode, instrument.venue->tradingCode) ||
            !Matches(contract, instrument.code) || !Matches(side, position.side)) {
            continue;
        }
        rows.push_back(PositionRow(position));
        // A reference, so that the additions land in the chosen side's totals. Only lots are
        // summed, not averages: buys of 3 and 2 lots give a buy subtotal of 5, while the average
        // prices keep their initial values.
        PositionTotals& subtotal = position.side == kBuy ? bought : sold;
        subtotal.lots += Total(position).lots;
        subtotal.todayLots += Total(position).todayLots;
    }
    // An empty list gets no subtotals. When there is any row both are added, even if one side has
    // no positions, and always after the positions themselves.
    if (!rows.empty() && withoutSubtotals != "1") {
        rows.push_back(LotsRow("买小计", kBuy, bought));
        rows.push_back(LotsRow("卖小计", kSell, sold));
    }
    return Many(rows);
}

// Answers one row for each of two currencies. The yuan figures come from a single ComputeFunds
// call, so equity, margins and frozen sums belong to the same moment.
Reply ListFunds(Books& books, const Fields&) {
    using enum FundsCell;
    const Funds funds = ComputeFunds(books);
    const double margin = funds.buyMargin + funds.sellMargin;
    // The share of equity taken up by margin. Margin of 60000 on equity of 50000 gives 1.2, which
    // is above 1 and so sets risk level "1". Equity of zero or less gives 0 and avoids the
    // division.
    const double risk = funds.equity > 0 ? margin / funds.equity : 0;
    Fields yuan = MakeRow<FundsCell>(kFundsCellCount, {{Equity, funds.equity},
                                                       {BrokerRisk, Decimal(risk, 4)},
                                                       {ExchangeRisk, Decimal(risk * kExchangeShareOfMargin, 4)},
                                                       {RiskLevel, funds.equity < 0 ? "3"
                                                                   : risk > 1       ? "1"
                                                                                    : "0"},
                                                       {PreviousBalance, books.previousBalance},
                                                       {NetDeposit, books.netDeposit},
                                                       {Available, funds.available},
                                                       {CloseProfit, books.closeProfit},
                                                       {FloatingProfit, funds.floatingProfit},
                                                       {BuyMargin, funds.buyMargin},
                                                       {SellMargin, funds.sellMargin},
                                                       {Margin, margin},
                                                       {Fee, books.fees},
                                                       {FrozenFee, funds.frozenFee},
                                                       {BuyFrozen, funds.buyFrozen},
                                                       {SellFrozen, funds.sellFrozen},
                                                       {Frozen, funds.buyFrozen + funds.sellFrozen}});
    // Cells still empty after MakeRow become a formatted zero, so every figure in the row can be
    // read as a number.
    std::ranges::replace(yuan, std::string(), Decimal(0));
    const Fields dollars(kFundsCellCount, Decimal(0));
    // The currency code is put in front of the figures. The FundsCell positions are counted
    // without it, so it must be added last, after all cells have been addressed.
    return Many({Fields{kYuan} + yuan, Fields{"2"} + dollars});
}

// An empty currency counts as yuan, through Matches; any other currency has nothing to withdraw.
// The currency is answered just as it was asked, even when empty.
Reply TellWithdrawable(Books& books, const Fields& items) {
    const auto [spare, currency] = Take<2>(items);
    return One(MakeRow<WithdrawableCell>(
        kWithdrawableCellCount, {{WithdrawableCell::Amount, Matches(currency, kYuan) ? Withdrawable(books) : 0},
                                 {WithdrawableCell::Currency, currency}}));
}

// Openable is worked out once for the given price, and the same number is told for buying, for
// selling and for both.
Reply TellOpenLots(Books& books, const Fields& items) {
    const auto [contract, exchange, price] = Take<3>(items);
    const int lots = Openable(books, books.market.Find(exchange, contract), ToNumber(price));
    return One(MakeRow<OpenLotsCell>(kOpenLotsCellCount, {{OpenLotsCell::Openable, lots},
                                                          {OpenLotsCell::Available, ComputeFunds(books).available},
                                                          {OpenLotsCell::BuyOpenable, lots},
                                                          {OpenLotsCell::SellOpenable, lots}}));
}

// Asks Closable once per side with the same hedge. Trading code, seat and contract are echoed from
// the request, so the caller can match the answer to its question.
Reply TellBuySellCloseLots(Books& books, const Fields& items) {
    using enum BuySellCloseLotsCell;
    const auto [tradingCode, seat, exchange, contract, hedge] = Take<5>(items);
    const Instrument& instrument = books.market.Find(exchange, contract);
    const ClosableLots buy = Closable(books, instrument, kBuy, hedge);
    const ClosableLots sell = Closable(books, instrument, kSell, hedge);
    return One(MakeRow<BuySellCloseLotsCell>(kBuySellCloseLotsCellCount, {{TradingCode, tradingCode},
                                                                          {Seat, seat},
                                                                          {Contract, contract},
                                                                          {BuyClosable, buy.all},
                                                                          {BuyClosableToday, buy.today},
                                                                          {SellClosable, sell.all},
                                                                          {SellClosableToday, sell.today},
                                                                          {Available, ComputeFunds(books).available}}));
}

// The one-sided form of TellBuySellCloseLots. The request names the contract before the exchange,
// while Find takes the exchange first.
Reply ListCloseLots(Books& books, const Fields& items) {
    const auto [contract, exchange, side, hedge, seat, tradingCode] = Take<6>(items);
    const ClosableLots lots = Closable(books, books.market.Find(exchange, contract), side, hedge);
    using enum CloseLotsCell;
    return Many({MakeRow<CloseLotsCell>(kCloseLotsCellCount, {{Seat, seat},
                                                              {TradingCode, tradingCode},
                                                              {Available, ComputeFunds(books).available},
                                                              {Closable, lots.all},
                                                              {ClosableToday, lots.today},
                                                              {Exchange, exchange}})});
}

// Margin by amount and the fee by lots; every other rate is zero.
template <class Cell>
Fields RateRow(int cellCount, Cell firstFee, std::initializer_list<Cell> firstMargins) {
    // Offsets counted from the first cell of a fee or margin group, not positions in the row. They
    // must keep to the order in which the cells of such a group are laid out.
    constexpr int kFeeByLots = 1, kCloseTodayFeeByLots = 7, kBuyByAmount = 0, kSellByAmount = 2;
    Fields row(cellCount, "0");
    At(row, firstFee, kFeeByLots) = At(row, firstFee, kCloseTodayFeeByLots) = Decimal(kFeePerLot);
    // Each group gets the same rate for buying and selling. TellRates passes two groups, ListRates
    // one.
    for (const Cell first : firstMargins)
        At(row, first, kBuyByAmount) = At(row, first, kSellByAmount) = Decimal(kMarginRate);
    return row;
}

Reply TellRates(Books& books, const Fields& items) {
    using enum FeeRateCell;
    const auto [exchange, seat, contract] = Take<3>(items);
    // The result is dropped: the rates come from constants and don't depend on the contract found.
    books.market.FindFuture(exchange, contract);
    return One(RateRow(kFeeRateCellCount, FirstFee, {FirstSpeculationMargin, FirstHedgeMargin}));
}

Reply ListRates(Books& books, const Fields& items) {
    using enum FeeRateExCell;
    const auto [date, exchange, seat, contract] = Take<4>(items);
    books.market.FindFuture(exchange, contract);
    // Builds one row for each of the three hedge codes. The rows differ only in their hedge cell,
    // as the rates are the same for all.
    return Many(Fields{"0", "1", "2"}, [](const std::string& hedge) {
        Fields row = RateRow(kFeeRateExCellCount, FirstFee, {FirstMargin});
        At(row, Hedge) = hedge;
        return row;
    });
}

}  // namespace

// The handlers are local to this file, so this table is the only way to reach them; a new one does
// nothing until it is listed here.
Functions AccountFunctions() {
    return {{FunctionCode::QueryDeals, ListDeals},
            {FunctionCode::QueryHistoryDeals, ListPastDeals},
            {FunctionCode::QueryDepositsWithdrawals, ListMoneyMoves},
            {FunctionCode::QueryPositions, ListPositions},
            {FunctionCode::QueryFunds, ListFunds},
            {FunctionCode::QueryWithdrawableFunds, TellWithdrawable},
            {FunctionCode::QueryOpenLots, TellOpenLots},
            {FunctionCode::QueryBuySellCloseLots, TellBuySellCloseLots},
            {FunctionCode::QueryCloseLots, ListCloseLots},
            {FunctionCode::QueryFeeRates, TellRates},
            {FunctionCode::QueryFeeRatesEx, ListRates}};
}

}  // namespace gateway
