#include "controls/grid/grid_title_tip.h"

#include <cstdlib>

#include "bus/text.h"
#include "winkit/dc.h"

namespace {

// Each mouse message has its twin for the non-client area at the same distance.
constexpr UINT kToNonClient = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
static_assert(WM_LBUTTONDBLCLK - kToNonClient == WM_NCLBUTTONDBLCLK &&
              WM_MBUTTONDOWN - kToNonClient == WM_NCMBUTTONDOWN);

}  // namespace

bool CxGridTitleTip::Create(const WindowRef& owner) {
    SetOwner(&owner);
    if (m_hWnd) return true;
    const char* windowClass = RegisterWindowClass("xGridTitleTip", CS_SAVEBITS, SystemBackground(COLOR_INFOBK));
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, "", WS_POPUP | WS_BORDER, {}, nullptr);
}

void CxGridTitleTip::Show(const WindowRef& owner, const CRect& cell, std::string_view text, const LOGFONTA& font,
                          COLORREF textColor, COLORREF backColor) {
    if (cell.IsEmpty() || text.empty() || m_shown || !GetFocus()) return;
    m_text = Format(" %s ", text);
    m_font = CFont(font);
    const CClientDC dc(owner);
    const SelectedObject selected(dc, m_font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc.Handle(), &metrics);
    const int width = dc.GetTextExtent(m_text).cx + metrics.tmOverhang;
    if (width <= cell.Width() || !Create(owner)) return;

    m_textColor = textColor;
    m_backColor = backColor;
    m_hoverRect = owner.ClientToScreen(cell);
    m_shown = true;
    SetWindowPos(HWND_TOP, {m_hoverRect.TopLeft(), {width, cell.Height()}}, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetCapture();
}

void CxGridTitleTip::Hide() {
    if (!std::exchange(m_shown, false)) return;
    ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CxGridTitleTip::OnCaptureChanged(HWND next) {
    if (next != m_hWnd) Hide();
}

void CxGridTitleTip::OnPaint() {
    CPaintDC dc(*this);
    const SelectedObject font(dc, m_font);
    dc.FillSolidRect(GetClientRect(), m_backColor);
    dc.DrawText(m_text, GetClientRect(), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, m_textColor);
}

void CxGridTitleTip::OnMouseMove(UINT keys, CPoint point) {
    const CPoint screenPoint = ClientToScreen(point);
    if (!m_hoverRect.Contains(screenPoint)) PassOn(WM_MOUSEMOVE, keys, screenPoint);
}

bool CxGridTitleTip::PreTranslateMessage(MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            Hide();
            OwnerWindow().PostMessage(message.message, message.wParam, message.lParam);
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const CPoint point = ClientToScreen(CPoint::FromParam(message.lParam));
            const bool twice = message.message == WM_LBUTTONDOWN && CompletesDoubleClick({message.time, point});
            PassOn(twice ? WM_LBUTTONDBLCLK : message.message, message.wParam, point);
            return true;
        }
        default:
            if (!GetFocus()) Hide();
            return false;
    }
}

// A double click may cancel an order, so two quick presses on different cells must not pass for one.
bool CxGridTitleTip::CompletesDoubleClick(Press press) {
    const std::optional<Press> earlier = std::exchange(m_lastPress, press);
    if (!earlier || press.time - earlier->time > GetDoubleClickTime()) return false;
    const CSize distance = press.screenPoint - earlier->screenPoint;
    return std::abs(distance.cx) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(distance.cy) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void CxGridTitleTip::PassOn(UINT message, WPARAM keys, CPoint screenPoint) {
    Hide();
    WindowRef target(WindowFromPoint(screenPoint));
    if (target.Handle() == m_hWnd || m_hoverRect.Contains(screenPoint)) target = OwnerWindow();
    const LRESULT area = target.SendMessage(WM_NCHITTEST, 0, screenPoint.ToParam());
    if (area == HTCLIENT) {
        target.PostMessage(message, keys, target.ScreenToClient(screenPoint).ToParam());
    } else {
        target.PostMessage(message - kToNonClient, area, screenPoint.ToParam());
    }
}
