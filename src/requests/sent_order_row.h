// The reply to a sent order has a layout of its own (SentOrderCell). These turn its row into one of the order table.
// They differ in how far the reply is read, and so in which cells survive. Only this library uses them.
#pragma once

#include "bus/cell_block.h"

void ArrangeAsyncOrderRow(RowBlock& row);
void ArrangeSyncOrderRow(RowBlock& row);
void ArrangeSentPreOrderRow(RowBlock& row);

// Has the account window query the funds again, which an order changes. Any thread may call.
void RequestFundsRefresh();
