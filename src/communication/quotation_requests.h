// The two callbacks of the quotation library that send requests; see InitializeQuotationLibrary.
#pragma once

#include "outside/tickerboard.h"

// The command at which the reply to a subscription arrives.
inline constexpr char kSubscriptionReply[] = "_SubscibeQuotation";

TkbSubscribeCallback SubscribeQuotationCallback;
// Blocks until the reply is in.
TkbQueryCallback QueryQuoteCallback;
