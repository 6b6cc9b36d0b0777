#pragma once

#include <memory>
#include <mutex>

#include "frame/linked_orders/task_list.h"

// The frame's one worker for orders of several steps. The host's thread hands in tasks and pushes and commits the
// actions; the engine's thread runs the tasks. They share only queues, so the host never waits for a request or a box.
class CLinkedOrderEngine {
public:
    // The calling thread becomes the one that is woken to commit actions.
    bool Start();
    // No request leaves after this, and what is still queued is dropped. Waits a moment for the thread: false while it
    // is still inside a request, and Stop may then be called again.
    bool Stop(DWORD waitMs = 200);

    // False while the engine is not running.
    bool AddTask(SubmittedTask task);
    void PushOrderStatus(OrderPushRecord push);
    // From any thread. Handled after the pushes that are queued by then; one that the host has not yet handed in may
    // come after it, and then opens nothing either.
    void OnLinkLost();
    void CommitActions();

private:
    class Worker;

    // Kept until its thread has ended, and shared with a commit during which the engine is stopped. Set and reset on
    // the host's thread, under the lock, which OnLinkLost takes to read it from another.
    std::shared_ptr<Worker> m_worker;
    std::mutex m_workerLock;
};

extern CLinkedOrderEngine theLinkedOrderEngine;
