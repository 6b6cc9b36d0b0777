#include "controls/title_tip.h"

#include "bus/text.h"
#include "controls/colors.h"
#include "winkit/dc.h"

namespace {

constexpr int kFontHeight = -14;
constexpr ColorPair kColors{kBlack, RGB(255, 255, 224)};
constexpr CSize kPadding{6, 4};
constexpr int kBelowPointer = 24;
constexpr size_t kMaxTextLength = 1023;
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 1;

// A window that is disabled, or whose window is blocked by a box that belongs to it, takes no mouse: a tip over it
// would stand in front of the box's buttons.
bool TakesMouse(const CWnd& owner) {
    for (WindowRef window(owner.Handle());; window = window.ParentWindow()) {
        if (!window.IsWindowVisible() || !window.IsWindowEnabled()) return false;
        if (!(window.GetStyle() & WS_CHILD)) return true;
    }
}

}  // namespace

CZTitleTip::CZTitleTip() : m_font(MakeLogFont(kFontFace, kFontHeight)) {}

bool CZTitleTip::CreateTipLines(CWnd* owner, const std::vector<std::string>& lines, UINT delayMs) {
    m_tipOwner = owner;
    m_delayMs = delayMs;
    SetLines(lines);
    m_wanted = true;
    return true;
}

bool CZTitleTip::MakeWindow() {
    if (m_hWnd || !m_wanted) return m_hWnd;
    const char* const windowClass = RegisterWindowClass("ZTitleTip", CS_SAVEBITS, SystemBackground(COLOR_INFOBK));
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass, "", WS_POPUP | WS_BORDER, {}, m_tipOwner);
}

bool CZTitleTip::DestroyWindow() {
    m_wanted = false;
    return CWnd::DestroyWindow();
}

bool CZTitleTip::CreateTip(CWnd* owner, std::string_view text, UINT delayMs) {
    return CreateTipLines(owner, {std::string(text)}, delayMs);
}

void CZTitleTip::SetText(std::string_view text) {
    m_text = CutText(text, kMaxTextLength);
}

int CZTitleTip::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    if (!text.empty()) text.pop_back();
    SetText(text);
    return static_cast<int>(lines.size());
}

void CZTitleTip::RelayEvent(const MSG& message) {
    if (message.message == WM_MOUSEMOVE) MakeWindow();
    if (!m_hWnd) return;
    switch (message.message) {
        case WM_MOUSEMOVE:
            m_lastCursor = GetCursorPosition();
            m_lastMoveTick = ::GetTickCount();
            if (!m_watching) {
                m_watching = SetTimer(kPollTimer, kPollMs);
                m_shownThisRest = false;
            }
            if (!std::exchange(m_justShown, false)) Hide();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: StopWatching(); break;
        default: break;
    }
}

void CZTitleTip::StopWatching() {
    KillTimer(kPollTimer);
    m_watching = false;
    Hide();
}

void CZTitleTip::OnTimer(UINT_PTR) {
    const CPoint cursor = GetCursorPosition();
    const bool resting = m_tipOwner && TakesMouse(*m_tipOwner) && m_tipOwner->GetWindowRect().Contains(cursor) &&
                         cursor == m_lastCursor;
    if (!resting) return StopWatching();
    if (!m_shownThisRest && ::GetTickCount() - m_lastMoveTick >= m_delayMs) ShowAt(cursor.x, cursor.y);
}

void CZTitleTip::ShowAt(int x, int y) {
    if (!MakeWindow() || IsWindowVisible() || m_text.empty()) return;
    const CClientDC dc(*this);
    const SelectedObject font(dc, m_font);
    CRect text;
    ::DrawTextA(dc.Handle(), m_text.c_str(), -1, &text, kTextFormat | DT_CALCRECT);
    const CSize size = text.Deflated(-kPadding.cx, -kPadding.cy).Size();
    m_justShown = true;
    m_shownThisRest = true;
    SetWindowPos(HWND_TOPMOST, KeepOnScreen({{x, y + kBelowPointer}, size}), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CZTitleTip::OnPaint() {
    CPaintDC dc(*this);
    const SelectedObject font(dc, m_font);
    dc.FillSolidRect(GetClientRect(), kColors.back);
    dc.DrawText(m_text, ScreenToClient(GetWindowRect()).Deflated(kPadding.cx, kPadding.cy), kTextFormat, kColors.text);
}

void CZTitleTip::OnDestroy() {
    m_wanted = false;  // with its owner's window, as a tip that was made goes
    StopWatching();
    CWnd::OnDestroy();
}

LRESULT CZTitleTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // At the screen's edge the tip may lie under the pointer; clicks still belong to the owner.
    return message == WM_NCHITTEST ? HTTRANSPARENT : CWnd::WindowProc(message, wParam, lParam);
}
