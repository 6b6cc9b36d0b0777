#pragma once

#include <cstddef>
#include <cstdint>

#include "bus/records/order_input_record.h"
#include "bus/records/order_windows.h"

// What an order input does once its order went out. Any other value leaves it alone.
enum class AfterSendMode : std::int32_t { Reapply = 0, ResetAll = 1, ResetQuantityAndPrice = 2 };

// The four fields whose order in the input the trader chooses.
enum class MovableField : std::int32_t { BuySell = 0, OpenClose = 1, Price = 2, Quantity = 3 };

struct FieldOrderEntry {
    MovableField field{};
    std::int32_t reserved{};
};

// When a reverse order opens the new position. Any value but AllAtOnce opens as the closes fill.
enum class ReverseOpenMode : std::int32_t { AllAtOnce = 1, AsClosesFill = 2 };

// When closing orders that still wait are cancelled ahead of a new close.
enum class CancelClosesMode : std::int32_t { WhenLotsAreShort = 1, Always = 2 };

// The key held with a one-key order to make it a reverse order.
enum class ReverseModifier : std::int32_t { Control = 0, Windows = 1 };

// The index into OrderConfigParam::oneKeyOrders: a direction, and the price that the ticks are counted from.
namespace OneKey {
enum : std::size_t {
    BuyAboveAsk,
    BuyAboveBid,
    SellBelowBid,
    SellBelowAsk,
    BuyBelowAsk,
    BuyBelowBid,
    SellAboveBid,
    SellAboveAsk,
    BuyAtMarket,
    SellAtMarket,
    Count,
};
}

struct OneKeyOrderSetting {
    std::int32_t ticks{};     // not used by the market orders
    std::int32_t quantity{};  // 0: the contract's default quantity
    std::int32_t key{};       // a character; only the low byte counts
};

// The fields of one order window that the trader has locked.
struct FieldLocks {
    std::int32_t contract{};
    std::int32_t tradingCode{};
    std::int32_t buySell{};
    std::int32_t openClose{};
    std::int32_t quantity{};
    std::int32_t priceType{};      // the single-leg window only
    std::int32_t timeCondition{};  // the single-leg and combination windows only
    std::int32_t triggerPrice{};   // the single-leg window only
};

// The trader's order settings, kept by the global data. They are read afresh at each use, and written back whole with
// one field changed. A flag is on when it is not 0.
struct OrderConfigParam {
    AfterSendMode afterSendMode{};
    FieldOrderEntry fieldOrder[4]{};
    std::int32_t confirmOrders{};  // also: show the send dialog for pre-orders
    std::int32_t showResultBox{};
    std::int32_t confirmCancel{};
    OrderFocus defaultFocus{};  // after a reset; anything but the four movable fields means the contract
    ReverseOpenMode reverseOpenMode{};
    std::int32_t followPriceFlags[7]{};  // see FollowPrice
    std::int32_t fixedPriceTicks{};      // ticks over the quote while a window's price is fixed
    std::int32_t followPriceTicks{};     // the same while it follows the market
    std::int32_t quickOrderTicks{};      // the same for quick close, quick lock and reverse
    std::int32_t reserved1{};
    std::int32_t hedgeIndex{};  // the entry last chosen in the hedge box
    std::int32_t reserved2{};

    // The digits (0 to 9, not characters) that choose an entry of the buy/sell, open/close and hedge boxes.
    std::int32_t buyDigit{};
    std::int32_t sellDigit{};
    std::int32_t openDigit{};
    std::int32_t closeDigit{};
    std::int32_t closeTodayDigit{};
    std::int32_t speculationDigit{};
    std::int32_t hedgeDigit{};
    std::int32_t arbitrageDigit{};

    std::int32_t cancelPendingCloses{};
    CancelClosesMode cancelClosesMode{};
    std::int32_t adjustCloseQuantity{};  // cut a close down to the closable lots, where it would otherwise fail
    std::int32_t splitClose{};  // into close-today and close; in the alternative mode also the normal area's result box
    std::int32_t splitQuantity{};  // into orders of at most the contract's maximum

    // The alternative order mode: the one-key orders work, and the normal order area is disabled.
    std::int32_t alternativeMode{};
    std::int32_t confirmInAlternativeMode{};  // stands in for confirmOrders, confirmCancel and showResultBox
    OneKeyOrderSetting oneKeyOrders[OneKey::Count]{};
    std::int32_t cancelAllKey{};  // a character; only the low byte counts
    ReverseModifier reverseModifier{};

    std::int32_t keepLockedFields{};  // when an input is reset or filled
    FieldLocks lockGroups[7]{};       // see Locks
    std::int32_t showHedgeBox{};
    std::int32_t reverseAfterSend{};  // offer the opposite buy/sell and open/close after a send

    std::int32_t accountPage{};       // the tab index of the account window
    std::int32_t positionSplitter{};  // pixels from the top of the position view
    std::int32_t reserved3{};
    std::int32_t showCancellableOrders{};  // below the positions

    std::int32_t& FollowPrice(OrderWindow window) { return followPriceFlags[FollowPriceIndex(window)]; }
    bool FollowPrice(OrderWindow window) const { return followPriceFlags[FollowPriceIndex(window)] != 0; }
    FieldLocks& Locks(OrderWindow window) { return lockGroups[static_cast<std::size_t>(window)]; }
    const FieldLocks& Locks(OrderWindow window) const { return lockGroups[static_cast<std::size_t>(window)]; }

    // The ticks by which a price put into this window goes beyond the quote.
    int OverPriceTicks(OrderWindow window) const { return FollowPrice(window) ? followPriceTicks : fixedPriceTicks; }
    bool ConfirmsOrders() const { return (alternativeMode ? confirmInAlternativeMode : confirmOrders) != 0; }
    // The batch window's flag shares its place with the quantity of the first one-key order.
    bool KeepsInputAfterBatch() const { return oneKeyOrders[OneKey::BuyAboveAsk].quantity != 0; }

private:
    // The flags are stored with batch and profit/loss the other way round from the lock groups.
    static constexpr std::size_t FollowPriceIndex(OrderWindow window) {
        if (window == OrderWindow::Batch) return static_cast<std::size_t>(OrderWindow::ProfitLoss);
        if (window == OrderWindow::ProfitLoss) return static_cast<std::size_t>(OrderWindow::Batch);
        return static_cast<std::size_t>(window);
    }
};
static_assert(sizeof(OrderConfigParam) == 548);
static_assert(offsetof(OrderConfigParam, confirmOrders) == 36 && offsetof(OrderConfigParam, followPriceFlags) == 56);
static_assert(offsetof(OrderConfigParam, fixedPriceTicks) == 84 && offsetof(OrderConfigParam, hedgeIndex) == 100);
static_assert(offsetof(OrderConfigParam, buyDigit) == 108 && offsetof(OrderConfigParam, cancelPendingCloses) == 140);
static_assert(offsetof(OrderConfigParam, splitClose) == 152 && offsetof(OrderConfigParam, alternativeMode) == 160);
static_assert(offsetof(OrderConfigParam, oneKeyOrders) == 168 && offsetof(OrderConfigParam, cancelAllKey) == 288);
static_assert(offsetof(OrderConfigParam, lockGroups) == 300 && offsetof(OrderConfigParam, showHedgeBox) == 524);
static_assert(offsetof(OrderConfigParam, accountPage) == 532);
