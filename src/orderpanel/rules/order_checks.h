// The checks before an order is sent. The panels differ in which they make, and in what order.
#pragma once

#include <initializer_list>
#include <string_view>

#include "bus/records/order_input_record.h"

enum class OrderCheck {
    ContractGiven,
    ContractListed,
    TradingCodeGiven,
    PriceGiven,
    PriceOnTick,   // an empty price passes, and so does 0, which means "at market"
    SpreadOnTick,  // a combination's price, which may be negative
    QuantityGiven,
    QuantityAboveZero,
};

inline constexpr char kPriceOffTickText[] = "您输入的价格不符合最小变动价位!";
inline constexpr char kInvalidPriceText[] = "价格不合法";

// The edits filter what is typed but not what is pasted, and a text that is no number would read as 0: at market.
bool IsUnsignedDecimal(std::string_view text);
// Digits only: lots, seconds and counts, whose boxes take a point so that "2.5" is refused rather than read as 25.
bool IsWholeNumber(std::string_view text);

// What to tell the trader about the first check that fails; empty when all pass.
std::string_view FindOrderFault(const OrderInputRecord& order, bool contractIsListed,
                                std::initializer_list<OrderCheck> checks);

// At the tick's own precision; a tick of 0 counts as 1. Spreads of zero or less always pass.
bool IsCombinationPriceOnTick(double price, double tick);

// A close of today's lots becomes a plain close at an exchange that does not tell them apart.
void SettleCloseToday(OrderInputRecord& order);

// The host's box, with the caption of a refused input.
void ShowOrderFault(std::string_view text);
