#include "controls/query_button.h"

#include "bus/text.h"
#include "controls/window_tools.h"
#include "winkit/app.h"

void CQueryButton::SetLimit(std::string_view refusalText, int intervalMs) {
    m_refusalText = refusalText;
    m_intervalMs = intervalMs;
    m_lastClick.reset();
}

bool CQueryButton::CheckInterval(DWORD now) {
    // The unsigned difference stays right when the tick count wraps.
    const long long remainingMs = m_lastClick ? m_intervalMs - static_cast<long long>(now - *m_lastClick) : -1;
    if (remainingMs < 0) {
        Restart(now);
        return true;
    }
    AppMessageBox(m_refusalText + Format("\n******剩余%d秒******", static_cast<int>(remainingMs / 1000 + 1)));
    SetCapture();  // the box took the mouse; the next move tells whether the pointer is still over the button
    return false;
}

bool CQueryButton::StartsClick(const MSG& message) const {
    if (message.message == WM_LBUTTONDOWN) return GetWindowRect().Contains(ScreenPointOf(message));
    if (message.message != WM_KEYDOWN || !HasFocus()) return false;
    // A held space bar repeats, but clicks only once, when it is released.
    const bool alreadyPushed = SendMessage(BM_GETSTATE) & BST_PUSHED;
    return message.wParam == VK_RETURN || (message.wParam == VK_SPACE && !alreadyPushed);
}

bool CQueryButton::PreTranslateMessage(MSG& message) {
    return (StartsClick(message) && !CheckInterval()) || CxButton::PreTranslateMessage(message);
}
