#include "orderpanel/rules/after_send.h"

#include "bus/codes/trade_codes.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"

bool KeepsInput(const OrderConfigParam& settings, KeepInput keep) {
    if (keep == KeepInput::InAlternativeMode) return settings.alternativeMode != 0;
    return keep == KeepInput::ByBatchSetting && settings.KeepsInputAfterBatch();
}

OrderInputRecord NextOrderAfter(OrderInputRecord order, NextOrder next) {
    if (next == NextOrder::Same) return order;
    const bool today =
        next == NextOrder::Opposite && GetExchangeFlagC(FieldText(order.exchange), FieldText(order.seat));
    const std::string_view close = today ? OpenClose::kCloseToday : OpenClose::kClose;
    CopyText(order.buySell, OppositeBuySell(FieldText(order.buySell)));
    CopyText(order.openClose, FieldText(order.openClose) == OpenClose::kOpen ? close : OpenClose::kOpen);
    return order;
}
