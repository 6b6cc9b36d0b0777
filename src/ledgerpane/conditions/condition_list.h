#pragma once

#include <set>

#include "ledgerpane/page/table_list.h"

// The columns of the layout "QueryTJ".
enum class ConditionKey {
    Number,
    State,
    OrderNumber,
    OrderStatus,
    Contract,
    BuySell,
    OpenClose,
    Hedge,
    Quantity,
    Price,
    Trigger,
    WatchedPrice,
    PlacedTime,
    TriggerTime,
    Exchange,
    Seat,
    TradingCode,
    TriggerCount,
    Currency,
};

struct ConditionFilter {
    bool showFinished = false;
    bool hideProfitLoss = false;  // those that a profit/loss order has placed
};

// The condition page's list. It scrolls to what is new or has changed.
class ConditionList : public TableList {
public:
    ConditionList() : TableList(kConditionOrderTable) {}

    void SetFilter(ConditionFilter filter);
    void OnProfitLossChange() { m_profitLossConditions.reset(); }

protected:
    bool Admits(const RowBlock& condition) const override;
    void FillRow(int row, const RowBlock& condition) override;
    void OnInserted(const RowBlock& condition, int index) override;
    void OnUpdated(const RowBlock& condition, int index) override;

private:
    bool BelongsToProfitLoss(std::string_view number) const;

    ConditionFilter m_filter;
    // Read when first needed, so that a refill walks the profit/loss table once and not for every row.
    mutable std::optional<std::set<std::string, std::less<>>> m_profitLossConditions;
};
