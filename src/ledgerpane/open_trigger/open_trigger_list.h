#pragma once

#include <cstdint>
#include <vector>

#include "ledgerpane/open_trigger/open_trigger_record.h"

// The open-trigger orders of one account. Whoever asks the trader or the frame in between keeps an order's number, not
// its address: the market may open, or the day change, while a box is open.
struct OpenTriggerList {
    std::vector<OpenTriggerRecord> records;
    std::int32_t lastNumber = 0;

    const OpenTriggerRecord& Add(const OrderTerms& order, std::string_view exchangeName, std::string_view tradingDate);
    // Null when there is none.
    OpenTriggerRecord* Find(std::string_view number);
    OpenTriggerRecord* FirstUnsentOf(std::string_view seat);
    void Remove(const OpenTriggerRecord* record);

    bool HasUnsentOfOtherDays(std::string_view date) const;
    // The orders of other days go, unless they are unsent and to be kept; those then belong to the new day.
    void StartDay(std::string_view date, bool keepUnsent);

    // One record for each contract, buy/sell, open/close and hedge, with the lots of all its orders.
    std::vector<OpenTriggerRecord> Summary(bool withoutSent) const;
};
