#pragma once
// A stop order is a profit/loss order that is placed on a position. The position is given as the OrderTerms that would
// have opened it, with its average price.

#include <optional>
#include <string>

#include "bus/cell_block.h"
#include "bus/records/order_texts.h"

inline constexpr int kMaxStopTriggerCount = 6;

struct StopOrder {
    ItemText number;
    ItemText quantity;
    ProfitLossLevels levels;

    static StopOrder Of(const RowBlock& profitLoss);
};

// Why the order cannot be placed; empty when it can. `noQuantity` is the text for missing lots. A stop order closes,
// so it may not have more lots than the position holds, where that is known.
std::string StopOrderFault(const StopOrder& order, std::string_view contract, std::optional<int> heldLots,
                           std::string_view noQuantity);

// With the tick's decimals, but at least two.
std::string RoundDownToTick(double price, double tick);

std::string AddStopOrderQuestion(const OrderTerms& position, const StopOrder& order);
// `closeMethod` is in the words that the trader chose.
std::string ModifyStopOrderQuestion(const OrderTerms& position, const StopOrder& order, std::string_view closeMethod);
