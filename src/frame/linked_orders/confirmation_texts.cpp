#include "frame/linked_orders/confirmation_texts.h"

#include "bus/codes/code_texts.h"
#include "bus/codes/profit_loss_texts.h"
#include "bus/text.h"

namespace {

std::string OrderLines(const OrderTerms& order, std::string_view gapBeforeOpenClose) {
    return Format(
        "　交易所：%s\n　席位号：%s\n交易编码：%s\n　　合约：%s\n　　操作：%s  %s%s%s\n　　价格：%s\n　　数量：%s",
        order.exchange, order.seat, order.tradingCode, order.contract, HedgeText(order.hedge),
        BuySellText(order.buySell), gapBeforeOpenClose, OpenCloseText(order.openClose), order.price, order.quantity);
}

}  // namespace

std::string OrderQuestion(const OrderTerms& order) {
    return OrderLines(order, " ");
}

std::string OpeningOrderQuestion(const OrderTerms& order, std::string_view currencyName) {
    return OrderQuestion(order) + Format("\n　　币种：%s", currencyName);
}

std::string ProfitLossQuestion(const OrderTerms& order, const ProfitLossLevels& levels) {
    const char* stops = levels.priceBase == StopPriceBase::kDealPrice ? "\n\n止损价差：%s\n止盈价差：%s"
                                                                      : "\n\n   止损价：%s\n   止盈价：%s";
    return OrderLines(order, "  ") + Format(stops, levels.stopLoss, levels.takeProfit) +
           Format("\n浮动止损：%s\n平仓方式：%s\n触发价格：%s\n触发次数：%s", levels.trailingStop,
                  CloseMethodText(levels), levels.triggerPriceType == StopTriggerPrice::kLast ? "最新价" : "买卖价",
                  levels.triggerCount);
}
