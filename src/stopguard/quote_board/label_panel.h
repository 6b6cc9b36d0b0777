#pragma once

#include <deque>
#include <string_view>

#include "winkit/gdi.h"
#include "winkit/wnd.h"

// A cell of text that takes a second font under the pointer. Its parent gets WM_NOTIFY for each press and release of a
// mouse button, with the mouse message as the code.
class CxLabel : public CWnd {
public:
    // The fonts stay the caller's.
    struct Style {
        COLORREF textColor;
        HFONT font;
        HFONT hoverFont;
    };

    bool Create(const CRect& rect, CWnd& parent, UINT id, std::string_view text, const Style& style, COLORREF back);
    // Repaints only when something changes.
    void Show(std::string_view text, COLORREF color);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND) override { SetHovered(false); }

private:
    void SetHovered(bool hovered);

    Style m_style{};
    COLORREF m_backColor = 0;
    bool m_hovered = false;
};

// A window of such cells.
class CxLabelPanel : public CWnd {
public:
    bool Create(const CRect& rect, CWnd& parent, COLORREF back);
    // Only an enabled cell reacts to the mouse.
    void AddLabel(const CRect& rect, int id, std::string_view text, const CxLabel::Style& style, bool enabled = false);
    // An id that no cell has is ignored.
    void SetLabel(int id, std::string_view text, COLORREF color);

protected:
    // On the filled background.
    virtual void Draw(CDC&) {}
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }

private:
    std::deque<CxLabel> m_labels;
    COLORREF m_backColor = 0;
};
