#pragma once

#include <cstddef>
#include <string_view>

#include "bus/records/order_input_record.h"

// The stop-loss and take-profit part of an order. It travels with the order's request and comes back with the reply.
struct WinLossParam {
    char orderKind[19]{};   // an OrderKind
    char stopLoss[16]{};    // a spread or a price, as priceBase says; empty for none
    char takeProfit[16]{};  // likewise
    char closeMethod[2]{};  // a PriceMode
    char closeOffset[16]{};
    char priceBase[2]{};         // a StopPriceBase
    char triggerPriceType[2]{};  // a StopTriggerPrice
    char exchange[2]{};
    char seat[16]{};
    char reserved[78]{};
};
static_assert(sizeof(WinLossParam) == 169);
static_assert(offsetof(WinLossParam, closeMethod) == 51 && offsetof(WinLossParam, priceBase) == 69);
static_assert(offsetof(WinLossParam, seat) == 75);

// A profit/loss order handed to its window for a change; `_ModifyYSOrder` carries its address.
struct WinLossModifyRecord {
    OrderInputRecord order{};
    char number[10]{};
    char openOrderNumber[10]{};
    char conditionNumbers[10]{};
    char priceBase[10]{};
    char triggerPriceType[10]{};
    char takeProfit[21]{};
    char stopLoss[21]{};
    char closeMethod[21]{};
    char closeOffset[21]{};
    char state[2]{};  // a ProfitLossState
    char triggerCount[21]{};
    char trailingStop[21]{};
    char basePrice[22]{};  // the price at which the opening order was filled
};
static_assert(sizeof(WinLossModifyRecord) == 456);
static_assert(offsetof(WinLossModifyRecord, takeProfit) == 306 && offsetof(WinLossModifyRecord, state) == 390);
static_assert(offsetof(WinLossModifyRecord, basePrice) == 434);

// A condition order always carries both trigger prices; these fill the one that does not apply. Compared as texts.
inline constexpr std::string_view kNoLessOrEqualPrice = "99999";
inline constexpr std::string_view kNoGreaterOrEqualPrice = "0";

// A condition order handed to its window for a change; `_ModifyTermOdd` carries its address.
struct ConditionModifyRecord {
    OrderInputRecord order{};
    char number[21]{};
    char watchedPrice[21]{};  // a WatchedPrice
    char lessOrEqualPrice[21]{};
    char greaterOrEqualPrice[21]{};
    char triggerCount[21]{};
    char reserved[7]{};
};
static_assert(sizeof(ConditionModifyRecord) == 368);
static_assert(offsetof(ConditionModifyRecord, watchedPrice) == 277);
static_assert(offsetof(ConditionModifyRecord, triggerCount) == 340);
