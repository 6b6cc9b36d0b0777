// The account's trading codes at the exchange of a contract.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TradingCode {
    std::string seat;
    std::string code;
    std::string exchange;

    // "seat|code|exchange|", as a trading-code box shows it. Parse leaves missing fields empty.
    std::string Item() const;
    static TradingCode Parse(std::string_view item);

    bool operator==(const TradingCode&) const = default;
};

struct TradingCodeList {
    std::vector<TradingCode> codes;
    int defaultIndex = -1;  // the last one marked as the default, else the last of all; -1 when there are none
};
TradingCodeList ListTradingCodes(std::string_view contract);

std::optional<TradingCode> GetDefaultTradingCode(std::string_view contract);
std::string GetDefaultTradingCodeItem(std::string_view contract);

// Nothing when the contract is unknown, or the account has no such code at its exchange.
std::optional<TradingCode> GetExchangeAndSeat(std::string_view contract, std::string_view tradingCode);
