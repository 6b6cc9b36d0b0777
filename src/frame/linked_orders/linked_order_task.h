#pragma once

#include "frame/linked_orders/order_operations.h"
#include "frame/linked_orders/order_push.h"

enum class TaskProgress { Running, Done, Failed };

// An order of several steps, as a state machine. It holds only what was asked for and how far it has got; once queued
// it belongs to the linked-order thread alone.
class LinkedOrderTask {
public:
    virtual ~LinkedOrderTask() = default;

    // Goes on until the task has ended, or must wait for a push or for time to pass.
    virtual void Step(OrderOperations& operations) = 0;
    // True when the push was this task's; no other task gets it then.
    virtual bool MatchPush(const OrderPushRecord&, OrderOperations&) { return false; }
    // The trade link went down, and with it the pushes that come meanwhile: a task that waits for pushes alone would
    // wait for ever.
    virtual void OnLinkLost(OrderOperations&) {}
    virtual TaskProgress Progress() const = 0;

    // The log line for a push offered to this kind of task.
    virtual const char* PushLogLine() const = 0;
    // The order that this task is to send anew, if any.
    virtual std::optional<OrderRef> ReplacedOrder() const { return std::nullopt; }

protected:
    template <class State>
    static TaskProgress ProgressOf(State state) {
        if (state == State::Done) return TaskProgress::Done;
        return state == State::Failed ? TaskProgress::Failed : TaskProgress::Running;
    }
};
