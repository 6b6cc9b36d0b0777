#pragma once

#include <deque>
#include <variant>

#include "bus/calls/linked_orders.h"
#include "bus/row_chain.h"
#include "bus/threading.h"
#include "frame/linked_orders/list_requery.h"

// What the linked-order thread leaves to the host's: changing a table, asking for queries and calling a sender.
struct StoreSentOrder {
    RowChain order;
};
struct StoreCancelReply {
    RowChain reply;
};
struct StoreProfitLossOrder {
    RowChain order;
};
// An order or a cancel of unknown outcome: the account window lists what reached the gateway.
struct QueryAccountLists {
    AccountLists lists;
};
struct TellSender {
    LinkedOrderSender sender;
    LinkedOrderResult result;
};
using LinkedOrderAction =
    std::variant<StoreSentOrder, StoreCancelReply, StoreProfitLossOrder, QueryAccountLists, TellSender>;

// Made on the host's thread, which it wakes with kLinkedOrderActionsMessage.
class ActionQueue {
public:
    void Post(LinkedOrderAction action);
    // Wakes the host again while actions wait, in case a modal loop dropped the message.
    void Remind();

    // On the host's thread. A sender may show a box, hand in another order or commit again from inside its result call.
    void CommitActions();

private:
    std::optional<LinkedOrderAction> Take();
    void WakeOwner() const;

    const DWORD m_ownerThread = GetCurrentThreadId();
    Monitor m_lock;
    std::deque<LinkedOrderAction> m_actions;
};
