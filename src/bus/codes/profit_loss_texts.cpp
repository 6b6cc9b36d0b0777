/*
 * Puts a profit/loss order's trigger and closing codes into words for display, working from the
 * arguments alone.
 */
#include "bus/codes/profit_loss_texts.h"

#include "bus/codes/trade_codes.h"
#include "bus/text.h"

std::string StopTriggerPriceText(std::string_view code) {
    if (code == StopTriggerPrice::kLast) return "最新价";
    return code == StopTriggerPrice::kBidAsk ? "买卖价" : "错误标志";
}

std::string CloseMethodText(const ProfitLossLevels& levels) {
    if (levels.closeMethod == PriceMode::kMarket) return "市价";
    // Any mode other than kMarket and kOffsetFromBidAsk reads as an offset from the last price.
    return Format(levels.closeMethod == PriceMode::kOffsetFromBidAsk ? "加减买卖价，平仓反向价差 = %s"
                                                                     : "加减最新价，平仓反向价差 = %s",
                  levels.closeOffset);
}
