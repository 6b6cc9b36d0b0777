#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/order_texts.h"
#include "bus/records/special_order_records.h"

// A stop-loss lies against the order's direction, a take-profit with it.
enum class LevelSide { StopLoss, TakeProfit };

// What is sent for a spread: itself when it counts from the fill, else the price that far from the order's.
std::string LevelOfSpread(double spread, LevelSide side, const OrderTerms& order, std::string_view priceBase);
// The way back for an existing order at `orderPrice`. Nothing when it does not have that side.
std::optional<double> SpreadOfLevel(const WinLossModifyRecord& record, LevelSide side, double orderPrice);

// With the decimals that it needs: 5.50 gives "5.5".
std::string FormatLevel(double value);
