#include "frame/main_window/frame_popup_dlg.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/order_window_calls.h"
#include "frame/hints/hint_queue.h"
#include "frame/hints/hint_sound.h"
#include "frame/keys/boss_key.h"
#include "frame/log/frame_log.h"
#include "frame/main_window/command_line_order.h"
#include "frame/main_window/module_area.h"
#include "frame/main_window/system_menu.h"
#include "resources/frame_ids.h"
#include "winkit/resources.h"

CFramePopupDlg* theFrameWindow = nullptr;

namespace {

enum Timer : UINT_PTR { HintTimer = 1, GatewayTimer };
constexpr UINT kGatewayTimerMs = 1000;

constexpr int kLowScreenHeight = 600;  // up to here there is no room for the order-type bar
constexpr WPARAM kCloseWithoutAsking = 1;

// What another program on the desktop may ask with WM_COPYDATA.
enum CopyDataFunction : ULONG_PTR { PlaceOrder = 1001, Exit = 1002 };

std::string WindowTitle() {
    constexpr MenuItem kAdvancedFeatures[] = {MenuItem::ConditionOrders, MenuItem::ProfitLossOrders,
                                              MenuItem::QuickOrderTicks, MenuItem::AlternativeMode,
                                              MenuItem::AdvancedEdition};
    const bool advanced = std::ranges::any_of(kAdvancedFeatures, QueryAvailableMenuItem);
    const std::string title = theSettings.titleText + (advanced ? "网上交易疾鹰版" : "网上交易标准版");
    if (!theSettings.customerNameInTitle) return title;
    return Format("%s[客户姓名：%s]", title, FieldText(GetLoginInfo().customerName));
}

IconHandle LoadTerminalIcon(int side) {
    const char* const path = theMenus.iconPath.c_str();
    IconHandle fromFile(*path ? static_cast<HICON>(LoadImageA(nullptr, path, IMAGE_ICON, side, side, LR_LOADFROMFILE))
                              : nullptr);
    return fromFile ? std::move(fromFile) : LoadIconResource(IDI_TERMINAL, side);
}

// Between programs, Windows carries only as many characters as the answer says there are.
LRESULT GiveFeatureText(char* buffer) {
    if (!buffer) return 0;
    const std::span field(buffer, kFeatureTextRequest);
    CopyText(field, GetCommandLineFeatureString());
    return std::ssize(FieldText(field));
}

}  // namespace

CFramePopupDlg::CFramePopupDlg() : CxDialog(IDD_FRAME_WINDOW) {
    theFrameWindow = this;
}

CFramePopupDlg::~CFramePopupDlg() {
    theHintQueue.SetOpen(false);
    ForgetCurrentModule();
    theFrameWindow = nullptr;
}

bool CFramePopupDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    // The first layout records the state that the window is in then.
    const WindowState openingState = theSettings.windowState;
    m_hasQuotation = GetQuotationStatus();
    m_hasOrderTypeBar = GetSystemMetrics(SM_CYSCREEN) > kLowScreenHeight;

    LoadIcons();
    SetWindowText(WindowTitle());
    theHintQueue.SetOpen(true);
    CreateModuleWindows(*this);
    CreatePanes();
    SetUpTray();
    SystemConfigParam& system = theSettings.system;
    if (system.enableHotKey && !RegisterBossKey(m_hWnd, system)) system.enableHotKey = false;

    RestorePlacement();
    m_layoutReady = true;
    RecalcLayout();
    ShowOptionalPanes();
    SetTimer(HintTimer, HintQueue::kTickMs);
    SetTimer(GatewayTimer, kGatewayTimerMs);

    SelectModule(kPlainticket);
    if (theSettings.lockConsoleMs) SendBus(kLockConsole, "_Initialize", {theSettings.lockConsoleMs});
    PostThreadMessageA(GetCurrentThreadId(), kMainWindowOpenMessage, 0, reinterpret_cast<LPARAM>(m_hWnd));
    PostMessage(kActivateMessage);

    if (openingState == WindowState::Minimized || openingState == WindowState::Maximized) {
        OnShowWindow(true);  // Windows does not report these two
        ShowWindow(openingState == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWMINIMIZED);
    }
    return false;
}

void CFramePopupDlg::LoadIcons() {
    const int small = GetSystemMetrics(SM_CXSMICON);
    m_icon = LoadTerminalIcon(small);
    m_largeIcon = LoadTerminalIcon(GetSystemMetrics(SM_CXICON));
    m_offlineIcon = LoadIconResource(IDI_TERMINAL_OFFLINE, small);
    SendMessage(WM_SETICON, ICON_SMALL, m_icon.Handle());
    SendMessage(WM_SETICON, ICON_BIG, m_largeIcon.Handle());
}

