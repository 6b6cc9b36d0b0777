#include "orderpanel/rules/hedge_choices.h"

#include "bus/codes/trade_codes.h"

namespace {

constexpr std::string_view kSpeculationType = "3";
constexpr std::string_view kHedgeType = "1";
constexpr std::string_view kArbitrageType = "2";

// The only exchange at which a code for all purposes also serves for arbitrage.
constexpr std::string_view kArbitrageExchange = "cffex";

}  // namespace

std::vector<HedgeChoice> ListHedgeChoices(std::span<const TradingCodeRow> rows, std::string_view exchangeShortName) {
    HedgeChoice speculation{Hedge::kSpeculation, ""}, hedge{Hedge::kHedge, ""}, arbitrage{Hedge::kArbitrage, ""};
    std::vector<std::string_view> types;
    for (const auto& [code, type] : rows) {
        if (type.empty()) {
            speculation.codeItem = hedge.codeItem = code.Item();
            if (exchangeShortName == kArbitrageExchange) arbitrage.codeItem = code.Item();
            break;
        }
        (type == kSpeculationType ? speculation : type == kHedgeType ? hedge : arbitrage).codeItem = code.Item();
        types.push_back(type);
    }

    switch (types.size()) {
        case 0:
            if (arbitrage.codeItem.empty()) return {speculation, hedge};
            return {speculation, hedge, arbitrage};
        case 1:
            if (types.front() == kSpeculationType) return {speculation};
            if (types.front() == kHedgeType) return {hedge};
            if (types.front() == kArbitrageType) return {arbitrage};
            return {};
        case 2:
            if (speculation.codeItem.empty()) return {hedge, arbitrage};
            if (hedge.codeItem.empty()) return {speculation, arbitrage};
            if (arbitrage.codeItem.empty()) return {speculation, hedge};
            return {};
        case 3: return {speculation, hedge, arbitrage};
        default: return {};
    }
}
