/*
 * Interprets a record of the profit/loss order table for the list, the page and the stop order
 * code. The state tests come first in importance: waiting is a subset of in force, and the
 * estimates are given only for orders in force. Whether a level is a price or a spread depends on
 * the price base and on whether a base price is known, and the estimates follow that distinction.
 * The remaining functions copy cells into the structures that the order window and the stop dialog
 * take.
 */
#include "ledgerpane/profit_loss/profit_loss_row.h"

#include "bus/calls/order_window_calls.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/numbers.h"

namespace {

using Cell = ProfitLossCell;

// Finds the tag and reads the number right after it: "zs:12" with the tag "zs:" gives "12". Going
// through an integer leaves plain digits without padding. A missing tag gives an empty text.
std::string NumberAfter(std::string_view text, std::string_view tag) {
    const std::size_t at = text.find(tag);
    return at == std::string_view::npos ? "" : std::to_string(ToInt64(text.substr(at + tag.size())));
}

// `spreadSign` tells whether the level, while it is still a spread, is a gain or a loss.
std::string Estimate(const RowBlock& profitLoss, Cell levelCell, int spreadSign, int multiplier) {
    const double level = RoundPrice(profitLoss.Double(levelCell));
    const int lots = profitLoss.Int(Cell::Quantity);
    // Without the contract's size, as for a contract that the contract list lacks, there is no sum to give.
    if (IsZeroPrice(level) || lots <= 0 || multiplier <= 0 || !IsProfitLossInForce(profitLoss)) return {};

    // A base price that is present is the price to measure from; until then the order's own price
    // stands in for it.
    const bool filled = !TrimText(profitLoss[Cell::BasePrice]).empty();
    const bool isSpread = HasSpreadLevels(profitLoss);
    const double rise = level - profitLoss.Double(filled ? Cell::BasePrice : Cell::Price);
    // A buy at 3500 with a level of 3520, 2 lots and a multiplier of 10 gives 20 * 2 * 10 = 400; a
    // sell gives -400. A spread has no direction in itself, so the sign comes from the caller: a
    // stop-loss spread of 20 gives -400 for either side.
    const double gain = isSpread ? spreadSign * level : profitLoss[Cell::BuySell] == BuySell::kBuy ? rise : -rise;
    return FormatTwoDecimals(gain * lots * multiplier);
}

}  // namespace

// Both numbers share one cell, told apart by their tags: "zs:" for the stop-loss order and "zy:"
// for the take-profit order.
ClosingConditions ClosingConditionsOf(const RowBlock& profitLoss) {
    const std::string_view numbers = profitLoss[Cell::ConditionNumbers];
    return {NumberAfter(numbers, "zs:"), NumberAfter(numbers, "zy:")};
}

bool IsProfitLossWaiting(const RowBlock& profitLoss) {
    const std::string_view state = profitLoss[Cell::State];
    return state == ProfitLossState::kNotGenerated || state == ProfitLossState::kConditionGenerated;
}

// Wider than waiting: it also takes in orders whose stop-loss or take-profit has already been
// generated. Such an order still shows estimates but can no longer be changed.
bool IsProfitLossInForce(const RowBlock& profitLoss) {
    const std::string_view state = profitLoss[Cell::State];
    return IsProfitLossWaiting(profitLoss) || state == ProfitLossState::kStopLossGenerated ||
           state == ProfitLossState::kTakeProfitGenerated;
}

// Both conditions are needed. Once the base price is filled in, the same price base means levels
// that are prices.
bool HasSpreadLevels(const RowBlock& profitLoss) {
    return profitLoss[Cell::PriceBase] == StopPriceBase::kDealPrice && TrimText(profitLoss[Cell::BasePrice]).empty();
}

std::string EstimateTakeProfit(const RowBlock& profitLoss, int multiplier) {
    return Estimate(profitLoss, Cell::TakeProfit, 1, multiplier);
}

// The minus sign makes a stop-loss spread count as a loss. It has no effect once the level is a
// price, where the sign follows from the side and the difference.
std::string EstimateStopLoss(const RowBlock& profitLoss, int multiplier) {
    return Estimate(profitLoss, Cell::StopLoss, -1, multiplier);
}

OrderTerms GuardedTermsOf(const RowBlock& profitLoss) {
    return {.exchange = profitLoss[Cell::Exchange],
            .contract = profitLoss[Cell::Contract],
            .buySell = profitLoss[Cell::BuySell],
            .openClose = profitLoss[Cell::OpenClose],
            .hedge = profitLoss[Cell::Hedge],
            .quantity = profitLoss[Cell::Quantity],
            .price = profitLoss[Cell::Price],
            .tradingCode = profitLoss[Cell::TradingCode],
            .seat = profitLoss[Cell::Seat]};
}

ProfitLossLevels LevelsOf(const RowBlock& profitLoss) {
    return {.stopLoss = profitLoss[Cell::StopLoss],
            .takeProfit = profitLoss[Cell::TakeProfit],
            .closeMethod = profitLoss[Cell::CloseMethod],
            .closeOffset = profitLoss[Cell::CloseOffset],
            .priceBase = profitLoss[Cell::PriceBase],
            .triggerPriceType = profitLoss[Cell::TriggerPriceType],
            .triggerCount = profitLoss[Cell::TriggerCount],
            .trailingStop = profitLoss[Cell::TrailingStop]};
}

// The order part is built from the guarded terms; the cells that those terms lack, the ordering
// seat among them, are then copied one by one into the record's character fields.
WinLossModifyRecord WinLossModifyRecordOf(const RowBlock& profitLoss) {
    WinLossModifyRecord record{.order = OrderInputOf(GuardedTermsOf(profitLoss))};
    record.order.focus = OrderFocus::Unchanged;
    const std::pair<std::span<char>, Cell> fields[] = {
        {record.order.orderingSeat, Cell::OrderingSeat},
        {record.number, Cell::Number},
        {record.openOrderNumber, Cell::OpenOrderNumber},
        {record.conditionNumbers, Cell::ConditionNumbers},
        {record.priceBase, Cell::PriceBase},
        {record.triggerPriceType, Cell::TriggerPriceType},
        {record.takeProfit, Cell::TakeProfit},
        {record.stopLoss, Cell::StopLoss},
        {record.closeMethod, Cell::CloseMethod},
        {record.closeOffset, Cell::CloseOffset},
        {record.state, Cell::State},
        {record.triggerCount, Cell::TriggerCount},
        {record.trailingStop, Cell::TrailingStop},
        {record.basePrice, Cell::BasePrice},
    };
    // A new field of the record needs its entry in the table above, or it keeps its default.
    for (const auto& [field, cell] : fields) CopyText(field, profitLoss[cell]);
    return record;
}
