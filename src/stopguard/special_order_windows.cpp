/*
 * Makes the special-order windows on demand and decides which of them is shown. Queries go through
 * FrameOf and leave an unmade window alone, while the named accessors and MadeFrameOf go through
 * Made. Select closes whatever is open before it opens another, and SetOrderInput falls back to
 * the profit/loss window.
 */
#include "stopguard/special_order_windows.h"

#include <algorithm>
#include <utility>

#include "bus/calls/frame_calls.h"

template <class Panel>
PanelWindow<Panel>& SpecialOrderWindows::Made(PanelWindow<Panel>& window) {
    // The flag is set before Create runs, so a window that failed is not tried or logged again,
    // and a call that comes in during creation returns at once.
    if (std::exchange(window.attempted, true)) return window;
    if (!window.frame.Create(window.type, window.panel, m_mainWindow, window.title)) {
        WriteErrorLog(LogType::Failure, Format("建立%s窗口失败！", window.title));
    }
    return window;
}

PanelWindow<CTermOrderPanel>& SpecialOrderWindows::Condition() {
    return Made(m_condition);
}

PanelWindow<CWinLossOrderPanel>& SpecialOrderWindows::ProfitLoss() {
    return Made(m_profitLoss);
}

PanelWindow<CBatchOrderPanel>& SpecialOrderWindows::Batch() {
    return Made(m_batch);
}

PanelWindow<CSingleOrderPanel>& SpecialOrderWindows::SingleLeg() {
    return Made(m_singleLeg);
}

PanelWindow<CCombineOrderPanel>& SpecialOrderWindows::Combination() {
    return Made(m_combination);
}

// The access function decides what looking up a frame does: handing the window back as it is, or
// making it first.
template <class Access>
COrderWindowDlg* SpecialOrderWindows::FrameOf(OpenOrderWindow number, Access access) {
    switch (number) {
        case OpenOrderWindow::ProfitLoss: return &access(m_profitLoss).frame;
        case OpenOrderWindow::Condition: return &access(m_condition).frame;
        case OpenOrderWindow::Batch: return &access(m_batch).frame;
        case OpenOrderWindow::SingleLeg: return &access(m_singleLeg).frame;
        case OpenOrderWindow::Combination: return &access(m_combination).frame;
        default: return nullptr;
    }
}

COrderWindowDlg* SpecialOrderWindows::FrameOf(OpenOrderWindow number) {
    return FrameOf(
        number, [](auto& window) -> auto& { return window; });
}

COrderWindowDlg* SpecialOrderWindows::MadeFrameOf(OpenOrderWindow number) {
    return FrameOf(
        number, [this](auto& window) -> auto& { return Made(window); });
}

OpenOrderWindow SpecialOrderWindows::GetOpenWindowType() {
    for (const SpecialOrderWindow& special : kSpecialOrderWindows) {
        // The result is used without a test, so each number in kSpecialOrderWindows needs its case
        // in FrameOf.
        if (FrameOf(special.openNumber)->IsShown()) return special.openNumber;
    }
    return OpenOrderWindow::None;
}

COrderWindowDlg* SpecialOrderWindows::OpenWindow() {
    return FrameOf(GetOpenWindowType());
}

void SpecialOrderWindows::Select(std::string_view item) {
    // A second one is open when it was called up to change an order.
    while (COrderWindowDlg* const open = OpenWindow()) open->SaveAndHide();
    const auto named = std::ranges::find(kSpecialOrderWindows, item, &SpecialOrderWindow::item);
    // An unknown item leaves no window open, yet the normal order area is still disabled below.
    COrderWindowDlg* const frame = named == std::end(kSpecialOrderWindows) ? nullptr : MadeFrameOf(named->openNumber);
    if (frame && frame->IsWindow()) {
        frame->LoadAndShow();
        frame->Panel().Prepare();
        frame->Panel().RefreshFieldLayout();
    }
    // Has to follow the loop above, because SaveAndHide enables that area again for each window it
    // closes.
    EnablePlainticketArea(false);
}

void SpecialOrderWindows::SetOrderInput(const OrderInputRecord& order) {
    if (!OpenWindow()) {
        ProfitLoss().frame.LoadAndShow();
        m_profitLoss.panel.RefreshFieldLayout();
    }
    COrderWindowDlg* const open = OpenWindow();
    // Still null when the profit/loss window could not be made, since LoadAndShow then does
    // nothing.
    if (!open) return;
    open->ShowWindow(SW_SHOW);
    if (open == &m_profitLoss.frame) m_profitLoss.panel.SetProfitLossMode(true);
    open->Panel().SetOrderInput(order);
}
