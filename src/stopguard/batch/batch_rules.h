#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/order_texts.h"
#include "bus/records/quote_record.h"

enum class BatchPrice { FirstBid, FirstAsk, OtherSide, Last, Entered };

inline constexpr int kMaxBatchIntervalSeconds = 60;

struct BatchOrderParams {
    OrderTerms order;  // its quantity is not used, and its price only for BatchPrice::Entered
    BatchPrice price = BatchPrice::Entered;
    double priceTick = 0;
    int totalLots = 0;
    int lotsPerBatch = 0;
    int intervalSeconds = 0;

    int BatchCount() const { return totalLots / lotsPerBatch + (totalLots % lotsPerBatch != 0); }
};

// A total, a number per batch or an interval as typed, 0 when empty. A number that is not whole reads as -1, which
// every bound refuses: "2.5" lots must neither go out as 2 nor as 25.
int ReadBatchNumber(std::string_view text);

// What to tell the trader about the three numbers; empty when they will do.
std::string_view FindBatchFault(const BatchOrderParams& params);
// With two decimals, or the tick's. Nothing when the quote lacks that price: 0 would go out at market.
std::optional<std::string> BatchPriceFromQuote(const BatchOrderParams& params, const QuoteRecord& quote);
