#pragma once

#include <string>

// The orders that hang on one opening order, as the global tables have them now.
struct RelatedOrders {
    struct Entry {
        std::string number;
        std::string state;
        bool changeable = false;  // an order can be cancelled, a profit/loss order modified
    };

    Entry opening;
    Entry closing;
    Entry profitLoss;
    Entry stopLoss;  // a condition order, as is the next
    Entry takeProfit;
};

// All entries are empty unless the order is known and has a profit/loss order.
RelatedOrders FindRelatedOrders(std::string_view openingNumber);
