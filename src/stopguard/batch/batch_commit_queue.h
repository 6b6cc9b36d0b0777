#pragma once

#include <mutex>
#include <vector>

#include "bus/row_chain.h"
#include "bus/threading.h"

// The orders that the batch senders have sent, on their way into the order table, which only the host's thread may
// change. It is created on that thread.
class BatchCommitQueue {
public:
    // Any thread. Also records which batch the order is, and wakes the host's thread.
    void Add(RowChain order, int sequence, int place);
    // An order that a push or a query has brought already keeps the state that it has.
    void Commit();

private:
    const DWORD m_hostThread = ::GetCurrentThreadId();
    Monitor m_lock;
    std::vector<RowChain> m_orders;
};
