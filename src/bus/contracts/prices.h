// Prices and the tick by which they move.
#pragma once

#include <string>
#include <string_view>

#include "bus/records/order_input_record.h"
#include "bus/records/quote_record.h"

// Half up.
double RoundToDecimals(double value, int decimals);
// To the four decimals at which prices are compared.
double RoundPrice(double price);
// An order at price zero is a market order.
constexpr bool IsZeroPrice(double price) {
    return price > -0.000001 && price < 0.000001;
}

int TickDecimals(double tick);
// With as many decimals as the tick has.
std::string FormatPrice(double price, double tick);
// The same, but with at least two.
std::string FormatOrderPrice(double price, double tick);

// Also of a combination. Always above 0: it is 1 when the contract is unknown or has none.
double GetPriceTick(std::string_view contract);

bool IsPriceOnTick(std::string_view contract, std::string_view price);

// The day's limits of a contract.
struct LimitPrices {
    double lower = 0;
    double upper = 0;

    // The limits themselves are allowed.
    bool Allow(double price) const { return price >= lower && price <= upper; }
};
// An empty price stays empty.
std::string FormatPriceByTick(std::string_view contract, std::string_view price);

// To the nearest tick, except that a buy is never rounded down.
double RoundPriceToTick(std::string_view contract, std::string_view buySell, double price);
double RoundPriceToTickForSell(std::string_view contract, double price);

// Sets the order's price `ticks` of its own priceTick beyond a base, towards the other side, but not beyond the day's
// limit. The base is the other side's best price with `useQuote`, else the order's own. Returns the price; a base of 0
// or less is returned with the order unchanged.
double ApplyOverPriceTicks(OrderInputRecord& order, const QuoteRecord& quote, int ticks, bool useQuote);
