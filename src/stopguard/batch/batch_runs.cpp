/*
 * Starts batch runs and, at the end, signals all senders before joining the first, so that their
 * waits overlap.
 */
#include "stopguard/batch/batch_runs.h"

BatchRuns::~BatchRuns() {
    for (CBatchOrderProgressDlg& run : m_runs) run.Sender().Stop();
    for (CBatchOrderProgressDlg& run : m_runs) run.Sender().Join();
}

bool BatchRuns::Start(const BatchOrderParams& params, CWnd* mainWindow) {
    m_runs.remove_if([](CBatchOrderProgressDlg& run) { return !run.IsWindow() && run.Sender().Join(0); });
    return m_runs.emplace_back(params, m_queue).Start(mainWindow);
}
