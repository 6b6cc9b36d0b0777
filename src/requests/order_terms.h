// What describes an order in the requests, and the rules that all kinds of order share.
#pragma once

#include <vector>

#include "bus/codes/trade_codes.h"
#include "bus/records/order_input_record.h"
#include "bus/records/shortcut_records.h"
#include "requests/request_types.h"

OrderTerms OrderTermsOf(const OrderInputRecord& input);

// Whether a price text stands for "at market": it is empty or zero.
bool IsMarketPrice(std::string_view price);
// At such a price, and of a price type that then trades at the market.
bool IsMarketOrder(std::string_view price, std::string_view priceType);

// The hedge code to send: the exchange "czce" takes every close as a speculation. The builders apply it themselves.
std::string AdjustHedgeFlagForCzce(std::string_view exchange, std::string_view hedge, std::string_view openClose);

struct OrderPiece {
    int lots;
    std::string_view openClose;

    bool operator==(const OrderPiece&) const = default;
};

// A close as today's lots first and older lots after them. What exceeds the closable lots is dropped, so nothing to
// close gives no pieces. `closableToday` is part of `closable`.
std::vector<OrderPiece> SplitClose(int lots, int closable, int closableToday);

// The most lots that the trader's entry for a contract allows in one order; 0 or less for no limit.
int MaxLotsPerOrder(const ShortcutRecord& entry, std::string_view priceType, std::string_view price);

// Orders of `maxLots` and one of the rest; a single order when `maxLots` is 0 or less.
std::vector<int> SplitLots(int lots, int maxLots);
