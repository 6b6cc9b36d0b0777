#pragma once

#include <string>

#include "bus/records/order_input_record.h"
#include "bus/records/order_texts.h"

// An order in the words that grids and dialogs show.
struct COrderParams {
    ItemText exchange;
    ItemText seat;
    ItemText tradingCode;
    ItemText contract;
    ItemText buySell;    // "买入" or "卖出"
    ItemText openClose;  // "开仓", "平仓" or "平今"
    ItemText price;
    ItemText quantity;
    ItemText hedge;  // "投机", "保值" or "套利"

    static COrderParams Parse(const HostOrderInput& input);

    // Empty for any other word.
    std::string DirectionCode() const;
    std::string OffsetCode() const;
    std::string HedgeCode() const;
    // The order in the codes that requests send.
    OrderTerms Terms() const;
};
