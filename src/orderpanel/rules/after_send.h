// What an order input shows once its order went out.
#pragma once

#include <string_view>

#include "bus/records/order_config_param.h"
#include "bus/records/order_input_record.h"

// Which setting, if any, leaves the input exactly as it is.
enum class KeepInput { InAlternativeMode, ByBatchSetting, Never };

// The buy/sell and open/close that the "reverse after send" setting puts into the input.
enum class NextOrder { Opposite, OppositeWithoutCloseToday, Same };

struct AfterSendRule {
    KeepInput keep = KeepInput::InAlternativeMode;
    NextOrder next = NextOrder::Opposite;
};

bool KeepsInput(const OrderConfigParam& settings, KeepInput keep);

// Buy becomes sell and the other way round; an open becomes a close, of today's lots where the exchange tells them
// apart, and any close becomes an open.
OrderInputRecord NextOrderAfter(OrderInputRecord order, NextOrder next);
