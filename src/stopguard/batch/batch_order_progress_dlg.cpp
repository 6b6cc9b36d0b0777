/*
 * Shows one running batch order and lets the trader pause or cancel it. The sender gets this
 * window at its start; on each kBatchProgressMessage, ShowProgress takes the latest progress from
 * it and updates the bar, the messages and the counts. Once all lots are done or a batch has to be
 * checked, the window counts as finished: pausing is disabled and the cancel button becomes a
 * close button. Destroying the window stops the sender.
 */
#include "stopguard/batch/batch_order_progress_dlg.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/ledgerpane_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/tables/batch_order_relations.h"
#include "bus/text.h"
#include "resources/stopguard_ids.h"

CBatchOrderProgressDlg::CBatchOrderProgressDlg(const BatchOrderParams& params, BatchCommitQueue& queue)
    : m_sender(params, NextBatchOrderSequence(), queue) {}

bool CBatchOrderProgressDlg::Start(CWnd* mainWindow) {
    // The sender starts only when the window exists, as it is given that window. OnInitDialog runs
    // within Create, so it may read the sender's parameters but finds no progress yet.
    if (!Create(IDD_BATCH_PROGRESS, mainWindow) || !m_sender.Start(*this)) {
        DestroyWindow();
        return false;
    }
    ShowWindow(SW_SHOW);
    return true;
}

bool CBatchOrderProgressDlg::OnInitDialog() {
    BindControl(IDC_PROGRESS_BAR, m_bar);
    BindControl(IDC_PROGRESS_MESSAGES, m_messages);
    m_messages.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_LABELTIP);
    // The column leaves room for the vertical scroll bar, which would otherwise bring a horizontal
    // one along as soon as the messages overflow.
    m_messages.InsertColumn(0, "信息", m_messages.GetClientRect().Width() - ::GetSystemMetrics(SM_CXVSCROLL));
    // The bar spans the ticks of one interval, not the whole order.
    m_bar.SetRange(0, m_sender.TicksPerInterval());

    const BatchOrderParams& params = m_sender.Params();
    SetDlgItemText(IDC_PROGRESS_SEQUENCE, std::to_string(m_sender.Sequence()));
    SetDlgItemText(IDC_PROGRESS_CONTRACT, params.order.contract);
    SetDlgItemText(IDC_PROGRESS_BUY_SELL, BuySellText(params.order.buySell));
    SetDlgItemText(IDC_PROGRESS_OPEN_CLOSE, OpenCloseText(params.order.openClose));
    SetDlgItemText(IDC_PROGRESS_HEDGE, HedgeText(params.order.hedge));
    // A price from the quote is known only as each batch leaves.
    SetDlgItemText(IDC_PROGRESS_PRICE, params.price == BatchPrice::Entered ? params.order.price : "");
    SetDlgItemText(IDC_PROGRESS_TOTAL, std::to_string(params.totalLots));
    SetDlgItemText(IDC_PROGRESS_BATCHES, std::to_string(params.BatchCount()));
    SetDlgItemText(IDC_PROGRESS_LOTS, std::to_string(params.lotsPerBatch));
    SetDlgItemText(IDC_PROGRESS_INTERVAL, Format("%d秒", params.intervalSeconds));
    ShowCounts(0, 0);
    m_messages.SetFocus();  // on a button, a second Enter would pause the batch
    return false;
}

void CBatchOrderProgressDlg::OnDestroy() {
    // Comes first, while the window that the sender was given is still there.
    m_sender.Stop();
    CDialog::OnDestroy();
}

LRESULT CBatchOrderProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kBatchProgressMessage) return CDialog::WindowProc(message, wParam, lParam);
    ShowProgress();
    return 1;
}

void CBatchOrderProgressDlg::ShowProgress() {
    const BatchProgress progress = m_sender.TakeProgress();
    m_bar.SetPos(progress.ticks);
    for (const auto& [failed, text, listed] : progress.reports) {
        // A report that is not listed can still appear as an error hint below.
        if (listed) m_messages.EnsureVisible(m_messages.AppendItem(text));
        if (failed) SetHintText(HintType::Error, text);
        // The member still holds the value from the previous call, so the request to check the
        // lists appears only when such a batch first turns up. Setting the member before the loop
        // would suppress it.
        if (progress.batchToCheck && !m_batchToCheck) {
            SetHintText(HintType::OrderResult, text + QueryListsToCheck(ListsToCheck::Trading));
        }
    }
    m_batchToCheck = progress.batchToCheck;
    // Ticks alone leave the counts as they are. The member is set just before because ShowCounts
    // takes the status and the finished state from it.
    if (progress.batchesDone != m_shownBatches || m_batchToCheck) ShowCounts(progress.batchesDone, progress.lotsDone);
}

void CBatchOrderProgressDlg::ShowCounts(int batches, int lots) {
    m_shownBatches = batches;
    // A batch to check ends the display as the last lot does: with 25 lots in all, both 25 lots
    // done and 10 lots done with batch 2 to check count as finished.
    m_finished = lots >= m_sender.Params().totalLots || m_batchToCheck;
    SetDlgItemText(IDC_PROGRESS_BATCHES_DONE, std::to_string(batches));
    SetDlgItemText(IDC_PROGRESS_LOTS_DONE, std::to_string(lots));
    const std::string status = m_batchToCheck ? Format("请查询确认第%d批委托", m_batchToCheck)
                               : m_finished   ? std::string()
                                              : Format("等待发送第%d批......", batches + 1);
    SetDlgItemText(IDC_PROGRESS_STATUS, status);
    if (!m_finished) return;
    GetDlgItem(IDC_PROGRESS_PAUSE).EnableWindow(false);
    SetDlgItemText(IDC_PROGRESS_CANCEL, "关闭");
}

bool CBatchOrderProgressDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && id == IDC_PROGRESS_PAUSE) {
        OnPause();
    } else if (code == BN_CLICKED && id == IDC_PROGRESS_CANCEL) {
        OnCancelButton();
    } else {
        return CDialog::OnCommand(id, code, control);
    }
    return true;
}

void CBatchOrderProgressDlg::OnPause() {
    m_sender.SetPaused(!m_sender.IsPaused());
    // The caption names what the next click will do, not the present state.
    SetDlgItemText(IDC_PROGRESS_PAUSE, m_sender.IsPaused() ? "继续" : "暂停");
}

void CBatchOrderProgressDlg::OnCancelButton() {
    const bool wasPaused = m_sender.IsPaused();
    // The message box keeps the window's messages running, so without the pause further batches
    // could leave while the trader decides. After a no, the earlier state returns, and a batch
    // that was already paused stays paused.
    m_sender.SetPaused(true);
    if (m_finished || MessageBox("取消批量下单", "批量下单提示", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        DestroyWindow();
    } else {
        m_sender.SetPaused(wasPaused);
    }
}
