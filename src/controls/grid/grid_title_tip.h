#pragma once

#include <optional>

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// Lies over a cell whose text does not fit and shows all of it. It hands the input on to the window below.
class CxGridTitleTip : public CWnd {
public:
    // The window itself is made when it is first needed.
    bool Create(const WindowRef& owner);

    // The cell is in the owner's client coordinates. Shows nothing when the text fits, or another program is active.
    void Show(const WindowRef& owner, const CRect& cell, std::string_view text, const LOGFONTA& font,
              COLORREF textColor, COLORREF backColor);
    void Hide();

    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnPaint() override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    struct Press {
        DWORD time;
        CPoint screenPoint;
    };

    bool CompletesDoubleClick(Press press);
    void PassOn(UINT message, WPARAM keys, CPoint screenPoint);

    bool m_shown = false;
    std::string m_text;
    CFont m_font;
    COLORREF m_textColor = 0;
    COLORREF m_backColor = 0;
    // The cell, on the screen. The tip stays while the pointer is in it.
    CRect m_hoverRect;
    std::optional<Press> m_lastPress;
};
