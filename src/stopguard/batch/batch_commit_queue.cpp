/*
 * Hands sent orders over from the sender threads to the host's thread. Add notes the batch of the
 * order, queues the order under the lock and posts a message; Commit takes the whole queue and
 * stores it in the order table.
 */
#include "stopguard/batch/batch_commit_queue.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/records/messages.h"
#include "bus/tables/batch_order_relations.h"
#include "bus/text.h"

void BatchCommitQueue::Add(RowChain order, int sequence, int place) {
    BatchOrderRelation relation{.batchNumber = sequence, .place = place};
    CopyText(relation.exchange, (*order)[OrderCell::Exchange]);
    CopyText(relation.orderingSeat, (*order)[OrderCell::OrderingSeat]);
    CopyText(relation.orderNumber, (*order)[OrderCell::Number]);
    // Done before the order is queued, so that Commit cannot store an order whose batch is not yet
    // recorded.
    AddBatchOrderRelation(relation);

    const std::lock_guard lock(m_lock);
    m_orders.push_back(std::move(order));
    ::PostThreadMessageA(m_hostThread, kBatchOrdersWaitingMessage, 0, 0);
}

void BatchCommitQueue::Commit() {
    std::vector<RowChain> orders;
    {
        const std::lock_guard lock(m_lock);
        // The swap keeps the lock short: senders can go on adding while the table is changed. One
        // Commit may take the orders of several messages, and a later one then finds nothing to
        // do.
        orders.swap(m_orders);
    }
    for (const RowChain& row : orders) {
        const RowBlock& order = *row;
        const RowChain known =
            GetOrderRecord(order[OrderCell::Number], order[OrderCell::Exchange], order[OrderCell::OrderingSeat]);
        // A push may overtake the relation. Storing the known row again lets the table's watchers see them together.
        ModifyOrderRecord(known ? *known : order);
    }
}
