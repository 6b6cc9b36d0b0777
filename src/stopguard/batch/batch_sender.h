#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "stopguard/batch/batch_commit_queue.h"
#include "stopguard/batch/batch_rules.h"
#include "winkit/window_ref.h"

// Posted to the sender's window, without parameters, whenever there is something for TakeProgress.
inline constexpr UINT kBatchProgressMessage = WM_USER + 111;

struct BatchProgress {
    struct Report {
        bool failed;
        std::string text;
        bool listed = true;  // else it goes to the hint bar alone
    };

    int ticks = 0;        // of the current interval
    int batchesDone = 0;  // this and the next count the failed batches too
    int lotsDone = 0;
    std::vector<Report> reports;
    // The batch whose outcome is unknown, which ended the run: its report says to check it.
    int batchToCheck = 0;
};

// Sends one batch order, a batch each interval, on a thread of its own that never waits for a window. A batch that
// is refused is not repeated. One whose outcome is unknown ends the run: it may be working at the exchange, and the
// trader decides on the rest once it is found.
class BatchSender {
public:
    static constexpr int kTickMs = 50;

    BatchSender(BatchOrderParams params, int sequence, BatchCommitQueue& queue)
        : m_params(std::move(params)), m_sequence(sequence), m_queue(queue) {}

    const BatchOrderParams& Params() const { return m_params; }
    int Sequence() const { return m_sequence; }
    int TicksPerInterval() const { return m_params.intervalSeconds * 1000 / kTickMs; }

    bool Start(const WindowRef& window);
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    // No further order goes out. One that is under way is still awaited, and goes into the order table.
    void Stop() { m_stop.Set(); }
    // Must have succeeded before the object goes.
    bool Join(DWORD ms = INFINITE) { return m_thread.Join(ms); }

    // The reports are handed out once.
    BatchProgress TakeProgress();

private:
    void BatchSenderThread();
    bool IsDue();
    void SendDueBatch();
    void StopToCheck(int batch, int lots, std::string_view error);
    std::optional<std::string> CurrentPrice();
    void Report(bool failed, std::string text, bool listed = true);
    void Publish();

    const BatchOrderParams m_params;
    const int m_sequence;
    BatchCommitQueue& m_queue;
    WindowRef m_window;
    Event m_stop;
    std::atomic<bool> m_paused = false;
    WorkerThread m_thread;
    BatchProgress m_progress;  // the thread's own, but for batchToCheck, which is published at once
    Monitor m_lock;
    BatchProgress m_published;  // under m_lock
};
