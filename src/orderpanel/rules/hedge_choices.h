// Which hedge flags an account can use at an exchange, and under which trading code.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/contracts/trading_codes.h"

struct TradingCodeRow {
    TradingCode code;
    std::string hedgeType;  // see TradingCodeCell::HedgeType
};

struct HedgeChoice {
    std::string_view hedge;  // an order's hedge code
    std::string codeItem;    // TradingCode::Item(); empty when the account has no code for it

    bool operator==(const HedgeChoice&) const = default;
};

// The entries of the hedge box and, in parallel, of the trading-code box. None for more than three typed codes.
std::vector<HedgeChoice> ListHedgeChoices(std::span<const TradingCodeRow> rows, std::string_view exchangeShortName);
