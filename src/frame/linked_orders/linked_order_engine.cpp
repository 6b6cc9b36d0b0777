/*
 * Runs the linked-order tasks on one thread, fed through queues under a single lock. Hand puts
 * work in and wakes the thread; DoNextWork takes it out and handles it with the lock released.
 * What the tasks want done on the host's side gathers in m_actions until CommitActions is called.
 * Before Start, tasks are turned away and pushes are dropped.
 */
#include "frame/linked_orders/linked_order_engine.h"

#include <mutex>
#include <utility>

#include "frame/linked_orders/live_desk.h"

CLinkedOrderEngine theLinkedOrderEngine;

class CLinkedOrderEngine::Worker {
public:
    bool Start() {
        return m_thread.Start([this] { Run(); });
    }

    // The desk closes first, so that a question on screen is answered and the thread can get to
    // the stop flag. A second call finds the flag set and just waits again.
    bool Stop(DWORD waitMs) {
        m_desk.Close();
        Hand([this] { m_stopping = true; });
        return m_thread.Join(waitMs);
    }

    bool AddTask(SubmittedTask task) {
        return Hand([&] { m_newTasks.push_back(std::move(task)); });
    }

    void AddPush(OrderPushRecord push) {
        Hand([&] { m_pushes.push_back(std::move(push)); });
    }

    void AddLinkLoss() {
        Hand([&] { m_linkLost = true; });
    }

    void CommitActions() { m_actions.CommitActions(); }

private:
    // Changes the queues and wakes the thread, unless it is stopping.
    bool Hand(const std::function<void()>& change) {
        {
            const std::lock_guard lock(m_lock);
            if (m_stopping) return false;
            change();
        }
        m_lock.NotifyAll();
        return true;
    }

    void Run() {
        m_desk.WriteLog("关联下单套利线程启动。");
        // Lives on this thread's stack, so the tasks are shared with no one and end with the loop.
        TaskList tasks(m_desk);
        while (DoNextWork(tasks)) {
        }
        m_desk.WriteLog("通知关联下单线程退出。");
        m_desk.WriteLog("关联下单线程停止。");
    }

    // New tasks come before pushes, and pushes before time-outs. So a push that overtakes the reply to its order finds
    // the task already waiting for it, and no task gives up on a report that lies in the queue.
    bool DoNextWork(TaskList& tasks) {
        std::unique_lock lock(m_lock);
        // Also returns when the time is up with nothing queued; the code then falls through to the
        // time-out check.
        m_lock.WaitUntil([this] { return m_stopping || !m_newTasks.empty() || !m_pushes.empty() || m_linkLost; },
                         tasks.MsUntilCheck());
        if (m_stopping) return false;

        if (!m_newTasks.empty()) {
            SubmittedTask task = std::move(m_newTasks.front());
            m_newTasks.pop_front();
            // Adding a task may block in a request, and the host must not wait for the lock
            // meanwhile.
            lock.unlock();
            tasks.Add(std::move(task));
            return true;
        }
        const std::vector<OrderPushRecord> pushes = std::exchange(m_pushes, {});
        const bool linkLost = std::exchange(m_linkLost, false);
        lock.unlock();
        tasks.ProcessPushData(pushes);
        // After the pushes, so that a task whose report has already arrived can use it before it
        // hears of the loss.
        if (linkLost) tasks.OnLinkLost();
        if (tasks.CheckTimeouts()) m_actions.Remind();
        return true;
    }

    // Must stay ahead of m_desk, which is built with a reference to it.
    ActionQueue m_actions;
    LiveDesk m_desk{m_actions};
    WorkerThread m_thread;

    Monitor m_lock;  // over the four below
    std::deque<SubmittedTask> m_newTasks;
    std::vector<OrderPushRecord> m_pushes;
    bool m_linkLost = false;
    bool m_stopping = false;
};

bool CLinkedOrderEngine::Start() {
    if (m_worker) return true;
    auto worker = std::make_shared<Worker>();
    if (!worker->Start()) return false;
    const std::lock_guard lock(m_workerLock);
    m_worker = std::move(worker);
    return true;
}

bool CLinkedOrderEngine::Stop(DWORD waitMs) {
    // On a timeout the worker is kept, because its thread still uses it.
    if (m_worker && !m_worker->Stop(waitMs)) return false;
    const std::lock_guard lock(m_workerLock);
    m_worker.reset();
    return true;
}

bool CLinkedOrderEngine::AddTask(SubmittedTask task) {
    return m_worker && m_worker->AddTask(std::move(task));
}

void CLinkedOrderEngine::PushOrderStatus(OrderPushRecord push) {
    if (m_worker) m_worker->AddPush(std::move(push));
}

void CLinkedOrderEngine::OnLinkLost() {
    std::shared_ptr<Worker> worker;
    {
        const std::lock_guard lock(m_workerLock);
        worker = m_worker;
    }
    if (worker) worker->AddLinkLoss();
}

void CLinkedOrderEngine::CommitActions() {
    // The copy keeps the worker alive if a committed action stops the engine.
    if (const std::shared_ptr<Worker> worker = m_worker) worker->CommitActions();
}
