#include "frame/shell/taskbar_notifier.h"

#include <algorithm>

#include "winkit/dc.h"

namespace {

constexpr int kStepPixels = 2;

CFont MakeFont(std::string_view face, int tenthsOfPoint, int style) {
    constexpr int kTenthsOfPointPerInch = 720;
    const int height = MulDiv(tenthsOfPoint, GetDeviceCaps(CClientDC().Handle(), LOGPIXELSY), kTenthsOfPointPerInch);
    LOGFONTA font = MakeLogFont(face, -height, style & CTaskbarNotifier::Bold ? FW_BOLD : FW_NORMAL);
    font.lfItalic = (style & CTaskbarNotifier::Italic) != 0;
    font.lfUnderline = (style & CTaskbarNotifier::Underline) != 0;
    return CFont(font);
}

CRgn RegionWithout(const CBitmap& bitmap, COLORREF color) {
    const CSize size = bitmap.GetSize();
    const CMemoryDC pixels(bitmap.Handle());
    CRgn region(CRect({}, size));
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (pixels.GetPixel({x, y}) != color) continue;
            CombineRgn(region.Handle(), region.Handle(), CRgn(CRect(x, y, x + 1, y + 1)).Handle(), RGN_DIFF);
        }
    }
    return region;
}

}  // namespace

SlidePath SlidePathFor(CSize notice, const CRect& workArea, CSize screen) {
    const int left = workArea.right - notice.cx;
    const int top = workArea.bottom - notice.cy;
    if (workArea.Width() < screen.cx) {
        if (workArea.left == 0) return {{workArea.right, top}, {-1, 0}, notice.cx};
        return {{workArea.left - notice.cx, top}, {1, 0}, notice.cx};
    }
    if (workArea.Height() < screen.cy && workArea.top != 0)
        return {{left, workArea.top - notice.cy}, {0, 1}, notice.cy};
    return {{left, workArea.bottom}, {0, -1}, notice.cy};
}

bool CTaskbarNotifier::Create(const WindowRef& owner) {
    const char* const windowClass = RegisterWindowClass("TaskbarNotifier", 0, SystemBackground(COLOR_WINDOW));
    return CreateEx(0, windowClass, "", WS_POPUP | WS_DISABLED, {}, &owner);
}

bool CTaskbarNotifier::SetSkin(UINT bitmapId, std::optional<COLORREF> transparent) {
    m_skin = CBitmap::Load(bitmapId);
    m_textRect = {{}, SkinSize()};
    if (m_skin && transparent) SetWindowRgn(m_hWnd, RegionWithout(m_skin, *transparent).Detach(), TRUE);
    return static_cast<bool>(m_skin);
}

void CTaskbarNotifier::SetTextFont(std::string_view face, int tenthsOfPoint, int normalStyle, int hoverStyle) {
    m_normal.font = MakeFont(face, tenthsOfPoint, normalStyle);
    m_hover.font = MakeFont(face, tenthsOfPoint, hoverStyle);
}

void CTaskbarNotifier::SetTextColor(COLORREF normal, COLORREF hover) {
    m_normal.color = normal;
    m_hover.color = hover;
    Invalidate();
}

void CTaskbarNotifier::Show(std::string_view text, Times times) {
    if (std::min(SkinSize().cx, SkinSize().cy) < kStepPixels) return;
    m_text = text;
    m_times = times;
    if (m_state == Hidden) {
        m_path =
            SlidePathFor(SkinSize(), GetWorkArea({}), {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        SlideTo(0);
        Enter(Appearing, StepMs(times.appearMs));
    } else if (m_state != Appearing) {
        SlideTo(m_path.length);
        Enter(Staying, times.stayMs);
    }
    Invalidate();
}

void CTaskbarNotifier::Hide() {
    KillTimer(std::exchange(m_state, Hidden));
    ShowWindow(SW_HIDE);
}

void CTaskbarNotifier::Enter(State state, int timerMs) {
    KillTimer(std::exchange(m_state, state));
    SetTimer(state, timerMs);
}

int CTaskbarNotifier::StepMs(int wholeWayMs) const {
    return wholeWayMs / (m_path.length / kStepPixels);
}

void CTaskbarNotifier::SlideTo(int distance) {
    m_distance = std::clamp(distance, 0, m_path.length);
    SetWindowPos(nullptr, {m_path.At(m_distance), SkinSize()}, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CTaskbarNotifier::OnTimer(UINT_PTR id) {
    if (id != m_state) return;
    if (m_state == Appearing) {
        SlideTo(m_distance + kStepPixels);
        if (m_distance == m_path.length) Enter(Staying, m_times.stayMs);
    } else if (m_state == Staying) {
        Enter(Disappearing, StepMs(m_times.hideMs));
    } else {
        SlideTo(m_distance - kStepPixels);
        if (m_distance == 0) Hide();
    }
}

void CTaskbarNotifier::OnPaint() {
    CPaintDC window(*this);
    CBufferedDC dc(window, GetClientRect());
    const Look& look = m_hovered ? m_hover : m_normal;
    const SelectedObject font(dc, look.font);
    dc.DrawBitmap(m_skin.Handle(), {{}, SkinSize()});
    dc.DrawText(m_text, m_textRect, DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_NOPREFIX,
                look.color);
}

LRESULT CTaskbarNotifier::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MOUSEHOVER && message != WM_MOUSELEAVE) return CWnd::WindowProc(message, wParam, lParam);
    m_hovered = message == WM_MOUSEHOVER;
    Invalidate();
    return 0;
}

void CTaskbarNotifier::OnMouseMove(UINT, CPoint) {
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_HOVER | TME_LEAVE, m_hWnd, 1};
    TrackMouseEvent(&tracking);
}

void CTaskbarNotifier::OnLButtonUp(UINT, CPoint) {
    OwnerWindow().PostMessage(kClickedMessage);
}

bool CTaskbarNotifier::OnSetCursor(HWND under, UINT hitTest) {
    if (hitTest != HTCLIENT) return CWnd::OnSetCursor(under, hitTest);
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return true;
}
