/*
 * Asks the account window to query its lists again and words the message for the trader; the link
 * state decides between the two.
 */
#include "bus/calls/ledgerpane_calls.h"

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/communication_calls.h"
#include "bus/request_record.h"
#include "bus/text.h"

namespace {

std::string_view NamesOf(ListsToCheck lists) {
    switch (lists) {
        case ListsToCheck::ProfitLoss: return "盈损单、委托、成交和持仓";
        case ListsToCheck::Conditions: return "条件单、委托、成交和持仓";
        case ListsToCheck::Combinations: return "组合委托、委托、成交和持仓";
        case ListsToCheck::PreOrders: return "预埋单、委托、成交和持仓";
        case ListsToCheck::Trading: break;
    }
    return "委托、成交和持仓";
}

}  // namespace

std::string QueryListsToCheck(ListsToCheck lists) {
    // With the link up, PreOrders sends item 4 and the text names 预埋单 before the three common
    // lists.
    if (!IsConnectionUp(kTradeConnection)) return Format("交易连接恢复后将重新查询%s，请查看。", NamesOf(lists));
    SendBus(kLedgerpane, kQueryListsToCheckCommand, {static_cast<int>(lists)});
    return Format("已重新查询%s，请查看。", NamesOf(lists));
}

