#pragma once

// What can be traded, and its quotes.

#include <random>
#include <string>
#include <vector>

#include "standins/gateway/line.h"

namespace gateway {

// The wire's codes for buy/sell, open/close and hedge.
inline const std::string kBuy = "0", kSell = "1";
inline const std::string kOpen = "0", kClose = "1", kCloseToday = "2";
inline const std::string kSpeculation = "0", kHedging = "1";
inline const std::string kYuan = "1";
inline const std::string kMarketOpen = "1";

const std::string& Opposite(const std::string& side);

// Each refuses a code that it does not know.
std::string SideWording(const std::string& side);
std::string OpenCloseWording(const std::string& openClose);
std::string HedgeWording(const std::string& hedge);

// An exchange, with the account's one seat and trading code there.
struct Venue {
    std::string code, name, shortName, seat, orderingSeat, tradingCode;
    bool takesMarketOrders = false;
    bool hasCloseToday = false;
    bool hasCombinations = false;
    std::string state = kMarketOpen;

    // Refuses another seat or trading code; an empty one stands for the default.
    void CheckAccess(const std::string& givenSeat, const std::string& givenTradingCode) const;
    void CheckOpen() const;
};

struct Quote {
    double last = 0, bid = 0, ask = 0;
    int lotsOnOffer = 50;  // at each side's best price
    double high = 0, low = 0;
    int volume = 0;

    // The price at which an order of that side trades at once.
    double PriceFor(const std::string& side) const { return side == kBuy ? ask : bid; }
    bool IsReachedBy(const std::string& side, double price) const;
};

struct Instrument {
    enum class Type { Future, Index, Combination };

    Type type = Type::Future;
    const Venue* venue = nullptr;
    std::string code, name;
    std::string variety, varietyName, month;  // a combination's variety is its kind
    int multiplier = 1;
    double tick = 1;
    double settlement = 0;                // of the previous day
    std::vector<const Instrument*> legs;  // buying the combination buys the first and sells the second
    Quote quote;

    // Whether an order of that side finds a price. A future lacks one where it is 0, a combination where a leg does.
    bool HasPriceFor(const std::string& side) const;
    int LotsFor(const std::string& side) const { return HasPriceFor(side) ? quote.lotsOnOffer : 0; }
    double UpperLimit() const;
    double LowerLimit() const;
    std::string PriceText(double price) const;
    void CheckPrice(double price) const;
    Fields QuoteRow() const;
};

// Prices closer than this are the same price.
inline constexpr double kPriceTolerance = 1e-6;

class Market {
public:
    explicit Market(unsigned seed);
    Market(const Market&) = delete;  // the instruments point into it
    Market& operator=(const Market&) = delete;

    // An empty exchange matches any. Both refuse what is not listed.
    const Instrument& Find(const std::string& exchange, const std::string& code) const;
    const Instrument& FindFuture(const std::string& exchange, const std::string& code) const;
    const std::vector<Instrument>& Instruments() const { return m_instruments; }
    const std::vector<Venue>& Venues() const { return m_venues; }

    void SetState(const std::string& seat, const std::string& state);

    // Both return the instruments whose quotes changed, the combinations of those included.
    std::vector<const Instrument*> SetQuote(const std::string& code, double last, double bid, double ask, int lots);
    std::vector<const Instrument*> Step();

private:
    void DeriveCombinationQuotes();

    std::vector<Venue> m_venues;
    std::vector<Instrument> m_instruments;
    std::minstd_rand m_walk;
};

}  // namespace gateway
