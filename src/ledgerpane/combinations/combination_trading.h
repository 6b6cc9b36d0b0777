#pragma once
// Orders that start from a row of a combination page. In their OrderTerms the contract is the combination's whole code,
// "SP a&b". All of these wait for the quotes that they need.

#include "bus/records/order_texts.h"
#include "bus/tables/table_records.h"

// Each opens the combination order window and fills it. Where no price can be had, that field stays empty.
void PrepareFishingOrder(const OrderTerms& order);
void PrepareClosingOrder(const OrderTerms& order);
// From the cached quote only.
void PrepareOpeningOrder(const CombineContractRecord& combination);

// At the other side's price. Without one nothing is sent, and the trader is told why.
void SendQuickClose(const OrderTerms& order);
