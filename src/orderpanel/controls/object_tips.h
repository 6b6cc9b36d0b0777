#pragma once

#include <string>
#include <string_view>

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// A note below a control that goes away by itself. A line feed in its text starts a new line. Its window, a pop-up,
// is made when it is first shown.
class CxObjectTips : public CWnd {
public:
    bool Create(const WindowRef& owner, std::string_view text, UINT displayMs);
    void Show();
    void Hide();
    bool DestroyWindow() override;

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR) override { Hide(); }

private:
    WindowRef m_tipOwner;
    CFont m_font;
    std::string m_text;
    UINT m_displayMs = 0;
    bool m_wanted = false;  // created, but still without a window
};
