/*
 * Turns rows of the position table into Position values and works out gains, the liquidation price
 * and closing orders from them. Nearly everything depends on the direction: it picks the lot
 * columns in Position::Of, the sign in PriceGain and LiquidationPrice, and the side of the orders.
 * Callers ask HasFigures before they show a gain or profit, because the arithmetic itself does not
 * check for a missing last price or an unknown contract.
 */
#include "ledgerpane/positions/position.h"

#include <algorithm>

#include "bus/cells/position_cells.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/contracts/trading_codes.h"
#include "ledgerpane/page/order_params.h"

namespace {

// Takes the binary noise out of a difference before it is multiplied.
constexpr int kExactDecimals = 6;

}  // namespace

// Only the contract is trimmed. The other texts are compared as the table has them, so a
// difference in their spacing makes another position.
PositionId PositionId::Of(const RowBlock& row) {
    return {.contract = TrimText(row[PositionCell::Contract]),
            .direction = row[PositionCell::Direction],
            .hedge = row[PositionCell::Hedge],
            .tradingCode = row[PositionCell::TradingCode],
            .seat = row[PositionCell::Seat]};
}

Position Position::Of(const RowBlock& row) {
    const PositionId id = PositionId::Of(row);
    // A row carries lots for both sides, but a position is one side only: any direction other than
    // kBuy reads the sell columns.
    const bool isLong = id.direction == BuySell::kBuy;
    return {.id = id,
            .exchange = row[PositionCell::Exchange],
            .lots = row.Int(isLong ? PositionCell::BuyQuantity : PositionCell::SellQuantity),
            .todayLots = row.Int(isLong ? PositionCell::TodayBuyQuantity : PositionCell::TodaySellQuantity),
            .openAverage = row.Double(PositionCell::OpenAverage),
            .holdAverage = row.Double(PositionCell::HoldAverage),
            .lastPrice = RoundPrice(row.Double(PositionCell::LastPrice)),
            .multiplier = GetContractMultiplier(id.contract),
            .tick = GetPriceTick(id.contract)};
}

bool IsTotalRow(const RowBlock& row) {
    const std::string_view label = row[PositionCell::Label];
    return label == kBuySubtotalLabel || label == kSellSubtotalLabel || label == "合计";
}

bool HasLots(const RowBlock& row) {
    return row.Int(PositionCell::BuyQuantity) != 0 || row.Int(PositionCell::SellQuantity) != 0;
}

// A fall is a gain for a short position. With a last price of 3500.2 and an average of 3498.6, a
// long position gains 1.6 and a short one -1.6.
double PriceGain(const Position& position, double average) {
    const double rise = position.lastPrice - average;
    return RoundToDecimals(position.IsLong() ? rise : -rise, kExactDecimals);
}

// A gain of 1.6 on 3 lots with a multiplier of 10 makes 48.
double ProfitLoss(const Position& position, double average) {
    return RoundToDecimals(PriceGain(position, average) * position.lots * position.multiplier, kExactDecimals);
}

// Without this check, a last price of 0 would count as a fall to nothing and show a huge loss or
// gain.
bool HasFigures(const Position& position) {
    return !IsZeroPrice(position.lastPrice) && position.multiplier > 0;
}

// The funds are spread over the lots and the multiplier to get the price move they can bear. With
// 10000 available, 2 lots and a multiplier of 10, that is 500: a long position opened at 3500 is
// used up at 3000, a short one at 4000. Negative funds move the price to the other side of the
// average.
std::optional<double> LiquidationPrice(const Position& position, double availableFunds) {
    if (position.lots <= 0 || position.multiplier <= 0) return std::nullopt;
    const double room = availableFunds / position.lots / position.multiplier;
    const double price = position.IsLong() ? position.openAverage - room : position.openAverage + room;
    // With 80000 available in that example the long position could bear a move of 4000, which
    // gives -500 and so no price. The rounding makes a price such as 0.004 count as zero.
    if (RoundToDecimals(price, 2) <= 0) return std::nullopt;
    return price;
}

OrderTerms OrderAgainst(const Position& position, std::string_view openClose) {
    return {.exchange = position.exchange,
            .contract = position.id.contract,
            .buySell = OppositeBuySell(position.id.direction),
            .openClose = openClose,
            .hedge = position.id.hedge,
            .quantity = std::to_string(position.lots),
            .tradingCode = position.id.tradingCode,
            .seat = position.id.seat};
}

std::optional<OrderTerms> QuickOrderAgainst(const Position& position, std::string_view openClose,
                                            std::string_view price) {
    const TradingCode codes{position.id.seat, position.id.tradingCode, position.exchange};
    HostOrderInput input{.hedge = ToInt(position.id.hedge)};
    // The chain stops at the first text that does not fit, and the half-filled input is then
    // dropped.
    const bool whole = CopyText(input.contract, position.id.contract) && CopyText(input.codes, codes.Item()) &&
                       CopyText(input.buySell, BuySellText(position.id.direction)) &&
                       CopyText(input.openClose, OpenCloseText(openClose)) &&
                       CopyText(input.quantity, std::to_string(position.lots)) && CopyText(input.price, price);
    if (!whole) return std::nullopt;
    const COrderParams params = COrderParams::Parse(input);
    OrderTerms order = params.Terms();
    // The input named the side that is held, while the order needs the other one, so the side is
    // set again after parsing.
    order.buySell = BuySellCode(params.buySell, true);
    return order;
}

std::optional<std::string> QuickOrderPrice(const Position& position, const QuoteRecord& quote, int ticks) {
    // The record carries just the side and the tick. A long position is left by selling, so its
    // order is a sell.
    OrderInputRecord order{.priceTick = position.tick};
    CopyText(order.buySell, OppositeBuySell(position.id.direction));
    const double price = ApplyOverPriceTicks(order, quote, ticks, true);
    // A price of 0 would make a market order.
    if (price < 0 || IsZeroPrice(price)) return std::nullopt;
    return FormatPrice(price, position.tick);
}
