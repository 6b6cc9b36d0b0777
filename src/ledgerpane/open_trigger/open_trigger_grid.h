#pragma once

#include "ledgerpane/open_trigger/open_trigger_list.h"
#include "ledgerpane/page/page_grid.h"

// The columns of the layout "QueryOpenTrigger".
enum class TriggerKey {
    Number,
    OrderNumber,
    Contract,
    Status,
    Price,
    Quantity,
    BuySell,
    OpenClose,
    Hedge,
    TradingCode,
    ExchangeName,
    Seat,
    Currency,
};

// The open-trigger orders, one by one or summed up.
class OpenTriggerGrid : public PageGrid {
public:
    // The cursor stays on its order while that is listed.
    void ShowDetails(const OpenTriggerList& list, bool unsentOnly);
    // With `unsentOnly` the failed orders still count.
    void ShowSummary(const OpenTriggerList& list, bool unsentOnly);
    void HideDetailColumns(bool hidden);

private:
    int AppendOrder(const OpenTriggerRecord& order);
};
