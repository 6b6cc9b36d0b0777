// The words for a profit/loss order's levels, in lists and confirmations.
#pragma once

#include <string>

#include "bus/records/order_texts.h"

// For a StopTriggerPrice; "错误标志" when it is unknown.
std::string StopTriggerPriceText(std::string_view code);
// How the closing order is priced, with its offset where it has one.
std::string CloseMethodText(const ProfitLossLevels& levels);
