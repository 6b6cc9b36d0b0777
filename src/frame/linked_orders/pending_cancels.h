#pragma once

#include <vector>

#include "frame/linked_orders/order_operations.h"
#include "frame/linked_orders/order_push.h"

// An order that a task cancels, and what is known of its fate.
struct PendingCancel {
    std::string exchange;
    OrderRef order;
    std::string status;
    std::optional<int> remainingLots;  // as of the last push
    bool handled = false;

    bool IsCancelled() const;  // with nothing filled
    bool IsGone() const;       // cancelled or filled, or some of each
};

// The orders that must be out of the market before a task goes on.
class PendingCancelList {
public:
    static constexpr std::uint32_t kTimeoutMs = 2000;

    PendingCancelList() = default;
    explicit PendingCancelList(std::vector<PendingCancel> entries) : m_entries(std::move(entries)) {}

    const std::vector<PendingCancel>& Entries() const { return m_entries; }

    void StartWaiting(OrderOperations& operations);
    bool MatchPendingCancel(const OrderPushRecord& push);
    // Notes each order that a push has newly reported gone. True once all are.
    bool NoteReports(OrderOperations& operations);

    bool IsOverdue(OrderDesk& desk) const { return desk.Now() - m_startTick > kTimeoutMs; }
    // Asks the server about the orders without a report. True only when all of them are cancelled with nothing filled.
    bool CheckCancelTimeout(OrderOperations& operations);

private:
    std::vector<PendingCancel> m_entries;
    std::uint32_t m_startTick = 0;
};

inline constexpr char kCancelledEvent[] = "撤单成功";
inline constexpr char kFilledEvent[] = "该委托单已经全部成交";