// The menu tree follows the current module but is never shown.
void CFramePopupDlg::CreatePanes() {
    m_menuBar.Create(IDC_MAIN_MENU_BAR, std::ssize(theMenus.menus), this, WS_CHILD | WS_CLIPSIBLINGS);
    BuildSysMenu(m_menuBar, theMenus);
    m_menuBar.ShowAt(0, 0);
    for (const std::string& damage : std::exchange(theFileDamages, {})) SetHintText(HintType::Error, damage);

    m_menuBarPane.Create(IDD_MENU_BAR_PANE, this);
    m_orderTypeBar.Create(IDD_ORDER_TYPE_BAR, this);
    m_hintBar.Create(IDD_HINT_BAR, this);
    m_menuTree.Create(IDD_MENU_TREE_PANEL, this);
    m_quotationPanel.Create(IDD_QUOTATION_PANEL, this);
    m_connectStatus.Create(IDD_CONNECT_STATUS, this);
    m_exchangeClock.Create(IDD_EXCHANGE_CLOCK, this);
    CreateSplitter();

    m_menuBarPane.ShowWindow();
    m_orderTypeBar.SetVisible(m_hasOrderTypeBar);
    m_connectStatus.ShowWindow();
    m_exchangeClock.ShowWindow();
    m_quotationPanel.EnableWindow(m_hasQuotation);
}

void CFramePopupDlg::RebuildMenus() {
    BuildSysMenu(m_menuBar, theMenus);
    m_menuTree.FillTree();
    RecalcLayout();
}

void CFramePopupDlg::Close(int result) {
    ClosePopupOrderWindow();  // its modal loop runs inside this window's
    SendBus(kLockConsole, "_Terminate");
    EndDialog(result);
}

bool CFramePopupDlg::DestroyWindow() {
    m_layoutReady = false;
    if (theSettings.lockConsoleMs) SendBus(kLockConsole, "_Terminate");
    UnregisterBossKey(m_hWnd);
    m_trayIcon.Remove();
    return CxDialog::DestroyWindow();
}

// The posted messages are answered here and not in pre-translation, which a system message box or menu would bypass.
LRESULT CFramePopupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kRepliesWaitingMessage: return PostThreadMessageA(GetCurrentThreadId(), message, wParam, lParam);
        case kActivateMessage: SendBus(kPlainticket, "_SetFocus"); return 1;
        case kTrayIconMessage: return OnTrayIcon(wParam, lParam);
        case kCloseMainWindowMessage: Close(IDOK); return 1;
        case kQuotationHeightMessage:
            theSettings.quotationHeight = static_cast<short>(wParam);
            RecalcLayout();
            return 1;
        case WM_HOTKEY:
            if (AcceptBossKey(wParam)) OnBossKey();
            return 0;
        case WM_COPYDATA:
            if (lParam) OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return 1;
        case WM_GETTEXT:
            if (wParam == kFeatureTextRequest) return GiveFeatureText(reinterpret_cast<char*>(lParam));
            break;
        case WM_CLOSE:
            if (wParam != kCloseWithoutAsking) break;
            Close(IDCANCEL);
            return 1;
        case WM_SYSCOMMAND: OnSystemCommand(wParam); break;
        case WM_NCLBUTTONDOWN:
            if (wParam == HTMAXBUTTON) OnMaximizeButton();
            break;
    }
    return CxDialog::WindowProc(message, wParam, lParam);
}

void CFramePopupDlg::OnCopyData(const COPYDATASTRUCT& data) {
    if (data.dwData == PlaceOrder) {
        TakeCommandLineOrder({static_cast<const char*>(data.lpData), data.lpData ? data.cbData : 0});
    } else if (data.dwData == Exit) {
        theLog.WriteAlways("响应命令行退出指令！");
        Close(IDCANCEL);
    } else {
        theLog.WriteAlways(Format("命令行错误：不支持的功能号(%s)！", data.dwData));
    }
}

bool CFramePopupDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == IDC_MAIN_MENU_BAR && !control) {
        if (const MenuItemRecord* const item = theMenus.FindItem(id)) RunMenuItem(*item);
        return true;
    }
    if (id == ID_PRINT_STATEMENT) {
        SendBus(kSettlesheet, "_SettlesheetPrint");
        return true;
    }
    return OnTrayCommand(id) || CxDialog::OnCommand(id, code, control);
}

void CFramePopupDlg::OnShowWindow(bool show) {
    SendBus(kFrameWindow, show ? "_ShowWindow" : "_HideWindow");
}

void CFramePopupDlg::OnTimer(UINT_PTR id) {
    if (id == HintTimer) ShowNextHint();
    if (id == GatewayTimer) WatchGateways();
}

void CFramePopupDlg::ShowNextHint() {
    const std::optional<Hint> hint = theHintQueue.Tick(theSettings.system);
    if (!hint) return;
    m_hintBar.ShowHint(hint->text);
    SendBus(kFlashticket, "_SetHintText", {hint->type, hint->text});
    PlayHintSound(hint->type, theSettings);
}
