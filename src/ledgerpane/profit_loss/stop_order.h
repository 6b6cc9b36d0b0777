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

// What a new stop order may close of its position: the lots held, less those that the position's other waiting stop
// orders will close when they trigger.
struct StopOrderRoom {
    int heldLots = 0;
    int coveredLots = 0;
};

// Of the position table and the profit/loss order table, for the position of `position`'s contract, side, hedge,
// trading code and seat. `replaced` names the stop order that the new one replaces, whose lots are free; empty for
// none. Nothing when the position is not listed.
std::optional<StopOrderRoom> RoomForStopOrder(const OrderTerms& position, std::string_view replaced);

// Why the order cannot be placed; empty when it can. `noQuantity` is the text for missing lots. A stop order closes,
// so it needs a position that is known, and may not close more than its room.
std::string StopOrderFault(const StopOrder& order, std::string_view contract, std::optional<StopOrderRoom> room,
                           std::string_view noQuantity);

// With the tick's decimals, but at least two.
std::string RoundDownToTick(double price, double tick);

std::string AddStopOrderQuestion(const OrderTerms& position, const StopOrder& order);
// `closeMethod` is in the words that the trader chose.
std::string ModifyStopOrderQuestion(const OrderTerms& position, const StopOrder& order, std::string_view closeMethod);
