#pragma once

// Everything that the gateway knows about the practice account. Lists, because records refer to one another and one
// may be added while another is being worked on.

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "standins/gateway/books/market.h"
#include "standins/gateway/line.h"
#include "standins/gateway/settings.h"

namespace gateway {

// What is to be traded. Price 0 asks for the market price, except for a combination.
struct Terms {
    const Instrument* instrument = nullptr;
    std::string side, openClose, hedge;
    int lots = 0;
    double price = 0;
};

struct OrderOptions {
    std::string priceType = "0";
    std::string timeCondition = "0";
    double stopPrice = 0;
    std::string source = "A";
    int minLots = 0;
    std::string combineType = "0";
};

// An order's status letters.
namespace OrderState {
inline const std::string kAccepted = "a", kPartFilled = "p", kFilled = "c", kCancelled = "d",
                         kPartFilledCancelled = "b", kRejected = "q";
}

// An order on a future or on a combination.
struct Order {
    int number = 0;
    Terms terms;
    OrderOptions options;
    std::string time;
    std::string status = OrderState::kAccepted;
    int dealtLots = 0;
    double dealtValue = 0;  // sum of price x lots
    int progress = 0;
    std::string cancelTime{}, message{};

    bool IsResting() const { return status == OrderState::kAccepted || status == OrderState::kPartFilled; }
    int RemainingLots() const { return terms.lots - dealtLots; }
    double DealPrice() const { return dealtLots > 0 ? dealtValue / dealtLots : 0; }
};

struct Holding {
    int lots = 0;
    double openPrice = 0;
    double holdPrice = 0;  // profit and margin count from it
    bool today = true;
};

struct Position {
    const Instrument* instrument = nullptr;
    std::string side, hedge;
    std::vector<Holding> holdings;  // oldest first
};

struct PreOrder {
    int number = 0;
    Terms terms;
    bool sent = false;
};

struct Condition {
    int number = 0;
    Terms terms;
    std::string watchedPrice, lessOrEqual, greaterOrEqual;
    int triggerCount = 1;
    std::string placedTime{}, triggerTime{};
    std::string state = "1";
    std::string sendState = "0";
    int hits = 0;  // quotes in a row that met it
    const Order* order = nullptr;
    int revision = 0;
};

struct ProfitLossLevels {
    double stopLoss = 0, takeProfit = 0;  // 0: none
    std::string closeMethod;
    double closeOffset = 0;
    bool areSpreads = false;
    std::string triggerPriceType;
    int triggerCount = 1;
    double trailingStop = 0;
};

struct ProfitLoss {
    int number = 0;
    const Order* opening = nullptr;  // null when placed on a position
    Terms terms;                     // of the opening order or the position
    ProfitLossLevels levels;
    std::string state = "0";
    double basePrice = 0;  // 0 until the opening order is done
    Condition* stopLoss = nullptr;
    Condition* takeProfit = nullptr;
    int revision = 0;
};

struct Push {
    bool isQuote = false;
    std::string line;
};

struct Books {
    explicit Books(const Settings& initial) : settings(initial), market(initial.quoteSeed) {}

    std::string Now() const;  // HH:MM:SS
    void Announce(const std::string& kind, const Fields& cells);

    Settings settings;
    Market market;

    double previousBalance = 1'000'000;
    double netDeposit = 0;
    double closeProfit = 0;
    double fees = 0;
    double bankBalance = 500'000;

    std::list<Order> orders, pastOrders;
    std::list<Position> positions;
    std::list<PreOrder> preOrders;
    std::list<Condition> conditions;
    std::list<ProfitLoss> profitLosses;
    std::vector<Fields> deals, pastDeals, transfers, moneyMoves, bookedWithdrawals;  // rows as they are sent

    int nextOrder = 1001;
    int nextPreOrder = 2001;
    int nextCondition = 3001;
    int nextProfitLoss = 4001;
    int nextDeal = 500001;
    int nextCombinationOrder = 700001;

    std::vector<Push> pushes;  // waiting for the server to send them
};

template <class Record>
Record& FindNumbered(std::list<Record>& records, const std::string& number, const std::string& what) {
    const auto found = std::ranges::find(records, ToInt(number), &Record::number);
    if (found == records.end()) throw Refusal{what + "不存在"};
    return *found;
}

// Refuses unknown codes, a quantity that is not positive and a price that the instrument cannot have.
Terms ReadTerms(const Instrument& instrument, const std::string& side, const std::string& openClose,
                const std::string& hedge, const std::string& lots, const std::string& price);

// Pushes the quotes, then lets the resting orders and the conditions follow them.
void OnQuotesChanged(Books& books, const std::vector<const Instrument*>& changed);

void StartTradingDay(Books& books, const std::string& date);

}  // namespace gateway
