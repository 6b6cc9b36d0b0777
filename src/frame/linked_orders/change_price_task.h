#pragma once

#include "frame/linked_orders/linked_order_task.h"
#include "frame/linked_orders/pending_cancels.h"

// Asks the trader first, then cancels an order and, only once the exchange has confirmed that, sends it again at a
// new price. A No leaves the order working.
//
//     Start -> WaitingForCancel -> Resend -> Done        any state -> Failed
class ChangePriceTask : public LinkedOrderTask {
public:
    ChangePriceTask(PendingCancel old, LinkedOrder replacement, int maxLots, bool confirms);

    void Step(OrderOperations& operations) override;
    bool MatchPush(const OrderPushRecord& push, OrderOperations&) override { return m_cancel.MatchPendingCancel(push); }
    TaskProgress Progress() const override { return ProgressOf(m_state); }
    const char* PushLogLine() const override { return "关联下单处理改价下单"; }
    std::optional<OrderRef> ReplacedOrder() const override { return Old().order; }

private:
    enum class State { Start, WaitingForCancel, Resend, Done, Failed };

    State StartChangePrice(OrderOperations& operations);
    State WaitChangePriceCancel(OrderOperations& operations);
    State SendChangedOrder(OrderOperations& operations);
    const PendingCancel& Old() const { return m_cancel.Entries().front(); }

    State m_state = State::Start;
    PendingCancelList m_cancel;
    LinkedOrder m_replacement;
    int m_maxLots;
    bool m_confirms;
};
