// They come from the host's thread, and do nothing while the main window is not open.
#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "frame/commands/dispatcher.h"
#include "frame/keys/key_dispatch.h"
#include "frame/main_window/frame_popup_dlg.h"
#include "frame/main_window/module_area.h"

namespace {

constexpr std::string_view kShortcutSetupItem = "_Chordmap";

template <void (CFramePopupDlg::*kAction)()>
int Perform(const BusCall&) {
    if (theFrameWindow) (theFrameWindow->*kAction)();
    return 1;
}

template <int kShowCommand>
int ShowAs(const BusCall&) {
    if (theFrameWindow) theFrameWindow->ShowWindow(kShowCommand);
    return 1;
}

int SelectItem(const BusCall& call) {
    call.Text(0) == kShortcutSetupItem ? RunShortcutSetup() : SelectModule(std::string(call.Text(0)));
    return 1;
}

int SelectFormat(const BusCall&) {
    if (!theFrameWindow) return 1;
    SelectModule("");
    theFrameWindow->RebuildMenus();
    return 1;
}

int CheckCurrentItem(const BusCall&) {
    if (IsCurrentModule(kPlainticket)) return static_cast<int>(CurrentItem::NormalOrderArea);
    return static_cast<int>(IsCurrentModule(kStopguard) ? CurrentItem::SpecialOrders : CurrentItem::Other);
}

int MoveModules(const BusCall& call) {
    if (!theFrameWindow || !theFrameWindow->IsWindow()) return 1;
    MoveModuleWindows({call.Int(0), call.Int(1), call.Int(2), call.Int(3)}, theFrameWindow->Layout().bottomStrip);
    return 1;
}

int ShowOrHideModules(const BusCall& call) {
    SendToShownModules(call.command);
    SendBus(kStopguard, call.command);
    return 1;
}

int ExitWindow(const BusCall&) {
    const bool confirmed = ShowVXMessageBox("退出确认", "退出网上交易系统？", MB_YESNO) == IDYES;
    if (confirmed && theFrameWindow) theFrameWindow->PostMessage(kCloseMainWindowMessage);
    return 1;
}

int ShowTaskBarInfo(const BusCall& call) {
    if (theFrameWindow && call.Count() > 0 && theSettings.system.showBubbleInfo)
        theFrameWindow->ShowNotice(call.Text(0));
    return 1;
}

int ShowTradeStatus(const BusCall& call) {
    if (theFrameWindow) theFrameWindow->ExchangeClock().OnTradeStatusChanged(call.Text(0), call.Text(1));
    return 1;
}

int LockConsole(const BusCall& call) {
    return theFrameWindow && Perform<&CFramePopupDlg::Lock>(call);
}

int GiveWindowHandle(const BusCall& call) {
    return GiveResult(call, theFrameWindow ? theFrameWindow->Handle() : nullptr);
}

constexpr FrameCommand kCommands[] = {
    {"_GetMainWndHandle", GiveWindowHandle},
    {"_GetMainWndObject", [](const BusCall& call) { return GiveResult<CWnd*>(call, theFrameWindow); }},
    {"_SelectMenuItem", SelectItem, 1},
    {"_SelectFormat", SelectFormat, 1},
    {"_CheckCurrentItem", CheckCurrentItem},
    {"_MoveWindow", MoveModules, 4},
    {"_ShowWindow", ShowOrHideModules},
    {"_HideWindow", ShowOrHideModules},
    {"_ShowWindowRestore", ShowAs<SW_RESTORE>},
    {"_NormalSizeWindow", ShowAs<SW_SHOWNORMAL>},
    {"_MaxSizeWindow", ShowAs<SW_MAXIMIZE>},
    {"_MinSizeWindow", ShowAs<SW_MINIMIZE>},
    {"_ExitWindow", ExitWindow},
    {"_HideHintBar", Perform<&CFramePopupDlg::ToggleHintBar>},
    {"_HideQuotation", Perform<&CFramePopupDlg::ToggleQuotation>},
    {"_ShowTaskBarInfo", ShowTaskBarInfo},
    {"_TradeStatus_Changed", ShowTradeStatus, 2},
    {"_SetLockTime", Perform<&CFramePopupDlg::TickLockCountdown>},
    {"_ResetLockTime", Perform<&CFramePopupDlg::ResetLockCountdown>},
    {"_LockConsole", LockConsole},
    {"_UnlockConsole", Perform<&CFramePopupDlg::Unlock>},
    {"_FlashticketSendMin", Perform<&CFramePopupDlg::AddTrayIcon>},
    {"_FlashticketSendClose", Perform<&CFramePopupDlg::RemoveTrayIcon>},
};

}  // namespace

CommandTable MainWindowCommands() {
    return kCommands;
}
