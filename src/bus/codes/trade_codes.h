#pragma once

#include <string_view>

// The codes that the gateway, the global tables and the records carry. code_texts.h has the words shown for them.

namespace BuySell {
inline constexpr std::string_view kBuy = "0";
inline constexpr std::string_view kSell = "1";
}  // namespace BuySell

constexpr std::string_view OppositeBuySell(std::string_view code) {
    return code == BuySell::kBuy ? BuySell::kSell : BuySell::kBuy;
}

namespace OpenClose {
inline constexpr std::string_view kOpen = "0";
inline constexpr std::string_view kClose = "1";
inline constexpr std::string_view kCloseToday = "2";
}  // namespace OpenClose

namespace Hedge {
inline constexpr std::string_view kSpeculation = "0";
inline constexpr std::string_view kHedge = "1";
inline constexpr std::string_view kArbitrage = "2";
}  // namespace Hedge

// A yes or no on the wire, such as "already sent" or "the default trading code".
namespace Flag {
inline constexpr std::string_view kNo = "0";
inline constexpr std::string_view kYes = "1";
}  // namespace Flag

namespace OrderPriceType {
inline constexpr std::string_view kLimit = "0";
inline constexpr std::string_view kMarket = "1";
inline constexpr std::string_view kBest = "2";
inline constexpr std::string_view kMarketStopLoss = "3";
inline constexpr std::string_view kMarketTakeProfit = "4";
inline constexpr std::string_view kLimitStopLoss = "5";
inline constexpr std::string_view kLimitTakeProfit = "6";
}  // namespace OrderPriceType

// An order's time condition.
namespace Validity {
inline constexpr std::string_view kGoodForDay = "0";
inline constexpr std::string_view kFillOrKill = "1";
inline constexpr std::string_view kFillAndKill = "2";
}  // namespace Validity

namespace OrderStatus {
inline constexpr std::string_view kWaiting = "n";
inline constexpr std::string_view kSubmitting = "s";
inline constexpr std::string_view kAccepted = "a";
inline constexpr std::string_view kPartFilled = "p";
inline constexpr std::string_view kFilled = "c";
inline constexpr std::string_view kCancelWaiting = "f";
inline constexpr std::string_view kCancelSent = "g";
inline constexpr std::string_view kCancelled = "d";
inline constexpr std::string_view kPartFilledCancelled = "b";
inline constexpr std::string_view kCancelledByHost = "m";
inline constexpr std::string_view kRejected = "q";
inline constexpr std::string_view kInvalid = "e";
}  // namespace OrderStatus

// The one question of every window and task that cancels: an order or combination order can be cancelled while it
// waits, is accepted or is part filled. A status that is empty or no letter of those is not: nothing is sent for it.
constexpr bool IsCancellable(std::string_view status) {
    return status == OrderStatus::kWaiting || status == OrderStatus::kPartFilled || status == OrderStatus::kAccepted;
}

// The order has left the market without filling completely.
constexpr bool IsWithdrawn(std::string_view status) {
    using namespace OrderStatus;
    return status == kCancelled || status == kPartFilledCancelled || status == kCancelledByHost ||
           status == kRejected || status == kInvalid;
}

// Nothing more will happen to the order.
constexpr bool IsFinalStatus(std::string_view status) {
    return status == OrderStatus::kFilled || IsWithdrawn(status);
}

// A condition order before it has become an order; after that it has an OrderStatus. Two letters are in both sets.
namespace ConditionStatus {
inline constexpr std::string_view kActive = "t";
inline constexpr std::string_view kPaused = "u";
inline constexpr std::string_view kDeleted = "x";
inline constexpr std::string_view kNotTriggered = "o";
inline constexpr std::string_view kAwaitingConfirmation = "w";
inline constexpr std::string_view kWaitingToSend = "g";
inline constexpr std::string_view kSending = "s";
inline constexpr std::string_view kSent = "h";
}  // namespace ConditionStatus

// The price that a condition order watches.
namespace WatchedPrice {
inline constexpr std::string_view kLast = "0";
inline constexpr std::string_view kBid = "1";
inline constexpr std::string_view kAsk = "2";
}  // namespace WatchedPrice

namespace ProfitLossState {
inline constexpr std::string_view kNotGenerated = "0";
inline constexpr std::string_view kStopLossGenerated = "1";
inline constexpr std::string_view kConditionGenerated = "2";
inline constexpr std::string_view kInvalid = "3";
inline constexpr std::string_view kTakeProfitGenerated = "4";
inline constexpr std::string_view kDeleted = "d";
}  // namespace ProfitLossState

// How a profit/loss order prices its closing order.
namespace PriceMode {
inline constexpr std::string_view kMarket = "0";
inline constexpr std::string_view kOffsetFromBidAsk = "1";
inline constexpr std::string_view kOffsetFromLast = "2";
}  // namespace PriceMode

// What a profit/loss order's stop-loss and take-profit values are.
namespace StopPriceBase {
inline constexpr std::string_view kOrderPrice = "0";  // prices, worked out from the order's price
inline constexpr std::string_view kDealPrice = "1";   // spreads, counted from the price of the fill
}  // namespace StopPriceBase

// The price that sets a profit/loss order off.
namespace StopTriggerPrice {
inline constexpr std::string_view kLast = "0";
inline constexpr std::string_view kBidAsk = "1";
}  // namespace StopTriggerPrice

// The way by which the trader entered an order.
namespace OrderKind {
inline constexpr std::string_view kNone = "0";
inline constexpr std::string_view kNormal = "1";
inline constexpr std::string_view kPopup = "2";
inline constexpr std::string_view kChangePrice = "3";
inline constexpr std::string_view kReverse = "4";
inline constexpr std::string_view kQuickLock = "5";
inline constexpr std::string_view kPreOrder = "6";
inline constexpr std::string_view kProfitLoss = "7";
inline constexpr std::string_view kBatch = "8";
inline constexpr std::string_view kMultiple = "9";
inline constexpr std::string_view kPriceTrigger = "a";
inline constexpr std::string_view kSpreadTrigger = "b";
inline constexpr std::string_view kPyramidTrigger = "c";
inline constexpr std::string_view kQuickClose = "10";
}  // namespace OrderKind

// What placed an order, as the gateway records it.
namespace OrderSource {
inline constexpr std::string_view kNormal = "A";
inline constexpr std::string_view kCondition = "G";
inline constexpr std::string_view kProfitLoss = "N";
}  // namespace OrderSource

namespace CombineType {
inline constexpr std::string_view kCombination = "0";
inline constexpr std::string_view kSwap = "1";
}  // namespace CombineType

namespace Product {
inline constexpr std::string_view kFutures = "1";
inline constexpr std::string_view kOptions = "2";
}  // namespace Product

// Where an exchange stands in its day.
namespace SessionState {
inline constexpr std::string_view kMarketOpen = "0";
inline constexpr std::string_view kTrading = "1";
inline constexpr std::string_view kTradingEnded = "2";
inline constexpr std::string_view kMarketClosed = "3";
inline constexpr std::string_view kPaused = "4";
inline constexpr std::string_view kSettling = "6";
inline constexpr std::string_view kInitial = "7";
}  // namespace SessionState

namespace Currency {
inline constexpr std::string_view kRenminbi = "1";
inline constexpr std::string_view kUsDollar = "2";
inline constexpr std::string_view kHongKongDollar = "3";
}  // namespace Currency
