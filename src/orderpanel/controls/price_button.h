#pragma once

#include <string>
#include <string_view>

#include "controls/colors.h"
#include "winkit/controls.h"

inline constexpr COLORREF kLockedLabelColor = RGB(10, 100, 255);

// A field's label that is also a switch: raised in state 0, flat in state 1. A press changes the state before the
// parent hears of the click.
class CxPriceButton : public CButton {
public:
    // Anything but 0 and 1 is ignored.
    void SetState(int state);
    int GetState() const { return m_state; }
    void SetText(std::string_view text);
    const std::string& GetText() const { return m_text; }
    void SetTextColor(COLORREF color);
    void SetBackColor(COLORREF color);
    // The state and the text colour of a label that locks its field.
    void ShowLocked(bool locked);

protected:
    void PreSubclassWindow() override { MakeOwnerDrawn(); }
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    int m_state = 0;
    bool m_pressed = false;  // the state has changed, and the click is still to come
    std::string m_text = "指定价";
    COLORREF m_textColor = kBlack;
    COLORREF m_backColor = ::GetSysColor(COLOR_BTNFACE);
};
