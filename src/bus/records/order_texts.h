// The texts that describe an order, both to the server and to the frame's linked-order service.
#pragma once

#include <string>
#include <string_view>

// A text of a request. It is a std::string that a view initialises too, so cells and codes need no conversion:
//     OrderRef{.number = order[OrderCell::Number], .seat = order[OrderCell::Seat]}
struct ItemText : std::string {
    ItemText() = default;
    ItemText(std::string text) : std::string(std::move(text)) {}
    ItemText(std::string_view text) : std::string(text) {}
    ItemText(const char* text) : std::string(text) {}
};

// What an order, a pre-order or a condition order is to trade.
struct OrderTerms {
    ItemText exchange;
    ItemText contract;
    ItemText buySell;  // this and the next two are codes, not the texts shown
    ItemText openClose;
    ItemText hedge;
    ItemText quantity;
    ItemText price;  // "0" for a market order
    ItemText tradingCode;
    ItemText seat;
};

// How the exchange is to treat an order. All empty is a limit order that is good for the day.
struct OrderOptions {
    ItemText priceType;      // an OrderPriceType
    ItemText timeCondition;  // a Validity
    ItemText stopPrice;      // sets off an order of the stop-loss and take-profit price types
    ItemText minQuantity;
    ItemText source;  // an OrderSource
};

// What names an order, or a combination order, in a cancel: the cells of those names in its row.
struct OrderRef {
    ItemText number;
    ItemText seat;
    ItemText orderingSeat;

    bool operator==(const OrderRef&) const = default;
};

struct ProfitLossLevels {
    ItemText stopLoss;  // a price or a spread, as priceBase says; so is the next
    ItemText takeProfit;
    ItemText closeMethod;  // a PriceMode
    ItemText closeOffset;
    ItemText priceBase;         // a StopPriceBase; on a position it is kOrderPrice
    ItemText triggerPriceType;  // a StopTriggerPrice
    ItemText triggerCount;
    ItemText trailingStop;
};
