// Exchanges, contracts, quotes and the gateway's own servers.

#include "bus/cells/contract_cells.h"
#include "bus/cells/exchange_cells.h"
#include "bus/cells/login_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

Reply ListExchangeNames(Books& books, const Fields&) {
    return Many(books.market.Venues(), [](const Venue& venue) { return Fields{venue.code, venue.name}; });
}

// IsMainSeat and IsLinked are true in each row, as a venue has a single seat; the other flags are
// taken from the venue and must agree with what ListOrderTypes offers for it.
Reply ListExchanges(Books& books, const Fields&) {
    using enum ExchangeCell;
    return Many(books.market.Venues(), [](const Venue& venue) {
        return MakeRow<ExchangeCell>(kExchangeCellCount, {{Code, venue.code},
                                                          {Name, venue.name},
                                                          {ShortName, venue.shortName},
                                                          {Seat, venue.seat},
                                                          {IsMainSeat, true},
                                                          {TakesMarketOrders, venue.takesMarketOrders},
                                                          {HasCloseToday, venue.hasCloseToday},
                                                          {HasCombinations, venue.hasCombinations},
                                                          {IsLinked, true}});
    });
}

// Answers two functions, the seat details and the time offset, with the same rows, so a change to
// the layout reaches both. The offset is 0 for each seat.
Reply ListSeats(Books& books, const Fields&) {
    using enum SeatCell;
    return Many(books.market.Venues(), [](const Venue& venue) {
        return MakeRow<SeatCell>(kSeatCellCount, {{Seat, venue.seat}, {Exchange, venue.code}, {TimeOffset, 0}});
    });
}

// Sends one parameter for each seat, named "STATUS", whose value is the state the venue has at the
// moment of the call.
Reply ListMarketStates(Books& books, const Fields&) {
    using enum TradeParamCell;
    return Many(books.market.Venues(), [](const Venue& venue) {
        return MakeRow<TradeParamCell>(kTradeParamCellCount,
                                       {{Seat, venue.seat}, {Name, "STATUS"}, {Value, venue.state}});
    });
}

Reply ListTradingCodes(Books& books, const Fields&) {
    using enum TradingCodeCell;
    // Capturing books by reference is fine because Many calls the lambda for each venue before it
    // returns and does not keep it.
    return Many(books.market.Venues(), [&books](const Venue& venue) {
        return MakeRow<TradingCodeCell>(kTradingCodeCellCount, {{Account, books.settings.account},
                                                                {Exchange, venue.code},
                                                                {Code, venue.tradingCode},
                                                                {IsDefault, true},
                                                                {Seat, venue.seat}});
    });
}

// Each venue gets 3 rows for single limit orders, 3 more if it has combinations, and 2 + 4 more if
// it takes market orders. So a venue with neither has 3 rows, one with combinations only 6, one
// with market orders only 9, and one with both 12.
Reply ListOrderTypes(Books& books, const Fields&) {
    using enum OrderTypeCell;
    std::vector<Fields> rows;
    for (const Venue& venue : books.market.Venues()) {
        // Adds one row for each time condition given, all with the same product kind and price
        // type. It writes to rows and reads the current venue through its captures.
        const auto allow = [&](int productKind, int priceType, std::initializer_list<int> timeConditions) {
            for (const int timeCondition : timeConditions) {
                rows.push_back(MakeRow<OrderTypeCell>(kOrderTypeCellCount, {{Exchange, venue.code},
                                                                            {PriceType, priceType},
                                                                            {TimeCondition, timeCondition},
                                                                            {ProductKind, productKind}}));
            }
        };
        constexpr int kSingle = 0, kCombination = 1, kLimit = 0, kMarket = 1;
        constexpr int kDay = 0, kFillOrKill = 1, kFillAndKill = 2;
        allow(kSingle, kLimit, {kDay, kFillOrKill, kFillAndKill});
        if (venue.hasCombinations) allow(kCombination, kLimit, {kDay, kFillOrKill, kFillAndKill});
        // Moves on to the next venue, so whatever is added below this line applies only to venues
        // that take market orders.
        if (!venue.takesMarketOrders) continue;
        // Market orders get no kFillOrKill row, unlike limit orders.
        allow(kSingle, kMarket, {kDay, kFillAndKill});
        // Price types 3 to 6 are offered for single contracts and for the day only.
        for (const int stopType : {3, 4, 5, 6}) allow(kSingle, stopType, {kDay});
    }
    return Many(rows);
}

