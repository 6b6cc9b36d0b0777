// One key orders the contract under the quotation cursor, at a price counted from its row.
#pragma once

#include <optional>
#include <string>

#include "bus/contracts/trading_codes.h"
#include "bus/records/order_config_param.h"
#include "bus/records/order_texts.h"
#include "frame/quotation/quoted_row.h"

// What an order needs to know besides the row.
struct OneKeyContract {
    std::optional<TradingCode> tradingCode;
    double priceTick = 1;
    bool takesMarketOrders = false;
    std::optional<int> defaultQuantity;  // none when the contract has no shortcut entry
};
OneKeyContract FindOneKeyContract(std::string_view contract);

// The order's open/close code stays empty: the linked-order service decides it. `refusal` is for the hint bar.
std::optional<OrderTerms> BuildOneKeyOrder(char key, const OrderConfigParam& settings, const QuotedRow& row,
                                           const OneKeyContract& contract, std::string& refusal);

// Shows the order in the normal order area and hands it to the linked-order service.
bool SendOneKeyOrder(const OrderTerms& order, bool reverse);
