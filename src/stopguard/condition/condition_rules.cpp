/*
 * Translates between a condition as the trader states it, with one price and a direction, and the
 * two price fields of the server, of which one is in use. TriggerOf goes towards the server,
 * ConditionOf comes back from a stored record, and DescribeConditionOrder words the result for
 * confirmation.
 */
#include "stopguard/condition/condition_rules.h"

#include <algorithm>

#include "bus/codes/code_texts.h"
#include "bus/text.h"

ConditionTrigger TriggerOf(const Condition& condition) {
    // Only the field for the chosen direction is written below; the other keeps the value that
    // ConditionTrigger starts with.
    ConditionTrigger trigger{.watchedPrice = condition.watchedPrice, .count = condition.count};
    (condition.greaterOrEqual ? trigger.greaterOrEqualPrice : trigger.lessOrEqualPrice) = condition.price;
    return trigger;
}

// The prices are compared as numbers, because a server may hand "99999" back with decimals.
Condition ConditionOf(const ConditionModifyRecord& record) {
    const std::string_view atMost = FieldText(record.lessOrEqualPrice);
    const std::string_view atLeast = FieldText(record.greaterOrEqualPrice);
    // With kNoLessOrEqualPrice as upper price and 3500 as lower, the condition is "at least 3500".
    // An upper price of 3400 gives "at most 3400", whatever the lower one holds.
    const bool greaterOrEqual = ToDouble(atMost) == ToDouble(kNoLessOrEqualPrice) && ToDouble(atLeast) > 0;
    return {FieldText(record.watchedPrice), FieldText(record.triggerCount), greaterOrEqual,
            std::string(greaterOrEqual ? atLeast : atMost)};
}

std::string DescribeConditionOrder(const OrderTerms& order, const Condition& condition) {
    // An unknown code leaves its place in the sentence empty.
    const auto watched = std::ranges::find(kWatchedPrices, condition.watchedPrice, &CodeChoice::code);
    return Format("当合约%s的行情%s，\n连续%s次%s%s时，\n按%s价格，\n%s%s%s手。", order.contract,
                  watched == std::end(kWatchedPrices) ? "" : watched->text, condition.count,
                  condition.greaterOrEqual ? "大于等于" : "小于等于", condition.price, order.price,
                  BuySellText(order.buySell), OpenCloseText(order.openClose), order.quantity);
}
