// How the quotation library reaches back into the terminal.
#pragma once

#include "outside/tickerboard.h"

// Starts the library with all its callbacks. The two that send requests come from the communication module.
bool InitializeQuotationLibrary(TkbSubscribeCallback* subscribe, TkbQueryCallback* queryQuote);

TkbQuoteCallback OnQuotationUpdateForward;
TkbPriceTickCallback PriceTickCallback;
TkbIndexTickCallback IndexContractTickCallback;
TkbStrategyCallback CombineStrategyCallback;
TkbGroupEventCallback OnQuotationNotify;
TkbContractCallback OnQuotationContractNotify;

// Runs a callback's work. No exception may reach the library, so one counts as the empty result.
template <class Work>
auto RunCallback(Work work) noexcept -> decltype(work()) {
    try {
        return work();
    } catch (...) {
        return decltype(work())();
    }
}
