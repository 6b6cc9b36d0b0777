#pragma once

#include <optional>
#include <string>

#include "bus/records/order_texts.h"

// The exchange's report of a change in an order. It may come before the order's reply, twice, out of turn or never.
struct OrderPushRecord {
    OrderRef order;
    std::string status;
    std::optional<int> remainingLots;  // unfilled, also after a cancel; none when the report does not say
};
