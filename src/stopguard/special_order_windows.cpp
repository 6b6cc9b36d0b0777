#include "stopguard/special_order_windows.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"

SpecialOrderWindows::SpecialOrderWindows(CWnd& mainWindow) {
    const auto create = [&](auto& window, SpecialOrderType type, std::string_view title) {
        if (!window.frame.Create(type, window.panel, mainWindow, title)) {
            WriteErrorLog(LogType::Failure, Format("建立%s窗口失败！", title));
        }
    };
    create(condition, SpecialOrderType::Condition, "条件单");
    create(profitLoss, SpecialOrderType::ProfitLoss, "盈损单");
    create(batch, SpecialOrderType::Batch, "批量下单");
    create(singleLeg, SpecialOrderType::SingleLeg, "交易所单腿");
    create(combination, SpecialOrderType::Combination, "交易所组合");
}

COrderWindowDlg* SpecialOrderWindows::FrameOf(OpenOrderWindow number) {
    switch (number) {
        case OpenOrderWindow::ProfitLoss: return &profitLoss.frame;
        case OpenOrderWindow::Condition: return &condition.frame;
        case OpenOrderWindow::Batch: return &batch.frame;
        case OpenOrderWindow::SingleLeg: return &singleLeg.frame;
        case OpenOrderWindow::Combination: return &combination.frame;
        default: return nullptr;
    }
}

OpenOrderWindow SpecialOrderWindows::GetOpenWindowType() {
    for (const SpecialOrderWindow& special : kSpecialOrderWindows) {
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
    COrderWindowDlg* const frame = named == std::end(kSpecialOrderWindows) ? nullptr : FrameOf(named->openNumber);
    if (frame && frame->IsWindow()) {
        frame->LoadAndShow();
        frame->Panel().Prepare();
        frame->Panel().RefreshFieldLayout();
    }
    EnablePlainticketArea(false);
}

void SpecialOrderWindows::SetOrderInput(const OrderInputRecord& order) {
    if (!OpenWindow()) {
        profitLoss.frame.LoadAndShow();
        profitLoss.panel.RefreshFieldLayout();
    }
    COrderWindowDlg* const open = OpenWindow();
    if (!open) return;
    open->ShowWindow(SW_SHOW);
    if (open == &profitLoss.frame) profitLoss.panel.SetProfitLossMode(true);
    open->Panel().SetOrderInput(order);
}
