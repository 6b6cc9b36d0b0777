#pragma once

#include "frame/linked_orders/linked_order_task.h"

// An opening order and, without waiting for a fill, the profit/loss order that guards it: one step. When the second is
// refused the first stays in the market, and the result says so.
class WinLossTask : public LinkedOrderTask {
public:
    WinLossTask(LinkedOrder opening, ProfitLossLevels levels, bool confirms);

    void Step(OrderOperations& operations) override;
    TaskProgress Progress() const override { return m_progress; }
    const char* PushLogLine() const override { return "关联下单处理盈损单"; }

private:
    bool SendBothOrders(OrderOperations& operations) const;

    TaskProgress m_progress = TaskProgress::Running;
    LinkedOrder m_opening;
    ProfitLossLevels m_levels;
    bool m_confirms;
};
