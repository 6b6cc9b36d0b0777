/*
 * Holds a fixed list of venues and instruments and makes their quotes, either set from outside
 * through SetQuote or moved by a seeded random walk in Step. Combinations have no quotes of their
 * own: both ways end in DeriveCombinationQuotes, which works them out from the two legs and so
 * must run after the legs have moved. Instruments point to venues and to their legs inside the two
 * vectors, so neither vector may grow or be reordered once the constructor is done.
 */
#include "standins/gateway/books/market.h"

#include <algorithm>
#include <cmath>

#include "bus/cells/quote_cells.h"

namespace gateway {
namespace {

constexpr double kDailyRange = 0.05;
constexpr int kOpenInterest = 120000;
constexpr int kDeeperLevels = 4;
constexpr int kWalkRangeTicks = 20;  // keeps the walk well inside the limits

// A code is the position of its wording written as text, so "1" gives the second one. Text is
// compared, not a number, so "01" and an empty code are refused.
std::string Wording(const std::string& code, const Fields& wordings, const std::string& what) {
    for (std::size_t i = 0; i < wordings.size(); ++i) {
        if (code == std::to_string(i)) return wordings[i];
    }
    throw Refusal{what + "不正确"};
}

double Range(const Instrument& instrument) {
    // One leg may rise fully while the other falls fully, so the ranges add up: 150 for m2705 and
    // 152 for m2709 make 302, and around a settlement of -50 the limits are -352 and 252.
    if (!instrument.legs.empty()) return Range(*instrument.legs[0]) + Range(*instrument.legs[1]);
    // Rounded down to whole ticks: 5% of 3050 is 152.5, which gives 152 at a tick of 1. The
    // tolerance keeps a quotient that falls just short of a whole number from losing a tick.
    return std::floor(instrument.settlement * kDailyRange / instrument.tick + kPriceTolerance) * instrument.tick;
}

void Move(Quote& quote, double last, double bid, double ask) {
    quote.last = last;
    quote.bid = bid;
    quote.ask = ask;
    // Zero volume marks the first quote, which sets both extremes. Comparing with the initial 0
    // would give a wrong high for a combination whose prices are negative.
    quote.high = quote.volume == 0 ? last : std::max(quote.high, last);
    quote.low = quote.volume == 0 ? last : std::min(quote.low, last);
    quote.volume += 10;
}

void MoveTo(Instrument& instrument, double last) {
    Move(instrument.quote, last, last - instrument.tick, last + instrument.tick);
}

}  // namespace

const std::string& Opposite(const std::string& side) {
    return side == kBuy ? kSell : kBuy;
}

std::string SideWording(const std::string& side) {
    return Wording(side, {"买入", "卖出"}, "买卖标志");
}

std::string OpenCloseWording(const std::string& openClose) {
    return Wording(openClose, {"开仓", "平仓", "平今"}, "开平标志");
}

std::string HedgeWording(const std::string& hedge) {
    return Wording(hedge, {"投机", "保值", "套利"}, "投保标志");
}

void Venue::CheckAccess(const std::string& givenSeat, const std::string& givenTradingCode) const {
    if (!givenSeat.empty() && givenSeat != seat) throw Refusal{"席位不正确"};
    if (!givenTradingCode.empty() && givenTradingCode != tradingCode) throw Refusal{"交易编码不正确"};
}

void Venue::CheckOpen() const {
    if (state != kMarketOpen) throw Refusal{"当前不是交易时间"};
}

bool Quote::IsReachedBy(const std::string& side, double price) const {
    // At an ask of 3501, a buy at 3501 or more is reached and one at 3500 is not; a sell is
    // compared with the bid the other way round.
    return side == kBuy ? price > ask - kPriceTolerance : price < bid + kPriceTolerance;
}

bool Instrument::HasPriceFor(const std::string& side) const {
    if (legs.empty()) return quote.PriceFor(side) > 0;
    // Selling the second leg is part of buying the combination, so that leg needs a price for the
    // opposite side. The combination's own price can't tell, as 0 or less is a valid difference.
    return legs[0]->HasPriceFor(side) && legs[1]->HasPriceFor(side == kBuy ? kSell : kBuy);
}

double Instrument::UpperLimit() const {
    return settlement + Range(*this);
}

double Instrument::LowerLimit() const {
    return settlement - Range(*this);
}

std::string Instrument::PriceText(double price) const {
    // A tick of 1 or more gives no decimals, 0.2 gives one and 0.02 gives two.
    return Decimal(price, tick >= 1 ? 0 : tick >= 0.1 ? 1 : 2);
}

void Instrument::CheckPrice(double price) const {
    // The remainder is taken to the nearest multiple, so a price a rounding error below a tick
    // passes as well as one just above. At a tick of 0.02, 480.01 is 0.01 off and refused.
    if (std::abs(std::remainder(price, tick)) > kPriceTolerance) throw Refusal{"价格不符合最小变动价位"};
    if (price > UpperLimit() + kPriceTolerance || price < LowerLimit() - kPriceTolerance) {
        throw Refusal{"价格超出涨跌停板"};
    }
}

Fields Instrument::QuoteRow() const {
    using enum QuoteCell;
    // The bid is what a seller meets, so its volume is asked for with kSell, and the ask's with
    // kBuy. Turnover values the whole volume at the last price: 10 lots at 3500 with a multiplier
    // of 10 make 350,000. The limits need "this->" because the enumerators hide the methods of the
    // same name.
    Fields row = MakeRow<QuoteCell>(kLayout2QuoteCellCount, {{Exchange, venue->code},
                                                             {Contract, code},
                                                             {Name, name},
                                                             {PreviousClose, PriceText(settlement)},
                                                             {Open, PriceText(settlement)},
                                                             {High, PriceText(quote.high)},
                                                             {Low, PriceText(quote.low)},
                                                             {Last, PriceText(quote.last)},
                                                             {Volume, quote.volume},
                                                             {Turnover, quote.last * quote.volume * multiplier},
                                                             {BidPrice, PriceText(quote.bid)},
                                                             {AskPrice, PriceText(quote.ask)},
                                                             {BidVolume, LotsFor(kSell)},
                                                             {AskVolume, LotsFor(kBuy)},
                                                             {UpperLimit, PriceText(this->UpperLimit())},
                                                             {LowerLimit, PriceText(this->LowerLimit())},
                                                             {PreviousSettlement, PriceText(settlement)},
                                                             {Settlement, PriceText((quote.high + quote.low) / 2)},
                                                             {OpenInterest, kOpenInterest}});
    for (int level = 0; level < kDeeperLevels; ++level) {
        const int ticksAway = level + 1;
        if (HasPriceFor(kSell)) {
            // Volume and price alternate in the cells. With 50 lots on offer and a bid of 3499 at
            // a tick of 1, the first deeper level shows 60 lots at 3498.
            At(row, Layout2Bids, 2 * level) = std::to_string(quote.lotsOnOffer + 10 * ticksAway);
            At(row, Layout2Bids, 2 * level + 1) = PriceText(quote.bid - ticksAway * tick);
        }
        if (HasPriceFor(kBuy)) {
            At(row, Layout2Asks, 2 * level) = std::to_string(quote.lotsOnOffer + 15 * ticksAway);
            At(row, Layout2Asks, 2 * level + 1) = PriceText(quote.ask + ticksAway * tick);
        }
    }
    return row;
}

Market::Market(unsigned seed)
    : m_venues{{"S", "上期所", "sfe", "S001", "S901", "81000001", false, true, false},
               {"D", "大商所", "dce", "D001", "D901", "82000001", true, false, true},
               {"Z", "郑商所", "czce", "Z001", "Z901", "83000001", true, false, true},
               {"J", "中金所", "cffex", "J001", "J901", "84000001", true, false, false}},
      m_walk(seed) {
    using enum Instrument::Type;
    const Venue *sfe = &m_venues[0], *dce = &m_venues[1], *czce = &m_venues[2], *cffex = &m_venues[3];
    m_instruments = {
        {Future, sfe, "cu2703", "沪铜2703", "cu", "铜", "2703", 5, 10, 68000, {}, {}},
        {Future, sfe, "rb2705", "螺纹2705", "rb", "螺纹钢", "2705", 10, 1, 3500, {}, {}},
        {Future, sfe, "au2706", "沪金2706", "au", "黄金", "2706", 1000, 0.02, 480, {}, {}},
        {Future, dce, "m2705", "豆粕2705", "m", "豆粕", "2705", 10, 1, 3000, {}, {}},
        {Future, dce, "m2709", "豆粕2709", "m", "豆粕", "2709", 10, 1, 3050, {}, {}},
        {Future, czce, "SR705", "白糖705", "SR", "白糖", "705", 10, 1, 6000, {}, {}},
        {Future, czce, "SR709", "白糖709", "SR", "白糖", "709", 10, 1, 5950, {}, {}},
        {Future, cffex, "IF2703", "股指2703", "IF", "股指", "2703", 300, 0.2, 3900, {}, {}},
        {Index, dce, "DCI", "商品指数", "", "", "", 1, 0.1, 1000, {}, {}},
        {Combination, dce, "SP m2705&m2709", "豆粕跨期", "SP", "期货跨期", "", 10, 1, -50, {}, {}},
        {Combination, czce, "SPD SR705&SR709", "白糖跨期", "SPD", "期货跨期", "", 10, 1, 50, {}, {}},
    };
    // Legs are linked only now that the vector is complete, since their addresses are final from
    // here on.
    for (Instrument& instrument : m_instruments) {
        if (instrument.type != Combination) {
            MoveTo(instrument, instrument.settlement);
            continue;
        }
        // Skipping the variety and the space after it leaves the leg codes: "SP m2705&m2709"
        // yields m2705 and m2709.
        for (const std::string& leg : Split(instrument.code.substr(instrument.variety.size() + 1) + '&', '&')) {
            instrument.legs.push_back(&Find("", leg));
        }
    }
    DeriveCombinationQuotes();
}

const Instrument& Market::Find(const std::string& exchange, const std::string& code) const {
    const auto found = std::ranges::find(m_instruments, code, &Instrument::code);
    if (found == m_instruments.end() || (!exchange.empty() && found->venue->code != exchange)) {
        throw Refusal{"合约不存在"};
    }
    return *found;
}

const Instrument& Market::FindFuture(const std::string& exchange, const std::string& code) const {
    const Instrument& found = Find(exchange, code);
    if (found.type != Instrument::Type::Future) throw Refusal{"该合约不能单独交易"};
    return found;
}

void Market::SetState(const std::string& seat, const std::string& state) {
    const auto found = std::ranges::find(m_venues, seat, &Venue::seat);
    if (found == m_venues.end()) throw Refusal{"席位不正确"};
    found->state = state;
}

std::vector<const Instrument*> Market::SetQuote(const std::string& code, double last, double bid, double ask,
                                                int lots) {
    // The lookup returns a const reference; its distance from the start of the vector gives the
    // index of the same element for writing.
    Instrument& target = m_instruments[&FindFuture("", code) - m_instruments.data()];
    Move(target.quote, last, bid, ask);
    // The lots must be set before the combinations are derived, because theirs are the smaller of
    // the two legs' lots.
    target.quote.lotsOnOffer = lots;
    DeriveCombinationQuotes();

    std::vector<const Instrument*> changed{&target};
    for (const Instrument& other : m_instruments) {
        if (std::ranges::count(other.legs, &target) > 0) changed.push_back(&other);
    }
    return changed;
}

std::vector<const Instrument*> Market::Step() {
    std::vector<const Instrument*> changed;
    for (Instrument& instrument : m_instruments) {
        changed.push_back(&instrument);
        if (instrument.type == Instrument::Type::Combination) continue;
        // The distance is counted anew in whole ticks from the settlement, so rounding errors
        // don't add up from step to step.
        const long ticksAway = std::lround((instrument.quote.last - instrument.settlement) / instrument.tick);
        long step = static_cast<long>(m_walk() % 3) - 1;
        // At the edge the walk turns back by one tick. A quote set 35 ticks above the settlement
        // thus returns to 34, then 33, until it is within the range.
        if (std::abs(ticksAway) >= kWalkRangeTicks) step = ticksAway > 0 ? -1 : 1;
        MoveTo(instrument, instrument.settlement + (ticksAway + step) * instrument.tick);
    }
    DeriveCombinationQuotes();
    return changed;
}

void Market::DeriveCombinationQuotes() {
    for (Instrument& instrument : m_instruments) {
        if (instrument.legs.empty()) continue;
        const Quote& bought = instrument.legs[0]->quote;
        const Quote& sold = instrument.legs[1]->quote;
        // Buying pays the first leg's ask and receives the second's bid. Quotes of 2999/3001 and
        // 3049/3051 give a bid of -52 and an ask of -48. A side with a leg missing gets 0, which
        // only HasPriceFor can tell from a real difference of 0.
        Move(instrument.quote, bought.last - sold.last, instrument.HasPriceFor(kSell) ? bought.bid - sold.ask : 0,
             instrument.HasPriceFor(kBuy) ? bought.ask - sold.bid : 0);
        instrument.quote.lotsOnOffer = std::min(bought.lotsOnOffer, sold.lotsOnOffer);
    }
}

}  // namespace gateway
