/*
 * Works out whether a stop order may be placed on a position and words the questions that confirm
 * it. The room is found from two tables: the position's lots, less the lots of its other waiting
 * stop orders. StopOrderFault takes that room with the typed order and returns the first fault it
 * meets, so the order of its checks decides which message the trader sees. Positions are matched
 * through PositionId, built the same way from a position's terms and from a profit/loss order, so
 * both sides compare alike.
 */
#include "ledgerpane/profit_loss/stop_order.h"

#include <cmath>

#include "bus/cells/position_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/codes/profit_loss_texts.h"
#include "bus/contracts/prices.h"
#include "ledgerpane/page/table_watch.h"
#include "ledgerpane/page/typed_price.h"
#include "ledgerpane/positions/position.h"
#include "ledgerpane/profit_loss/profit_loss_row.h"
#include "requests/profit_loss_orders.h"

namespace {

// An empty text is a level that is not used.
bool IsUsableLevel(std::string_view contract, std::string_view text) {
    return text.empty() || IsTypedPriceOnTick(contract, text);
}

// The contract is trimmed because padding would make equal positions compare as different.
PositionId PositionIdOf(const OrderTerms& position) {
    return {.contract = TrimText(position.contract),
            .direction = position.buySell,
            .hedge = position.hedge,
            .tradingCode = position.tradingCode,
            .seat = position.seat};
}

// A stop order on a position, not one that guards an opening order, that has yet to send its closing order.
bool IsWaitingStopOrderOf(const RowBlock& profitLoss, const PositionId& position) {
    // An order whose closing order has already been generated is not waiting, so its lots are not
    // counted as covered.
    return profitLoss[ProfitLossCell::OpenOrderNumber] == kNoOpeningOrder && IsProfitLossWaiting(profitLoss) &&
           PositionIdOf(GuardedTermsOf(profitLoss)) == position;
}

}  // namespace

std::optional<StopOrderRoom> RoomForStopOrder(const OrderTerms& position, std::string_view replaced) {
    const PositionId id = PositionIdOf(position);
    std::optional<StopOrderRoom> room;
    ForEachTableRow(kPositionTable, [&](const RowBlock& row, int) {
        // The first matching row wins, and total rows are skipped so that a sum is not taken for a
        // position.
        if (!room && !IsTotalRow(row) && PositionId::Of(row) == id) room = StopOrderRoom{Position::Of(row).lots};
    });
    // No position is kept apart from a position with no room: StopOrderFault has a separate
    // message for each.
    if (!room) return std::nullopt;
    ForEachTableRow(kProfitLossOrderTable, [&](const RowBlock& profitLoss, int) {
        // The replaced order is left out, or changing an order for the full position would be
        // refused because of its own lots.
        if (IsWaitingStopOrderOf(profitLoss, id) && profitLoss[ProfitLossCell::Number] != replaced) {
            room->coveredLots += profitLoss.Int(ProfitLossCell::Quantity);
        }
    });
    return room;
}

StopOrder StopOrder::Of(const RowBlock& profitLoss) {
    StopOrder order{profitLoss[ProfitLossCell::Number], profitLoss[ProfitLossCell::Quantity], LevelsOf(profitLoss)};
    // A stop order's levels are prices. A spread of 20, taken for one, would close the position at once.
    if (HasSpreadLevels(profitLoss)) order.levels.stopLoss = order.levels.takeProfit = "";
    return order;
}

