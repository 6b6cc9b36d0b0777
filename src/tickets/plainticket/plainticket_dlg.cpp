#include "tickets/plainticket/plainticket_dlg.h"

#include "bus/calls/frame_calls.h"
#include "resources/tickets_ids.h"

namespace {

constexpr int kMargin = 4;
constexpr int kBarColumnWidth = 12;

// Pages count from 1; 0 for a key that selects none.
int AccountPageOf(int key) {
    constexpr int kFirstLetterPage = 10;
    if (key >= '1' && key <= '9') return key - '0';
    return key >= 'A' && key <= 'E' ? kFirstLetterPage + key - 'A' : 0;
}

}  // namespace

bool CPlainticketDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    m_panel.Create(IDD_PLAIN_PANEL, this);
    SendBus(kLedgerpane, "_CreateWindow", {kPlainticket, static_cast<CWnd*>(this)});
    const bool shown = GetInbuiltOrderState();
    ShowPanel(shown);
    m_bar.Create(*this, shown);
    Relayout();
    return false;
}

void CPlainticketDlg::OnDestroy() {
    m_panel.SetVisible(false);
    CxDialog::OnDestroy();
}

void CPlainticketDlg::OnWindowShow() {
    SendBus(kLedgerpane, "_ShowWindow", {kPlainticket});
    WindowColorRecord colors = GetWindowColor();
    SendBus(kLedgerpane, "_SetWindowColor", {kPlainticket, &colors});
    m_panel.RefreshFieldLayout();
}

void CPlainticketDlg::OnWindowHide() {
    SendBus(kLedgerpane, "_HideWindow", {kPlainticket});
}

void CPlainticketDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    Relayout();
}

void CPlainticketDlg::Relayout() {
    if (!m_panel.IsWindow() || !m_bar.IsWindow()) return;
    const CRect client = GetClientRect();
    const int panelRight = client.right - kBarColumnWidth;
    const int panelLeft = panelRight - m_panel.GetPreferredWidth();
    m_panel.MoveWindow({panelLeft, client.top, panelRight, client.bottom});
    m_bar.MoveToColumn(panelRight + (kBarColumnWidth - CxSplitterBar::kWidth) / 2);
    const int accountRight = GetInbuiltOrderState() ? panelLeft : panelRight;
    SendBus(kLedgerpane, "_MoveWindow",
            {kPlainticket, client.left + kMargin, client.top + kMargin, accountRight, client.bottom - kMargin});
    InvalidateWithChildren();
}

void CPlainticketDlg::ShowPanel(bool show) {
    m_panel.SetVisible(show);
    if (show) m_panel.ResetPanel();
}

void CPlainticketDlg::SwitchPanel(bool show) {
    SetInbuildOrderState(show);
    ShowPanel(show);
    m_bar.SetState(show);
    Relayout();
}

void CPlainticketDlg::RequestPanel(bool show) {
    if (m_bar.IsWindowEnabled() && GetInbuiltOrderState() != show) SwitchPanel(show);
}

bool CPlainticketDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_bar.IsToggle(header)) return CxDialog::OnNotify(header, result);
    SwitchPanel(m_bar.GetState());
    return true;
}

void CPlainticketDlg::EnableArea() {
    m_bar.EnableWindow(true);
    m_bar.SetVisible(true);
    if (GetInbuiltOrderState()) m_panel.SetVisible(true);
    Relayout();
}

void CPlainticketDlg::DisableArea() {
    m_panel.SetVisible(false);
    m_bar.EnableWindow(false);
    m_bar.SetVisible(false);
    Relayout();
}

bool CPlainticketDlg::OnHostKey(int message, int key) {
    const int page = AccountPageOf(key);
    if (!IsWindowVisible() || message != WM_SYSKEYDOWN || page == 0) return false;
    SendBus(kLedgerpane, "_SelectMenuItem", {kPlainticket, page});
    return true;
}