Reply ListContracts(Books& books, const Fields&) {
    using enum ContractCell;
    std::vector<Fields> rows;
    for (const Instrument& instrument : books.market.Instruments()) {
        // Keeps combinations and indices out; those have lists of their own with other cells.
        if (instrument.type != Instrument::Type::Future) continue;
        rows.push_back(MakeRow<ContractCell>(kContractCellCount, {{Exchange, instrument.venue->code},
                                                                  {ExchangeName, instrument.venue->name},
                                                                  {Code, instrument.code},
                                                                  {Name, instrument.name},
                                                                  {Multiplier, instrument.multiplier},
                                                                  {DeliveryMonth, instrument.month},
                                                                  {VarietyCode, instrument.variety},
                                                                  {VarietyName, instrument.varietyName},
                                                                  {PriceTick, instrument.PriceText(instrument.tick)},
                                                                  {Currency, kYuan}}));
    }
    return Many(rows);
}

Reply ListIndices(Books& books, const Fields&) {
    using enum IndexContractCell;
    std::vector<Fields> rows;
    for (const Instrument& index : books.market.Instruments()) {
        if (index.type != Instrument::Type::Index) continue;
        // The tick is passed as a number here, while the contract lists send it as text formatted
        // by PriceText.
        rows.push_back(MakeRow<IndexContractCell>(
            kIndexContractCellCount,
            {{Exchange, index.venue->code}, {Code, index.code}, {Name, index.name}, {PriceTick, index.tick}}));
    }
    return Many(rows);
}

// Uses Find rather than FindFuture, so it is not limited to futures: a combination can be asked
// for by its full code, in the form FindCombination puts together.
Reply TellQuote(Books& books, const Fields& items) {
    const auto [exchange, contract] = Take<2>(items);
    return One(books.market.Find(exchange, contract).QuoteRow());
}

// "S,cu2703;D,m2705;" is answered with "68000;3000;". An unknown contract keeps its place with a 0.
Reply TellLastPrices(Books& books, const Fields& items) {
    const std::vector<Instrument>& instruments = books.market.Instruments();
    std::string prices;
    for (const std::string& entry : Split(Take<1>(items)[0], ';')) {
        // The added comma closes the last field just as ';' closes each entry, so both splits see
        // the same shape: "S,cu2703" is split as "S,cu2703,".
        const auto [exchange, contract] = Take<2>(Split(entry + ',', ','));
        // The contract code alone decides the match, and the first instrument that has it is
        // taken.
        const auto found = std::ranges::find(instruments, contract, &Instrument::code);
        // The brackets are needed because + binds tighter than the conditional. Each entry adds
        // exactly one price and one ';', so the caller can match prices to its request by
        // position.
        prices += (found == instruments.end() ? "0" : found->PriceText(found->quote.last)) + ';';
    }
    return One({prices});
}

// Ignores the items and announces the current quote of each instrument, combinations and indices
// included, before the reply is returned. No list of subscribers is kept here.
Reply Subscribe(Books& books, const Fields&) {
    for (const Instrument& instrument : books.market.Instruments()) books.Announce("QUOTE", instrument.QuoteRow());
    return One({"0", ""});
}

Reply TellSystemDate(Books& books, const Fields&) {
    using enum SystemDateCell;
    // Trading date and calendar date are the same configured value; only the time comes from the
    // books' clock.
    const std::string& date = books.settings.tradingDate;
    return One(MakeRow<SystemDateCell>(kSystemDateCellCount,
                                       {{TradingDate, date}, {CalendarDate, date}, {Time, books.Now()}}));
}

// Built by hand because neither helper fits: One would leave out the data line, and Many would put
// a count and an empty field in the status. The status carries the account and quote token, and
// the single line names this machine and the configured port.
Reply ListQuoteServers(Books& books, const Fields&) {
    const Settings& settings = books.settings;
    return {{"1", settings.account, settings.quoteToken}, {{"127.0.0.1", std::to_string(settings.port)}}};
}

}  // namespace

// ListSeats stands under two codes on purpose of the table: each code needs its own entry, even
// when the handler is shared.
Functions ReferenceFunctions() {
    return {{FunctionCode::QueryExchangeNames, ListExchangeNames},
            {FunctionCode::QueryExchangeDetails, ListExchanges},
            {FunctionCode::QuerySeatInfo, ListSeats},
            {FunctionCode::QuerySeatTimeOffset, ListSeats},
            {FunctionCode::QueryTradeSettleParams, ListMarketStates},
            {FunctionCode::QueryTradingCodes, ListTradingCodes},
            {FunctionCode::QueryOrderTypes, ListOrderTypes},
            {FunctionCode::QueryContracts, ListContracts},
            {FunctionCode::QueryCommodityIndex, ListIndices},
            {FunctionCode::QueryQuote, TellQuote},
            {FunctionCode::QueryLastPrices, TellLastPrices},
            {FunctionCode::SubscribeQuotes, Subscribe},
            {FunctionCode::QuerySystemDate, TellSystemDate},
            {FunctionCode::QuoteServerList, ListQuoteServers}};
}

}  // namespace gateway