std::string StopOrderFault(const StopOrder& order, std::string_view contract, std::optional<StopOrderRoom> room,
                           std::string_view noQuantity) {
    const ProfitLossLevels& levels = order.levels;
    // One of the two levels is enough. A trailing stop alone does not count.
    if (IsZeroPrice(ToDouble(levels.stopLoss)) && IsZeroPrice(ToDouble(levels.takeProfit))) {
        return "止损价或止盈价不能为空!";
    }
    if (!IsUsableLevel(contract, levels.takeProfit)) return "止盈价不符合最小变动价位要求！";
    if (!IsUsableLevel(contract, levels.stopLoss)) return "止损价不符合最小变动价位要求！";
    if (!IsUsableLevel(contract, levels.trailingStop)) return "浮动止损价不符合最小变动价位要求！";
    // A text that cannot be read as lots counts as 0 and gets the caller's message for missing
    // lots.
    const int lots = ReadTypedLots(order.quantity).value_or(0);
    if (lots <= 0) return std::string(noQuantity);
    if (!room) return "未找到该持仓，不能下止盈止损单!";
    // With 10 held and 6 covered, 4 are left, so 5 lots are refused. The message's limit is held
    // at 0 or above, as the covered lots can exceed those held.
    if (room->coveredLots > 0 && lots > room->heldLots - room->coveredLots) {
        return Format("持仓量%d手中已有%d手设了止盈止损单，盈损单数量不能大于%d手!", room->heldLots, room->coveredLots,
                      std::max(room->heldLots - room->coveredLots, 0));
    }
    // Decides only when no other stop order covers the position; otherwise the check above is the
    // stricter one.
    if (lots > room->heldLots) return Format("盈损单数量不能大于持仓量(%d手)!", room->heldLots);
    if (levels.closeMethod != PriceMode::kMarket && !IsUsableLevel(contract, levels.closeOffset)) {
        return "平仓价格偏移不能为空！";
    }
    const int count = ReadTypedLots(levels.triggerCount).value_or(0);
    if (count < 1 || count > kMaxStopTriggerCount) return "触发次数必须大于0，小于或等于6!";
    return {};
}

// The quotient is rounded before the floor because binary division can fall just short of a whole
// tick: 0.3 / 0.1 comes out slightly below 3, and a bare floor would give 0.2. A price of 3517
// with a tick of 5 gives 703.4, so 703 ticks or 3515. The tick must not be zero. Negative prices
// go further down, not towards zero.
std::string RoundDownToTick(double price, double tick) {
    constexpr int kNoiseDecimals = 6;
    const double ticks = std::floor(RoundToDecimals(price / tick, kNoiseDecimals));
    return FormatOrderPrice(ticks * tick, tick);
}

std::string AddStopOrderQuestion(const OrderTerms& position, const StopOrder& order) {
    const ProfitLossLevels& levels = order.levels;
    // The side shown is the opposite of the position's, since the stop order closes it.
    return Format("　交易所：%s\n　席位号：%s\n交易编码：%s\n　　合约：%s\n　　操作：%s  %s  %s\n　　数量：%s\n\n",
                  position.exchange, position.seat, position.tradingCode, position.contract, HedgeText(position.hedge),
                  BuySellText(OppositeBuySell(position.buySell)), OpenCloseText(OpenClose::kClose), order.quantity) +
           Format("止损价差：%s\n止盈价差：%s\n浮动止损：%s\n平仓方式：%s\n触发价格：%s\n触发次数：%s", levels.stopLoss,
                  levels.takeProfit, levels.trailingStop, CloseMethodText(levels),
                  StopTriggerPriceText(levels.triggerPriceType), levels.triggerCount);
}

std::string ModifyStopOrderQuestion(const OrderTerms& position, const StopOrder& order, std::string_view closeMethod) {
    const ProfitLossLevels& levels = order.levels;
    return Format(
        "        合约：%s              \n      止损价：%s\n      止盈价：%s\n    动态止损：%s\n        数量：%s\n"
        "    触发次数：%s\n    价格类型：%s\n    平仓方式：%s\n平仓反向价差：%s\n\n确定要修改该盈损单吗?",
        position.contract, levels.stopLoss, levels.takeProfit, levels.trailingStop, order.quantity, levels.triggerCount,
        StopTriggerPriceText(levels.triggerPriceType), closeMethod, levels.closeOffset);
}
