#include "tickets/plainticket/splitter_bar.h"

#include "controls/colors.h"
#include "winkit/dc.h"

namespace {

constexpr int kTop = 120;
constexpr int kHeight = 40;
constexpr UINT kTipDelayMs = 100;

constexpr COLORREF kFillColor = RGB(180, 200, 220);
constexpr COLORREF kOutlineColor = RGB(100, 100, 100);
constexpr COLORREF kArrowColor = RGB(220, 10, 180);

}  // namespace

bool CxSplitterBar::Create(CWnd& parent, bool shown) {
    m_shown = shown;
    const char* const windowClass =
        RegisterWindowClass("MFCxSPLITTERBAR", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, SystemBackground(COLOR_BTNFACE));
    if (!CreateChild(windowClass, "", WS_CHILD | WS_VISIBLE, {}, &parent, 0)) return false;
    m_tip.CreateTip(this, "显示 / 隐藏", kTipDelayMs);
    return true;
}

void CxSplitterBar::MoveToColumn(int x) {
    MoveWindow(x, kTop, kWidth, kHeight);
}

void CxSplitterBar::SetState(bool shown) {
    m_shown = shown;
    Invalidate();
}

bool CxSplitterBar::PreTranslateMessage(MSG& message) {
    m_tip.RelayEvent(message);
    return false;
}

void CxSplitterBar::OnPaint() {
    CPaintDC dc(*this);
    const CRect bar = GetClientRect();
    const CPen outline(kOutlineColor);
    const CBrush fill(kFillColor);
    const SelectedObject pen(dc, outline);
    const SelectedObject brush(dc, fill);
    dc.FillSolidRect(bar, kDialogBackColor);
    ::RoundRect(dc.Handle(), bar.left, bar.top, bar.right, bar.bottom, kWidth / 2, kWidth / 2);

    const int middle = bar.CenterPoint().y;
    const int left = bar.left + 2, right = bar.right - 3;
    const int base = m_shown ? left : right, tip = m_shown ? right : left;
    const CPoint arrow[] = {{base, middle - kWidth / 2}, {tip, middle}, {base, middle + kWidth / 2}};
    dc.FillPolygon(arrow, kArrowColor);
}

void CxSplitterBar::OnLButtonDown(UINT, CPoint) {
    SetCapture();
}

void CxSplitterBar::OnLButtonUp(UINT, CPoint) {
    if (!HasCapture()) return;
    ReleaseCapture();
    SetState(!m_shown);
    NMHDR toggled{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), kToggled};
    ParentWindow().SendMessage(WM_NOTIFY, toggled.idFrom, &toggled);
}
