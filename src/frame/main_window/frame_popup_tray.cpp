// How the main window hides and comes back, and what it tells of the gateways.
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/quotation/quotes.h"
#include "frame/linked_orders/list_requery.h"
#include "frame/main_window/frame_popup_dlg.h"
#include "frame/main_window/module_area.h"
#include "resources/frame_ids.h"
#include "winkit/resources.h"

namespace {

// Returns whether the gateway has just come up.
bool Poll(Gateway gateway, GatewayWatch& watch, CConnectStatusDlg& lamps) {
    const std::string_view news = watch.Update(ReportedState(gateway));
    if (!news.empty())
        SetHintText(HintType::Connection, Format("%s%s", gateway == TradeGateway ? "交易网关" : "行情网关", news));
    if (watch.State() != LampState::Unknown) lamps.SetLampImage(gateway, watch.State());
    return !news.empty() && watch.State() == LampState::Up;
}

// Null unless it is open, and so stands in for the main window, which is hidden and disabled meanwhile.
const CWnd* PopupOrderWindow() {
    CWnd* window = nullptr;
    SendBus(kFlashticket, "_GetMainWndObject", {}, Into(window));
    return window;
}

bool IsOnScreen(const WindowRef& window) {
    return window.IsWindowVisible() && !window.IsIconic();
}

// The pop-up order window, when it is the one that was locked, asks by itself.
void AskForUnlockPassword() {
    if (!SendBus(kFlashticket, "_LockConsole")) SendBus(kLockConsole, "_LockConsole");
}

}  // namespace

void CFramePopupDlg::SetUpTray() {
    m_trayIcon.Attach(m_hWnd, kTrayIconMessage);
    ShowTrayState(LampState::Up);

    constexpr int kFontTenthsOfPoint = 90;
    m_notifier.Create(*this);
    m_notifier.SetSkin(IDB_NOTIFIER_SKIN);
    m_notifier.SetTextFont("Arial", kFontTenthsOfPoint, CTaskbarNotifier::Plain, CTaskbarNotifier::Bold);
    m_notifier.SetTextColor(kBlack, RGB(0, 0, 200));
    m_notifier.SetTextRect(CRect({}, m_notifier.SkinSize()).Deflated(10, 40, 10, 25));
}

void CFramePopupDlg::ShowNotice(std::string_view text) {
    m_notifier.Show(text, {.appearMs = 300, .stayMs = 3000, .hideMs = 500});
}

void CFramePopupDlg::WatchGateways() {
    if (Poll(TradeGateway, m_tradeGateway, m_connectStatus)) theListRequery.OnTradeLinkUp();
    if (Poll(QuotationGateway, m_quotationGateway, m_connectStatus)) ReRegistQuotation();

    const LampState trade = m_tradeGateway.State();
    ShowTrayState(OverallState(trade, m_hasQuotation ? m_quotationGateway.State() : trade));
}

void CFramePopupDlg::ShowTrayState(LampState state) {
    if (std::exchange(m_trayState, state) == state) return;
    const bool lit = state == LampState::Up || state == LampState::RelinkingDim;
    m_trayIcon.Set((lit ? m_icon : m_offlineIcon).Handle(),
                   TrayTip(state, kProgramName, FieldText(GetLoginInfo().customerName)));
}

bool CFramePopupDlg::OnTrayIcon(WPARAM iconId, LPARAM mouseMessage) {
    if (iconId != TrayIcon::kId) return false;
    if (mouseMessage == WM_LBUTTONDBLCLK) ComeBackFromTray();
    return mouseMessage != WM_RBUTTONUP || ShowTrayMenu();
}

bool CFramePopupDlg::ShowTrayMenu() {
    constexpr UINT kDefaultPosition = 4;
    const MenuHandle bar = LoadMenuResource(IDR_TRAY_MENU);
    const HMENU menu = bar ? GetSubMenu(bar.Handle(), 0) : nullptr;
    if (!menu) return false;
    SetMenuDefaultItem(menu, kDefaultPosition, TRUE);
    if (m_tradeGateway.State() == LampState::Up) EnableMenuItem(menu, ID_TRAY_RECONNECT, MF_GRAYED);
    // A certificate login has no password to unlock with.
    if (m_locked || GetLoginInfo().IsCertificateLogin()) EnableMenuItem(menu, ID_TRAY_LOCK, MF_GRAYED);

    // A menu whose window is not in the foreground would stay open after a click beside it.
    SetForegroundWindow(m_hWnd);
    const CPoint at = GetCursorPosition();
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    return true;
}

bool CFramePopupDlg::OnTrayCommand(UINT id) {
    constexpr int kNoLampState = -1;
    switch (id) {
        case ID_TRAY_SHOW: ComeBackFromTray(); break;
        case ID_TRAY_RECONNECT:
            for (const Gateway gateway : {TradeGateway, QuotationGateway})
                SendBus(kHostshell, "_ClikConnectButton", {gateway, kNoLampState});
            break;
        case ID_TRAY_RELOGIN: SendBus(kFrameWindow, "_ReLogin"); break;
        case ID_TRAY_EXIT: OnCancel(); break;
        case ID_TRAY_LOCK: Lock(); break;
        default: return false;
    }
    return true;
}

void CFramePopupDlg::ComeBackFromTray() {
    if (m_locked) return AskForUnlockPassword();
    m_trayIcon.Remove();
    if (CurrentModule() && CurrentModule()->type == ModuleType::WindowOverStrip) {
        SendBus(kFlashticket, "_ShowWindow");
    } else {
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    }
}

void CFramePopupDlg::OnSystemCommand(WPARAM command) {
    constexpr WPARAM kCommandBits = 0xFFF0;
    switch (command & kCommandBits) {
        case SC_MINIMIZE:
            m_wasMaximized = IsZoomed();
            m_trayIcon.Add();
            break;
        case SC_RESTORE:
        case SC_CLOSE:
            if (!m_locked) m_trayIcon.Remove();
            break;
    }
}

void CFramePopupDlg::OnBossKey() {
    if (m_locked) return AskForUnlockPassword();
    if (const CWnd* const popup = PopupOrderWindow()) {
        if (!IsOnScreen(*popup)) return ComeBackFromTray();
        SendBus(kFlashticket, "_HideWindow");
        m_trayIcon.Add();
    } else if (IsOnScreen(*this)) {
        m_wasMaximized = IsZoomed();
        ShowWindow(SW_MINIMIZE);
        m_trayIcon.Add();
    } else {
        ShowWindow(m_wasMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        m_trayIcon.Remove();
    }
}

void CFramePopupDlg::Lock() {
    ClosePopupOrderWindow();  // or it would go on taking orders
    m_locked = true;
    ShowWindow(SW_HIDE);
    m_trayIcon.Add();
}

void CFramePopupDlg::Unlock() {
    m_locked = false;
    ShowWindow(SW_SHOW);
    if (IsIconic()) ShowWindow(SW_RESTORE);
    m_trayIcon.Remove();
}
