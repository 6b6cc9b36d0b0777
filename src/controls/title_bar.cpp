#include "controls/title_bar.h"

#include "bus/bus_call.h"
#include "resources/controls_ids.h"
#include "winkit/dc.h"

namespace {

constexpr int kButtonSide = 16;
constexpr int kButtonPitch = 22;
constexpr int kRightMargin = 8;
constexpr int kDragFrameWidth = 4;

}  // namespace

CTitleBarChildDlg::CTitleBarChildDlg(CWnd* parent) : CxDialog(IDD_TITLE_BAR, parent) {}

void CTitleBarChildDlg::SetColors(COLORREF text, COLORREF back) {
    m_textColor = text;
    SetBackColor(back);
}

void CTitleBarChildDlg::SetTitleBitmap(CBitmap bitmap) {
    m_titleBitmap = std::move(bitmap);
    Invalidate();
}

bool CTitleBarChildDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_TITLE_BAR_MINIMIZE, m_minimizeButton);
    BindControl(IDC_TITLE_BAR_MAXIMIZE, m_maximizeButton);
    BindControl(IDC_TITLE_BAR_CLOSE, m_closeButton);
    m_minimizeBitmap = CBitmap::Load(IDB_TITLE_BAR_MINIMIZE);
    m_maximizeBitmap = CBitmap::Load(IDB_TITLE_BAR_MAXIMIZE);
    m_restoreBitmap = CBitmap::Load(IDB_TITLE_BAR_RESTORE);
    m_closeBitmap = CBitmap::Load(IDB_TITLE_BAR_CLOSE);
    LayOutButtons();
    return false;
}

HBRUSH CTitleBarChildDlg::OnCtlColor(CDC& dc, HWND control, UINT message) {
    const HBRUSH brush = CxDialog::OnCtlColor(dc, control, message);
    dc.SetTextColor(m_textColor);
    dc.SetBkColor(GetBackColor());
    return brush;
}

void CTitleBarChildDlg::OnPaint() {
    CPaintDC dc(*this);
    const CSize size = m_titleBitmap.GetSize();
    dc.StretchBitmap(m_titleBitmap.Handle(), {0, 0, size.cx, GetClientRect().bottom}, {{}, size}, SRCPAINT);
}

void CTitleBarChildDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    LayOutButtons();
}

void CTitleBarChildDlg::LayOutButtons() {
    const CRect client = GetClientRect();
    CPoint at(client.right - kRightMargin - kButtonSide, (client.Height() - kButtonSide) / 2 + 2);
    const auto place = [&](CvxButton& button, const CBitmap& bitmap) {
        button.SetBitmap(bitmap.Handle(), kButtonSide, kButtonSide);
        button.MoveWindow({at, CSize(kButtonSide, kButtonSide)});
        at.x -= kButtonPitch;
    };
    place(m_closeButton, m_closeBitmap);
    place(m_maximizeButton, TopLevelWindow().IsZoomed() ? m_restoreBitmap : m_maximizeBitmap);
    place(m_minimizeButton, m_minimizeBitmap);
}

bool CTitleBarChildDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED) return false;
    switch (id) {
        case IDC_TITLE_BAR_MINIMIZE: SendBus(kFrameWindow, "_MinSizeWindow"); return true;
        case IDC_TITLE_BAR_MAXIMIZE: ToggleMaximized(); return true;
        case IDC_TITLE_BAR_CLOSE: SendBus(kFrameWindow, "_ExitWindow"); return true;
        default: return CxDialog::OnCommand(id, code, control);
    }
}

void CTitleBarChildDlg::ToggleMaximized() {
    const WindowRef main = TopLevelWindow();
    if (!main.IsIconic()) SendBus(kFrameWindow, main.IsZoomed() ? "_NormalSizeWindow" : "_MaxSizeWindow");
}

void CTitleBarChildDlg::OnLButtonDblClk(UINT, CPoint) {
    ToggleMaximized();
}

void CTitleBarChildDlg::OnLButtonDown(UINT, CPoint point) {
    EndDrag();
    SetCapture();
    m_drag = {ClientToScreen(point), TopLevelWindow().GetWindowRect()};
    InvertDragFrame();
}

void CTitleBarChildDlg::OnMouseMove(UINT, CPoint point) {
    if (!m_drag) return;
    const CSize movement = ClientToScreen(point) - m_drag->pointer;
    InvertDragFrame();
    m_drag = {ClientToScreen(point), m_drag->frame.Moved(movement.cx, movement.cy)};
    InvertDragFrame();
}

void CTitleBarChildDlg::OnLButtonUp(UINT, CPoint) {
    if (!m_drag) return;
    const CPoint target = m_drag->frame.TopLeft();
    EndDrag();
    TopLevelWindow().MoveTo(target);
    ReleaseCapture();
}

void CTitleBarChildDlg::OnCaptureChanged(HWND) {
    EndDrag();
}

void CTitleBarChildDlg::InvertDragFrame() const {
    CClientDC().DrawDragRect(m_drag->frame, kDragFrameWidth);
}

void CTitleBarChildDlg::EndDrag() {
    if (m_drag) InvertDragFrame();
    m_drag.reset();
}
