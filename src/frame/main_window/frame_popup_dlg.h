#pragma once

#include "bus/bus_call.h"
#include "bus/records/messages.h"
#include "controls/dialog.h"
#include "controls/menu_bar.h"
#include "controls/splitter.h"
#include "frame/main_window/gateway_watch.h"
#include "frame/main_window/main_layout.h"
#include "frame/panes/connect_status_dlg.h"
#include "frame/panes/hint_bar_child_dlg.h"
#include "frame/panes/menu_bar_child_dlg.h"
#include "frame/panes/menu_tree.h"
#include "frame/panes/order_type_bar_dlg.h"
#include "frame/quotation/exchange_clock_dlg.h"
#include "frame/quotation/quotation_panel.h"
#include "frame/shell/taskbar_notifier.h"
#include "frame/shell/tray_icon.h"

inline constexpr char kProgramName[] = "quorvane";

// The trader's main window. It runs modally, on the host's thread, from one login to the exit or the next login.
class CFramePopupDlg : public CxDialog {
public:
    CFramePopupDlg();
    ~CFramePopupDlg() override;

    bool DestroyWindow() override;

    MainLayout Layout() const;
    // The window grows and shrinks with these two, so that the module area keeps its size.
    void ToggleHintBar();
    void ToggleQuotation();

    void RebuildMenus();
    void MarkModule(std::string_view busName) { m_menuTree.SelectModuleItem(busName); }
    void OneKeyOrder(char key, bool reverse) { m_quotationPanel.OneKeyOrder(key, reverse); }
    CExchangeClockDlg& ExchangeClock() { return m_exchangeClock; }

    void Lock();
    void Unlock();
    void TickLockCountdown() { m_menuBarPane.TickLockCountdown(); }
    void ResetLockCountdown() { m_menuBarPane.ResetLockCountdown(); }
    void AddTrayIcon() { m_trayIcon.Add(); }
    void RemoveTrayIcon() { m_trayIcon.Remove(); }
    void ShowNotice(std::string_view text);

protected:
    bool OnInitDialog() override;
    void OnCancel() override { SendBus(kFrameWindow, "_ExitWindow"); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnSize(UINT type, int width, int height) override;
    void OnMove(CPoint clientOrigin) override;
    void OnShowWindow(bool show) override;
    void OnTimer(UINT_PTR id) override;

private:
    // Opening and closing, messages and timers: frame_popup_dlg.cpp
    void LoadIcons();
    void CreatePanes();
    void Close(int result);
    void OnCopyData(const COPYDATASTRUCT& data);
    void ShowNextHint();

    // The layout: frame_popup_layout.cpp
    void RestorePlacement();
    void RecordPlacement();
    void CreateSplitter();
    void RecalcLayout();
    void ShowOptionalPanes();
    void OnMaximizeButton();
    CRect FittedToQuotation(const CRect& window) const;

    // The tray icon, the boss key and the gateways: frame_popup_tray.cpp
    void SetUpTray();
    void WatchGateways();
    void ShowTrayState(LampState state);
    bool OnTrayIcon(WPARAM iconId, LPARAM mouseMessage);
    bool ShowTrayMenu();
    bool OnTrayCommand(UINT id);
    void OnSystemCommand(WPARAM command);
    void OnBossKey();
    void ComeBackFromTray();

    IconHandle m_icon;
    IconHandle m_largeIcon;
    IconHandle m_offlineIcon;

    CxMenuBar m_menuBar;
    CMenuBarChildDlg m_menuBarPane;
    COrderTypeBarDlg m_orderTypeBar;
    CQuotationPanel m_quotationPanel;
    CxSplitterCtrl m_splitter;
    CMenuTreePanel m_menuTree;
    CHintBarChildDlg m_hintBar;
    CExchangeClockDlg m_exchangeClock;
    CConnectStatusDlg m_connectStatus;
    CTaskbarNotifier m_notifier;
    TrayIcon m_trayIcon;

    GatewayWatch m_tradeGateway;
    GatewayWatch m_quotationGateway;
    LampState m_trayState = LampState::Unknown;

    bool m_hasOrderTypeBar = false;
    bool m_hasQuotation = false;
    bool m_layoutReady = false;
    bool m_locked = false;
    bool m_wasMaximized = false;  // before the boss key hid it
};

// Set for as long as the object lives, which is while `_CreateWindow` runs.
extern CFramePopupDlg* theFrameWindow;
