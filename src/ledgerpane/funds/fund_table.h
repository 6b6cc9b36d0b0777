#pragma once
// What the fund page shows, and where.

#include <optional>
#include <string>

#include "bus/records/menu_item.h"
#include "requests/account_queries.h"

enum class FundFormat { AsReceived, TwoDecimals, Percent, RiskWord };

// A label and its value. An empty place has no label.
struct FundEntry {
    const char* label = nullptr;
    FundsCell cell{};
    FundFormat format = FundFormat::AsReceived;
    std::optional<MenuItem> right;  // without which the place stays empty
};

inline constexpr int kFundRowCount = 12;
inline constexpr int kFundEntriesPerRow = 3;
extern const FundEntry kFundTable[kFundRowCount][kFundEntriesPerRow];

std::string FundValueText(const FundEntry& entry, const FundsRow& funds);
