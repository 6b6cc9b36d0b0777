// Reading the items of the five linked-order commands.
#pragma once

#include "bus/calls/linked_orders.h"

// The longest texts that the server takes, in bytes.
inline constexpr std::size_t kLongestCode = 1;
inline constexpr std::size_t kLongestValue = 19;
inline constexpr std::size_t kLongestMinQuantity = 99;

// The positions of the items that price one order.
struct PriceItems {
    int price;
    int priceType;
    int timeCondition;
};

// The positions of an order's items in one command.
struct OrderItems {
    int exchange;
    int contract;
    int buySell;
    int openClose;
    int hedge;
    int quantity;
    int tradingCode;
    int seat;
    int stopPrice;
    PriceItems pricing;
};
extern const OrderItems kOrderItems;
extern const OrderItems kChangePriceItems;
extern const PriceItems kOpeningLegItems;

struct ItemLimit {
    int item;
    std::size_t longest;
};

// Whether the table has `count` items, and the sender's, the order's and the `others` are within their limits. An item
// that is too long is never cut: that would make another order of it.
bool CheckItems(const BusCall& call, int count, const OrderItems& order, std::initializer_list<ItemLimit> others,
                std::string& error);

LinkedOrderSender ReadSender(const BusCall& call);
LinkedOrder ReadOrder(const BusCall& call, const OrderItems& items);
OpeningLeg ReadOpeningLeg(const BusCall& call);
ProfitLossLevels ReadProfitLossLevels(const BusCall& call);
