#include "frame/linked_orders/action_queue.h"

#include <mutex>

#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/records/messages.h"
#include "requests/cancels.h"

namespace {

// A push may have reached the table while a reply waited in the queue. The reply must not turn such a row back: a
// filled order would look open again.

void Commit(const StoreSentOrder& action) {
    const RowBlock& order = *action.order;
    if (GetOrderRecord(order[OrderCell::Number], order[OrderCell::Exchange], order[OrderCell::OrderingSeat])) return;
    ModifyOrderRecord(order);
}

void Commit(const StoreCancelReply& action) {
    const RowBlock& reply = *action.reply;
    const RowChain stored =
        GetOrderRecord(reply[CancelCell::Number], reply[CancelCell::Exchange], reply[CancelCell::OrderingSeat]);
    if (!stored || IsFinalStatus((*stored)[OrderCell::Status])) return;
    if (const RowChain order = CancelledOrderRow(reply)) ModifyOrderRecord(*order);
}

void Commit(const StoreProfitLossOrder& action) {
    const RowBlock& order = *action.order;
    if (GetTableRecord(kProfitLossOrderTable, {{ProfitLossCell::Number, order[ProfitLossCell::Number]}})) return;
    ModifyTableRecord(kProfitLossOrderTable, order, {ProfitLossCell::Number});
}

void Commit(const QueryAccountLists& action) {
    theListRequery.Ask(action.lists);
}

void Commit(const TellSender& action) {
    SendLinkedOrderResult(action.sender.module.c_str(), action.sender.command.c_str(), action.result);
}

}  // namespace

void ActionQueue::Post(LinkedOrderAction action) {
    {
        const std::lock_guard lock(m_lock);
        m_actions.push_back(std::move(action));
    }
    WakeOwner();
}

void ActionQueue::Remind() {
    const std::lock_guard lock(m_lock);
    if (!m_actions.empty()) WakeOwner();
}

void ActionQueue::CommitActions() {
    while (const std::optional<LinkedOrderAction> action = Take()) {
        std::visit([](const auto& kind) { Commit(kind); }, *action);
    }
}

std::optional<LinkedOrderAction> ActionQueue::Take() {
    const std::lock_guard lock(m_lock);
    if (m_actions.empty()) return std::nullopt;
    LinkedOrderAction action = std::move(m_actions.front());
    m_actions.pop_front();
    return action;
}

void ActionQueue::WakeOwner() const {
    PostThreadMessageA(m_ownerThread, kLinkedOrderActionsMessage, 0, 0);
}
