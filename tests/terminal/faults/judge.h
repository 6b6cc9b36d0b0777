// The verdict on a run: what the trader asked for and was told, against the gateway's own record.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "tests/support/practice_gateway.h"

// The trader never types a price twice, so each ticket and each leg has a mark of its own. Only quick closes share one.
struct OrderMark {
    std::string contract;
    std::string buySell;
    bool opens = true;
    int price = 0;

    auto operator<=>(const OrderMark&) const = default;
};

struct Diary {
    struct PriceChange {
        std::string number;
        OrderMark replacement;
    };
    struct Reversal {
        OrderMark closing, opening;
    };

    std::map<OrderMark, int> askedLots;
    std::map<std::string, int> askedCancels;  // by order number
    std::vector<PriceChange> priceChanges;
    std::vector<Reversal> reversals;

    // The boxes of results are left out where the hints repeat them.
    std::string told;
    // So many of the lost replies were to a terminal that was killed, perhaps before it could tell.
    std::size_t lostBeforeKill = 0;
};

struct GatewayRecord {
    static GatewayRecord Of(PracticeGateway& gateway);

    std::vector<std::string> orderRequests, cancelRequests;  // their items
    std::vector<GatewayRow> orders;
    std::vector<std::string> lostNumbers;  // of the orders that were accepted, and whose reply was lost
};

// One line for each wrong; none for a sound run.
std::vector<std::string> Judge(const Diary& diary, const GatewayRecord& record);
