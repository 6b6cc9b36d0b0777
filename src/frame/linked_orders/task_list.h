#pragma once

#include <list>
#include <memory>
#include <span>

#include "frame/linked_orders/linked_order_task.h"

// A task, and who is to hear of its end.
struct SubmittedTask {
    LinkedOrderSender sender;
    std::unique_ptr<LinkedOrderTask> task;
    std::string reference;  // handed back with the result
};

// The tasks that have not ended, oldest first. Each one that ends tells its sender, once. It has no thread or lock of
// its own.
class TaskList {
public:
    static constexpr std::uint32_t kCheckPeriodMs = 5000;

    explicit TaskList(OrderDesk& desk) : m_desk(desk), m_lastCheck(desk.Now()) {}

    // Takes the task as far as it can go at once.
    void Add(SubmittedTask submitted);
    // A push that no task takes is dropped.
    void ProcessPushData(std::span<const OrderPushRecord> pushes);
    // Tells every task that the trade link went down.
    void OnLinkLost();

    std::uint32_t MsUntilCheck() const;
    // Lets waiting tasks see that their time is up. Does nothing, and gives false, until a check is due.
    bool CheckTimeouts();

private:
    struct Entry : SubmittedTask {
        OrderOperations operations;
        bool aborted = false;

        bool HasEnded() const { return aborted || task->Progress() != TaskProgress::Running; }
        // Unknown when a request got no readable answer, whatever the task made of it: every window must learn that.
        Outcome ResultOutcome() const;
        void Run(auto step);
    };

    bool IsBeingReplaced(const OrderRef& order) const;
    bool Offer(const OrderPushRecord& push);
    void StepTasks();
    void ReportEndedTasks();

    OrderDesk& m_desk;
    std::list<Entry> m_entries;
    std::uint32_t m_lastCheck;
};
