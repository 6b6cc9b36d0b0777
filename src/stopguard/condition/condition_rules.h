#pragma once

#include <string>
#include <string_view>

#include "controls/code_box.h"
#include "requests/condition_orders.h"

inline constexpr CodeChoice kWatchedPrices[] = {
    {WatchedPrice::kLast, "最新价"}, {WatchedPrice::kBid, "买入价"}, {WatchedPrice::kAsk, "卖出价"}};

// A condition as the trader states it.
struct Condition {
    std::string_view watchedPrice;  // a WatchedPrice
    std::string_view count;
    bool greaterOrEqual = false;
    std::string price;
};

ConditionTrigger TriggerOf(const Condition& condition);
// Refers to the record's texts.
Condition ConditionOf(const ConditionModifyRecord& record);
// The sentence that the trader confirms.
std::string DescribeConditionOrder(const OrderTerms& order, const Condition& condition);
