#pragma once

#include "stopguard/batch/batch_sender.h"
#include "winkit/common_controls.h"
#include "winkit/dialog.h"

// The window of one running batch order. The batch runs only as long as the window exists.
class CBatchOrderProgressDlg : public CDialog {
public:
    CBatchOrderProgressDlg(const BatchOrderParams& params, BatchCommitQueue& queue);

    // Opens the window and starts the batch. After a failure there is no window, and nothing was sent.
    bool Start(CWnd* mainWindow);
    BatchSender& Sender() { return m_sender; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnDestroy() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowProgress();
    void ShowCounts(int batches, int lots);
    void OnPause();
    void OnCancelButton();

    BatchSender m_sender;
    CProgressCtrl m_bar;
    CListCtrl m_messages;
    int m_shownBatches = 0;
    int m_batchToCheck = 0;  // none
    bool m_finished = false;
};
