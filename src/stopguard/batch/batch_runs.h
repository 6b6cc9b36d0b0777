#pragma once

#include <list>

#include "stopguard/batch/batch_order_progress_dlg.h"

// The batch orders that are running. A cancelled one is kept until its thread has ended, so that closing its window
// never waits for the gateway. It belongs to the host's thread.
class BatchRuns {
public:
    // Stops every batch and waits for the orders that are under way.
    ~BatchRuns();

    bool Start(const BatchOrderParams& params, CWnd* mainWindow);
    void CommitSentOrders() { m_queue.Commit(); }

private:
    BatchCommitQueue m_queue;
    std::list<CBatchOrderProgressDlg> m_runs;
};
