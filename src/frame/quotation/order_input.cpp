/*
 * Builds the input for an order window from a quotation row, opens or picks the window, and sends
 * the input there. Futures input starts in FuturesInput, combination input in CombinationInput,
 * and both take the trader's defaults from InputFor. The price tick has to be in the input before
 * a price is shifted, since shifts are counted in ticks. Windows are brought up before the input
 * is sent to them.
 */
#include "frame/quotation/order_input.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "frame/quotation/quote_texts.h"

namespace {

constexpr OrderInputRecord kEmptyInput{.focus = OrderFocus::Contract};

// With the trader's defaults for the contract.
OrderInputRecord InputFor(std::string_view contract) {
    // The contract is already filled in, so the focus goes on to the price. Without a shortcut
    // entry, exchange and quantity stay empty.
    OrderInputRecord input{.fieldMask = OrderField::AllButTradingCode, .focus = OrderFocus::Price};
    CopyText(input.contract, contract);
    if (const std::optional<ShortcutRecord> shortcut = FindOrderInputShortcut(contract)) {
        CopyText(input.exchange, FieldText(shortcut->exchange));
        // A default of 0 leaves the field blank for the trader to fill.
        if (shortcut->defaultQuantity > 0) CopyText(input.quantity, std::to_string(shortcut->defaultQuantity));
    }
    return input;
}

void SetOpening(OrderInputRecord& input, std::string_view buySell, std::string_view price) {
    CopyText(input.buySell, buySell);
    CopyText(input.openClose, OpenClose::kOpen);
    CopyText(input.price, price);
}

OrderInputRecord FuturesInput(const QuotedRow& row, std::string_view buySell, std::string_view price) {
    OrderInputRecord input = InputFor(row.contract);
    input.priceTick = GetPriceTick(row.contract);
    SetOpening(input, buySell, price);
    return input;
}

void AddTicksOf(OrderWindow window, OrderInputRecord& input, const QuotedRow& row) {
    // The row's texts are turned into numbers here, and just the two limits are set in this
    // record.
    const QuoteRecord limits{.lowerLimit = ToDouble(row.lowerLimit), .upperLimit = ToDouble(row.upperLimit)};
    ApplyOverPriceTicks(input, limits, GetOrderConfigParam().OverPriceTicks(window), false);
}

enum class OrderArea { BringForward, Leave };

void FillFuturesOrder(OrderInputRecord input, const QuotedRow& row, OrderArea area) {
    // Chosen once, so that the window whose tick setting shifts the price is also the one that
    // receives the input. Without `pricedAs` the price stays as quoted.
    const OrderWindowChoice choice = ChooseOrderWindow();
    if (choice.pricedAs) AddTicksOf(*choice.pricedAs, input, row);
    // A special-order window needs no menu switch; the normal area is brought forward for a double
    // click but not for Enter.
    if (choice.pricedAs == OrderWindow::Normal && area == OrderArea::BringForward) SelectMenuItem(kPlainticket);
    SendToOrderWindow(choice, input);
}

// An unknown combination has no exchange and no tick, so its price is not moved.
OrderInputRecord CombinationInput(const QuotedRow& row) {
    OrderInputRecord input = InputFor(row.contract);
    // Replaces the exchange that InputFor may have taken from the shortcut entry.
    CopyText(input.exchange, GetCombinationExchange(row.contract));
    input.priceTick = GetCombinationPriceTick(row.contract);
    return input;
}

// Returns whether it had to be opened.
bool ShowCombinationWindow() {
    if (GetPopupWindowType() == OpenOrderWindow::Combination) return false;
    SelectOrderItem(kCombinationOrderItem);
    return true;
}

}  // namespace

void FillOrderFromDoubleClick(const QuotedRow& row, int futuresKey) {
    const bool sell = futuresKey == FuturesKey::Bid;
    // All three candidates are strings inside `row`, so the reference stays valid for the whole
    // call.
    const std::string& price = sell ? row.bid : futuresKey == FuturesKey::Ask ? row.ask : row.last;
    FillFuturesOrder(FuturesInput(row, sell ? BuySell::kSell : BuySell::kBuy, price), row, OrderArea::BringForward);
}

