#include "orderpanel/controls/object_tips.h"

#include <utility>

#include "controls/colors.h"
#include "winkit/dc.h"

namespace {

constexpr UINT_PTR kHideTimer = 1;
constexpr COLORREF kBackColor = RGB(255, 255, 224);
constexpr CSize kMargin(6, 4);
constexpr int kFontHeight = -12;

}  // namespace

bool CxObjectTips::Create(const WindowRef& owner, std::string_view text, UINT displayMs) {
    m_tipOwner = WindowRef(owner.Handle());
    m_text = text;
    m_displayMs = displayMs;
    m_font = CFont(MakeLogFont(kFontFace, kFontHeight));
    if (m_hWnd) return false;
    m_wanted = true;
    return true;
}

bool CxObjectTips::DestroyWindow() {
    m_wanted = false;
    return CWnd::DestroyWindow();
}

void CxObjectTips::Show() {
    if (!m_hWnd && std::exchange(m_wanted, false) && m_tipOwner.IsWindow()) {
        const char* const windowClass = RegisterWindowClass("xObjectTips", CS_SAVEBITS, SystemBackground(COLOR_INFOBK));
        CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, m_text, WS_POPUP | WS_BORDER, {}, &m_tipOwner);
    }
    if (!IsWindow() || IsWindowVisible() || m_text.empty()) return;
    CRect text;
    {
        const CClientDC dc(*this);
        const SelectedObject font(dc, m_font);
        ::DrawTextA(dc.Handle(), m_text.c_str(), -1, &text, DT_CALCRECT | DT_NOPREFIX);
    }
    const CRect owner = m_tipOwner.GetWindowRect();
    const CRect place({owner.CenterPoint().x, owner.bottom}, text.Deflated(-kMargin.cx, -kMargin.cy).Size());
    SetWindowPos(HWND_TOPMOST, place, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetTimer(kHideTimer, m_displayMs);
}

void CxObjectTips::Hide() {
    KillTimer(kHideTimer);
    ShowWindow(SW_HIDE);
}

void CxObjectTips::OnPaint() {
    CPaintDC dc(*this);
    const SelectedObject font(dc, m_font);
    dc.FillSolidRect(GetClientRect(), kBackColor);
    dc.DrawText(m_text, GetClientRect().Moved(kMargin.cx - 1, kMargin.cy - 1), DT_NOPREFIX, kBlack);
}
