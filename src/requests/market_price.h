// Market orders on an exchange that takes none: they go out at the day's limit price on the other side.
#pragma once

#include "requests/order_terms.h"

enum class Confirmation { AsConfigured, Skip };

// "<exchange name>交易所不支持市价，是否以反向涨跌停价发出?"
std::string MarketOrderQuestion(std::string_view exchange);

// The upper limit price for a buy, the lower for a sell, fresh from the server. When the trader has orders confirmed,
// `question` is asked first in a Yes/No box. A No and a missing price are failures, and are logged.
std::optional<std::string> GetMarketOrderLimitPrice(std::string_view exchange, std::string_view contract,
                                                    std::string_view buySell, std::string_view question,
                                                    std::string& error,
                                                    Confirmation confirmation = Confirmation::AsConfigured);

// The price to send for a market order: "0" where the order's seat takes those, else GetMarketOrderLimitPrice with
// MarketOrderQuestion after `questionPrefix`.
std::optional<std::string> PriceForMarketOrder(const OrderTerms& order, std::string& error,
                                               std::string_view questionPrefix = {});
