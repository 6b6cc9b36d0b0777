#pragma once
// Handing an order to the order window that the trader is using, to be looked over and sent from there.

#include "bus/calls/order_window_calls.h"

// Fills the chosen window with the order, priced from the other side of the quote. Without a quote the price is empty.
void FillOrderWindow(const OrderTerms& order);
void FillOrderWindow(const OrderWindowChoice& choice, OrderInputRecord input);

// The trader's usual lots for the contract; empty when none are set.
std::string DefaultQuantityText(std::string_view contract);

// For an action that needs a row and has none.
void TellNoRowSelected();
