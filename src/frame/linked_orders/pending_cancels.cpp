/*
 * Follows orders being cancelled until each is known to be out of the market. Pushes set the
 * status through MatchPendingCancel, and NoteReports announces the orders that are gone.
 * StartWaiting sets the tick from which IsOverdue counts; CheckCancelTimeout then asks the server
 * about orders not yet handled.
 */
#include "frame/linked_orders/pending_cancels.h"

#include <algorithm>

namespace {

const char* EventOf(const PendingCancel& entry) {
    if (entry.IsCancelled()) return kCancelledEvent;
    if (entry.status == OrderStatus::kFilled) return kFilledEvent;
    if (entry.status == OrderStatus::kPartFilledCancelled) return "该委托单已经部分撤除(部分成交)";
    // Reached from CheckCancelTimeout when the order still stands, as NoteReports passes only
    // orders that are gone.
    return "撤单超时";
}

}  // namespace

bool PendingCancel::IsCancelled() const {
    return status == OrderStatus::kCancelled || status == OrderStatus::kCancelledByHost;
}

bool PendingCancel::IsGone() const {
    return IsCancelled() || status == OrderStatus::kFilled || status == OrderStatus::kPartFilledCancelled;
}

void PendingCancelList::StartWaiting(OrderOperations& operations) {
    operations.AppendTaskMessage("等待交易所撤单回报......");
    m_startTick = operations.Desk().Now();
}

bool PendingCancelList::MatchPendingCancel(const OrderPushRecord& push) {
    for (PendingCancel& entry : m_entries) {
        // An order that is gone stays gone, whatever a late push says.
        if (entry.order != push.order || entry.status == push.status || entry.IsGone()) continue;
        entry.status = push.status;
        entry.remainingLots = push.remainingLots;
        // One push settles at most one entry; a repeated status is no match.
        return true;
    }
    return false;
}

bool PendingCancelList::NoteReports(OrderOperations& operations) {
    for (PendingCancel& entry : m_entries) {
        if (entry.handled || !entry.IsGone()) continue;
        operations.NoteEvent(EventOf(entry), entry.order);
        entry.handled = true;
    }
    // Also true for an empty list.
    return std::ranges::all_of(m_entries, &PendingCancel::handled);
}

bool PendingCancelList::CheckCancelTimeout(OrderOperations& operations) {
    for (PendingCancel& entry : m_entries) {
        if (entry.handled) continue;
        const std::optional<std::string> status = operations.QueryOrderStatus(entry.exchange, entry.order);
        if (!status) {
            operations.NoteEvent("查询委托单状态失败", entry.order);
            continue;
        }
        entry.status = *status;
        // Stricter than NoteReports: an order found filled, even in part, is noted but stays
        // unhandled, so the result is false.
        entry.handled = entry.IsCancelled();
        operations.NoteEvent(EventOf(entry), entry.order);
    }
    return std::ranges::all_of(m_entries, &PendingCancel::handled);
}
