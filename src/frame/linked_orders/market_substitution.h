#pragma once

#include "frame/linked_orders/order_items.h"

enum class Substitution { Settled, Declined, NoQuote };

// Makes the legs at price zero fit their exchange, by rewriting the caller's items: they become market orders where it
// takes those, and elsewhere limit orders at the day's limit on the other side, after a question if it `asks`. When
// that does not come about the host is told that no order went out; `error` is the reason for NoQuote.
Substitution SubstituteMarketPrices(const BusCall& call, const OrderItems& order, bool asks, std::string& error,
                                    const PriceItems* secondLeg = nullptr);