void FillOrderFromEnterKey(const QuotedRow& row) {
    FillFuturesOrder(FuturesInput(row, BuySell::kBuy, row.ask), row, OrderArea::Leave);
}

void OpenSpecialOrder(OrderWindow window, const std::optional<QuotedRow>& row) {
    OrderInputRecord input = kEmptyInput;
    if (row) {
        input = FuturesInput(*row, BuySell::kBuy, row->ask);
        // SetOpening has filled in an opening code, but the mask leaves open/close out of the
        // fields given.
        input.fieldMask = OrderField::AllButTradingCodeAndOpenClose;
        // From this menu, a single-leg order is priced as a condition order is.
        AddTicksOf(window == OrderWindow::SingleLeg ? OrderWindow::Condition : window, input, *row);
    }
    // The profit/loss window is selected from the normal order area, so that area has to be
    // current first.
    if (window == OrderWindow::ProfitLoss && GetCurrentItem() != CurrentItem::NormalOrderArea)
        SelectMenuItem(kPlainticket);
    // The window must be one of kSpecialOrderWindows, because the entry found is used directly.
    SelectOrderItem(std::ranges::find(kSpecialOrderWindows, window, &SpecialOrderWindow::window)->item);
    SendOrderInput(kStopguard, input);
}

void FillCombinationFromDoubleClick(const QuotedRow& row, int combinationKey) {
    const OrderConfigParam settings = GetOrderConfigParam();
    const bool sell = combinationKey == CombinationKey::Bid;
    // A copy, since the shift below changes it.
    std::string price = sell ? row.bid : combinationKey == CombinationKey::Last ? row.last : row.ask;
    OrderInputRecord input = CombinationInput(row);
    // An empty price stays empty; shifting it would make up a number that nobody quoted.
    if (!price.empty() && !settings.FollowPrice(OrderWindow::Combination)) {
        // With 2 fixed ticks of 0.5 the offset is 1: a sell on a bid of 10 is entered at 9, a buy
        // on an ask of 10 at 11.
        const double offset = settings.fixedPriceTicks * input.priceTick;
        price = FormatPrice(ToDouble(price) + (sell ? -offset : offset), input.priceTick);
    }
    SetOpening(input, sell ? BuySell::kSell : BuySell::kBuy, price);
    // The normal order area is disabled only when the window had to be opened; one that is already
    // open leaves it as it is.
    if (ShowCombinationWindow()) EnablePlainticketArea(false);
    SendOrderInput(kStopguard, input);
}

void FillCombinationFromEnterKey(const QuotedRow& row, bool inView) {
    const OrderConfigParam settings = GetOrderConfigParam();
    OrderInputRecord input = CombinationInput(row);
    // For a row out of view, side, open/close and price stay empty, so the trader does not start
    // from an old quote.
    if (inView) {
        const std::optional<double> price = row.PriceWithinLimits(row.ask, settings.fixedPriceTicks, input.priceTick);
        // The ask is entered unshifted if the shifted price cannot be formed or the setting is to
        // follow the quote.
        const bool asQuoted = !price || settings.FollowPrice(OrderWindow::Combination);
        SetOpening(input, BuySell::kBuy, asQuoted ? row.ask : FormatOrderPrice(*price, input.priceTick));
    }
    ShowCombinationWindow();
    SendOrderInput(kStopguard, input);
}

void OpenCombinationOrder(const std::optional<QuotedRow>& row) {
    OrderInputRecord input = kEmptyInput;
    if (row) {
        input = CombinationInput(*row);
        input.fieldMask = OrderField::AllButTradingCodeAndOpenClose;
        const double price = ToDouble(row->ask) + GetOrderConfigParam().fixedPriceTicks * input.priceTick;
        // The sum above is used only if there is an ask; without one the price field stays empty.
        SetOpening(input, BuySell::kBuy, row->ask.empty() ? "" : FormatOrderPrice(price, input.priceTick));
    }
    // The order item is selected afterwards, once the order area is current.
    if (GetCurrentItem() != CurrentItem::SpecialOrders) SelectMenuItem(kPlainticket);
    SelectOrderItem(kCombinationOrderItem);
    SendOrderInput(kStopguard, input);
}
