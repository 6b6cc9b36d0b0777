// What the modules ask of the order windows, and of the host's own order input.
#pragma once

#include <optional>
#include <string_view>

#include "bus/records/order_input_record.h"
#include "bus/records/order_texts.h"
#include "bus/records/order_windows.h"

// Fills the order window of kPlainticket or kStopguard. Their answers tell nothing.
void SendOrderInput(const char* module, OrderInputRecord order);

OpenOrderWindow GetPopupWindowType();
// Opens the special-order window that the item, such as kBatchOrderItem, names.
bool SelectOrderItem(std::string_view item);

// Closes the pop-up order window, if it is open, and so shows the main window again.
void ClosePopupOrderWindow();

struct OrderWindowChoice {
    const char* module;
    // Whose over-price ticks apply; none for a window that is given no price.
    std::optional<OrderWindow> pricedAs;
    bool switchOnNormalPanel = false;
};

// The open special-order window, else the normal order panel if it is on, else the profit/loss window if it is granted.
OrderWindowChoice ChooseOrderWindow(OpenOrderWindow open, bool normalPanelOn, bool profitLossGranted);
// The same, as things stand now.
OrderWindowChoice ChooseOrderWindow();
void SendToOrderWindow(const OrderWindowChoice& choice, const OrderInputRecord& order);

// All fields, with the contract's tick, and the caret in the price.
OrderInputRecord OrderInputOf(const OrderTerms& order);

void SetStaticHint(std::string_view caller, const char* module, std::string_view text);
void SetDefaultFocus(std::string_view caller, const char* module);

// The host's order input. `caller` names the window that it serves.
bool GetOrderInput(std::string_view caller, HostOrderInput& order);
bool SetOrderInput(std::string_view caller, HostOrderInput order, int flag);
bool BindPriceSpin(std::string_view caller, int value);
