#include "frame/linked_orders/list_requery.h"

#include <algorithm>
#include <utility>

#include "bus/calls/frame_calls.h"
#include "frame/main_window/gateway_watch.h"

ListRequery theListRequery;

void ListRequery::Ask(ListsToCheck lists) {
    // With the link down the lists are asked for once it is back, whatever the host does meanwhile.
    if (ReportedState(TradeGateway) != LampState::Up) lists = *(m_waiting = std::max(m_waiting.value_or(lists), lists));
    SetHintText(HintType::OrderResult, QueryListsToCheck(lists));
}

void ListRequery::OnTradeLinkUp() {
    if (const std::optional<ListsToCheck> lists = std::exchange(m_waiting, std::nullopt)) {
        SetHintText(HintType::OrderResult, QueryListsToCheck(*lists));
    }
}
