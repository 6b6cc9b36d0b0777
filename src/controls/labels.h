#pragma once

#include "controls/colors.h"
#include "winkit/controls.h"

// A control whose text stands on the dialog's background and takes a second colour while the pointer is over it or it
// has the focus.
template <typename Base>
class CxHighlightText : public Base, public ColoredWindow {
public:
    void SetTextColors(COLORREF text, COLORREF highlightText, bool redraw = true);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetHighlightTextColor() const { return m_highlightTextColor; }
    bool IsHighlighted() const { return m_hovered || this->HasFocus(); }

    HBRUSH PrepareColors(CDC& dc, HBRUSH dialogBrush) override;

protected:
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;

private:
    void SetHovered(bool hovered);
    void OnHighlightChanged();

    COLORREF m_textColor = kBlack;
    COLORREF m_highlightTextColor = kBlack;
    bool m_hovered = false;
};

extern template class CxHighlightText<CStatic>;
extern template class CxHighlightText<CButton>;

// Reports clicks to its parent (STN_CLICKED).
class CxStatic : public CxHighlightText<CStatic> {
public:
    void TakeColors(const ControlColorScheme& scheme) override;

protected:
    void PreSubclassWindow() override { ModifyStyle(0, SS_NOTIFY); }
};

class CxCheckBox : public CxHighlightText<CButton> {
public:
    void TakeColors(const ControlColorScheme& scheme) override;
};

class CxRadioBox : public CxHighlightText<CButton> {
public:
    void TakeColors(const ControlColorScheme& scheme) override;
};

// A group box.
class CxStaticGroup : public CxHighlightText<CButton> {
public:
    void TakeColors(const ControlColorScheme& scheme) override;

protected:
    void PreSubclassWindow() override { ModifyStyle(0, BS_NOTIFY); }
};
