#pragma once

#include <cstddef>
#include <string_view>

#include "bus/records/order_texts.h"

// The file holds these words, so they are more than captions.
namespace TriggerStatus {
inline constexpr std::string_view kUnsent = "未发出";
inline constexpr std::string_view kSent = "已发出";
inline constexpr std::string_view kFailed = "发送失败";
}  // namespace TriggerStatus

// An order that waits for its seat's market to open, in the layout of the file.
struct OpenTriggerRecord {
    char number[10]{};       // unique for the account and the day
    char orderNumber[10]{};  // the server's, once it has the order
    char contract[16]{};
    char buySell[8]{};
    char openClose[8]{};
    char price[16]{};
    char quantity[16]{};
    char status[16]{};  // a TriggerStatus
    char tradingCode[16]{};
    char exchange[8]{};
    char exchangeName[16]{};
    char seat[16]{};
    char hedge[8]{};
    char tradingDate[16]{};
    char reserved1{};
    char quantityCopy[15]{};  // written, never read
    char reserved2{};

    bool IsUnsent() const;
    OrderTerms Terms() const;
    void SetPriceAndQuantity(std::string_view newPrice, std::string_view newQuantity);
};
static_assert(sizeof(OpenTriggerRecord) == 197 && offsetof(OpenTriggerRecord, status) == 84);
static_assert(offsetof(OpenTriggerRecord, seat) == 140 && offsetof(OpenTriggerRecord, quantityCopy) == 181);
