#pragma once

#include <string_view>

// The tables of the global data.
inline constexpr std::string_view kOrderTable = "_TableQueryOrder";
inline constexpr std::string_view kDealTable = "_TableQueryDeal";
inline constexpr std::string_view kPositionTable = "_TableQueryPosition";
inline constexpr std::string_view kPreOrderTable = "_TableQueryPreOrder";
inline constexpr std::string_view kConditionOrderTable = "_TableQueryTerm";
inline constexpr std::string_view kProfitLossOrderTable = "_TableQueryZSZYD";
inline constexpr std::string_view kHistoryDealTable = "_TableQueryHisDeal";
inline constexpr std::string_view kMoneyHistoryTable = "_TableQueryHisMoney";
inline constexpr std::string_view kContractTable = "_TableQueryVariety";
inline constexpr std::string_view kBankAccountTable = "_TableQueryYHZH";
inline constexpr std::string_view kTradingCodeTable = "_TableQueryMapNo";

// What a table's watchers are told. A refill is Cleared, one Inserted for each row, then BatchEnd. Only Inserted and
// Updated come with a row.
enum class TableChange { Cleared = 0, Inserted = 1, Updated = 2, BatchEnd = 3 };
