/*
 * Has the account window query its lists again, at once or, while the trade link is down, when
 * OnTradeLinkUp is called. Requests made meanwhile merge into one.
 */
#include "frame/linked_orders/list_requery.h"

#include <algorithm>
#include <utility>

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/text.h"
#include "frame/main_window/gateway_watch.h"

ListRequery theListRequery;

namespace {

// The account window's commands that query a page.
constexpr char kQueryOrders[] = "_LedgerpaneOrder";
constexpr char kQueryDeals[] = "_LedgerpaneDeal";
constexpr char kQueryPositions[] = "_LedgerpaneAccount";
constexpr char kQueryProfitLossOrders[] = "_YSOrder";

const char* NamesOf(AccountLists lists) {
    return lists == AccountLists::WithProfitLossOrders ? "盈损单、委托、成交和持仓" : "委托、成交和持仓";
}

}  // namespace

void ListRequery::Ask(AccountLists lists) {
    if (ReportedState(TradeGateway) == LampState::Up) return Query(lists);
    // Relies on the enumerators running from narrow to wide: if WithProfitLossOrders is waiting
    // and Trading is asked for, the wider one stays.
    m_waiting = std::max(m_waiting.value_or(lists), lists);
    SetHintText(HintType::OrderResult, Format("交易连接恢复后将重新查询%s，请查看。", NamesOf(*m_waiting)));
}

void ListRequery::OnTradeLinkUp() {
    // Emptied as it is read, so the next link-up does not query again.
    if (const std::optional<AccountLists> lists = std::exchange(m_waiting, std::nullopt)) Query(*lists);
}

void ListRequery::Query(AccountLists lists) {
    for (const char* command : {kQueryOrders, kQueryDeals, kQueryPositions}) SendBus(kLedgerpane, command);
    if (lists == AccountLists::WithProfitLossOrders) SendBus(kLedgerpane, kQueryProfitLossOrders);
    SetHintText(HintType::OrderResult, Format("已重新查询%s，请查看。", NamesOf(lists)));
}
