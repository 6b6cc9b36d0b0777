// The main window's place on the screen, and its panes' places in it.
#include <algorithm>

#include "frame/main_window/frame_popup_dlg.h"
#include "resources/frame_ids.h"

namespace {

// The least height to which the quotation panel can be dragged; the splitter's button folds it away altogether.
constexpr int kLeastPanelHeight = 104;

}  // namespace

MainLayout CFramePopupDlg::Layout() const {
    return ComputeMainLayout({GetClientRect().Size(), m_menuBar.GetBarSize().cx, m_hasOrderTypeBar, m_hasQuotation},
                             theSettings);
}

void CFramePopupDlg::RecalcLayout() {
    if (!m_layoutReady) return;
    RecordPlacement();
    if (IsIconic()) return;

    const MainLayout layout = Layout();
    m_menuBar.MoveWindow({0, 0, layout.menuBarPane.left, layout.menuBarPane.bottom});
    m_menuBarPane.MoveWindow(layout.menuBarPane);
    m_orderTypeBar.MoveWindow(layout.orderTypeBar);
    m_quotationPanel.MoveWindow(layout.quotationPanel);
    m_splitter.SetPosition(layout.splitterPosition);
    m_splitter.Place();
    m_hintBar.MoveWindow(layout.hintBar);
    m_exchangeClock.MoveWindow(layout.exchangeClock);
    m_connectStatus.MoveWindow(layout.connectStatus);

    const CRect& area = layout.moduleArea;
    SendBus(kFrameWindow, "_MoveWindow", {area.left, area.top, area.right, area.bottom});
}

void CFramePopupDlg::ShowOptionalPanes() {
    const bool quotation = m_hasQuotation && theSettings.showQuotation;
    m_quotationPanel.SetVisible(quotation);
    m_splitter.SetVisible(quotation);
    m_hintBar.SetVisible(theSettings.showHintBar);
}

void CFramePopupDlg::CreateSplitter() {
    const MainLayout layout = Layout();
    const int folded = layout.quotationPanel.top + kSplitterThickness / 2;
    const int full = layout.splitterPosition + std::max(kFullQuotationHeight - theSettings.quotationHeight, 0);
    m_splitter.Create(CxSplitterCtrl::Orientation::Horizontal, folded, full, layout.splitterPosition,
                      kSplitterThickness, CxSplitterCtrl::Button::Collapse, true, WS_CHILD | WS_CLIPSIBLINGS, this,
                      IDC_QUOTATION_SPLITTER);
    m_splitter.SetMinimum(folded + kLeastPanelHeight);
}

bool CFramePopupDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != m_splitter.Handle() || header.code != IDC_QUOTATION_SPLITTER)
        return CxDialog::OnNotify(header, result);
    const auto& moved = reinterpret_cast<const SplitterNotification&>(header);
    theSettings.quotationHeight += moved.newPosition - moved.oldPosition;
    RecalcLayout();
    return true;
}

void CFramePopupDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    RecalcLayout();
}

void CFramePopupDlg::OnMove(CPoint clientOrigin) {
    CxDialog::OnMove(clientOrigin);
    if (m_layoutReady) RecordPlacement();
}

void CFramePopupDlg::RestorePlacement() {
    const CRect saved({theSettings.windowX, theSettings.windowY},
                      CSize(theSettings.windowWidth, theSettings.windowHeight));
    const bool monitorIsGone = !MonitorFromRect(&saved, MONITOR_DEFAULTTONULL);
    MoveWindow(monitorIsGone ? KeepOnScreen(saved) : saved);
}

void CFramePopupDlg::RecordPlacement() {
    theSettings.windowState = IsIconic()   ? WindowState::Minimized
                              : IsZoomed() ? WindowState::Maximized
                                           : WindowState::Normal;
    if (theSettings.windowState != WindowState::Normal) return;
    const CRect window = GetWindowRect();
    theSettings.windowX = window.left;
    theSettings.windowY = window.top;
    theSettings.windowWidth = window.Width();
    theSettings.windowHeight = window.Height();
    theSettings.quotationInWindowHeight = theSettings.showQuotation;
}

void CFramePopupDlg::ToggleHintBar() {
    theSettings.showHintBar = !theSettings.showHintBar;
    CRect window = GetWindowRect();
    window.bottom += theSettings.showHintBar ? kHintBarHeight : -kHintBarHeight;
    if (!IsZoomed() && !IsIconic()) MoveWindow(window);
    RecalcLayout();
    ShowOptionalPanes();
}

CRect CFramePopupDlg::FittedToQuotation(const CRect& window) const {
    const int height = m_hasQuotation ? std::max(theSettings.quotationHeight, 0) : 0;
    if (!theSettings.showQuotation) return WithoutQuotationPanel(window, height);
    return WithQuotationPanel(window, height, GetWorkArea(window.CenterPoint()).bottom);
}

void CFramePopupDlg::ToggleQuotation() {
    theSettings.showQuotation = !theSettings.showQuotation;
    if (!IsZoomed() && !IsIconic()) MoveWindow(FittedToQuotation(GetWindowRect()));
    RecalcLayout();
    ShowOptionalPanes();
}

// A panel that was shown or hidden while the window was maximised changes the size that the window goes back to.
void CFramePopupDlg::OnMaximizeButton() {
    WINDOWPLACEMENT placement{sizeof placement};
    if (!IsZoomed() || theSettings.quotationInWindowHeight == theSettings.showQuotation) return;
    if (!GetWindowPlacement(m_hWnd, &placement)) return;
    placement.rcNormalPosition = FittedToQuotation(placement.rcNormalPosition);
    theSettings.quotationInWindowHeight = theSettings.showQuotation;
    SetWindowPlacement(m_hWnd, &placement);
}
