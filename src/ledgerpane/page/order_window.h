#pragma once
// Handing an order to the order window that the trader is using, to be looked over and sent from there.

#include <optional>

#include "bus/records/order_input_record.h"
#include "bus/records/order_texts.h"
#include "bus/records/order_windows.h"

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

// Fills the chosen window with the order, priced from the other side of the quote. Without a quote the price is empty.
void FillOrderWindow(const OrderTerms& order);

// For an action that needs a row and has none.
void TellNoRowSelected();
