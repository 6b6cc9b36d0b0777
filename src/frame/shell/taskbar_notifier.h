#pragma once

#include <optional>

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// Where a notice of that size starts, behind the task bar or the screen's edge, and the way it slides out.
struct SlidePath {
    CPoint start;
    CSize direction;  // of one pixel
    int length = 0;

    CPoint At(int distance) const { return start + CSize(direction.cx * distance, direction.cy * distance); }
};
SlidePath SlidePathFor(CSize notice, const CRect& workArea, CSize screen);

// A small notice that slides out from the task bar, stays a while and slides back. It is disabled, so that it takes
// neither the focus nor a click from the trader, and reacts to the mouse only if its owner enables it.
class CTaskbarNotifier : public CWnd {
public:
    // Posted to the owner.
    static constexpr UINT kClickedMessage = 1147;

    enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };
    struct Times {
        int appearMs = 0;
        int stayMs = 0;
        int hideMs = 0;
    };

    bool Create(const WindowRef& owner);
    // Pixels of the transparent colour are cut out of the window.
    bool SetSkin(UINT bitmapId, std::optional<COLORREF> transparent = std::nullopt);
    CSize SkinSize() const { return m_skin ? m_skin.GetSize() : CSize(); }
    void SetTextFont(std::string_view face, int tenthsOfPoint, int normalStyle, int hoverStyle);
    void SetTextColor(COLORREF normal, COLORREF hover);
    void SetTextRect(const CRect& rect) { m_textRect = rect; }

    // While a notice is out, its text is replaced and its stay starts again. Without a skin nothing is shown.
    void Show(std::string_view text, Times times);
    void Hide();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;

private:
    // Each state but the first has a timer with its number.
    enum State : UINT_PTR { Hidden, Appearing, Staying, Disappearing };
    struct Look {
        CFont font;
        COLORREF color = 0;
    };

    void Enter(State state, int timerMs);
    int StepMs(int wholeWayMs) const;
    void SlideTo(int distance);

    CBitmap m_skin;
    Look m_normal;
    Look m_hover;
    CRect m_textRect;
    std::string m_text;
    Times m_times;
    SlidePath m_path;
    int m_distance = 0;
    State m_state = Hidden;
    bool m_hovered = false;
};
