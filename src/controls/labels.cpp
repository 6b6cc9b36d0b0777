#include "controls/labels.h"

#include "controls/window_tools.h"
#include "winkit/dc.h"

template <typename Base>
void CxHighlightText<Base>::SetTextColors(COLORREF text, COLORREF highlightText, bool redraw) {
    m_textColor = text;
    m_highlightTextColor = highlightText;
    if (redraw) this->Invalidate();
}

template <typename Base>
HBRUSH CxHighlightText<Base>::PrepareColors(CDC& dc, HBRUSH dialogBrush) {
    dc.SetTextColor(IsHighlighted() ? m_highlightTextColor : m_textColor);
    dc.SetBkMode(TRANSPARENT);
    return dialogBrush;
}

template <typename Base>
void CxHighlightText<Base>::OnMouseMove(UINT keys, CPoint point) {
    SetHovered(TrackHover(*this, keys, point));
    Base::OnMouseMove(keys, point);
}

template <typename Base>
void CxHighlightText<Base>::OnLButtonDown(UINT keys, CPoint point) {
    if (!IsStrayClick(*this, point)) Base::OnLButtonDown(keys, point);
}

template <typename Base>
void CxHighlightText<Base>::OnCaptureChanged(HWND next) {
    if (next != this->Handle()) SetHovered(false);
    Base::OnCaptureChanged(next);
}

template <typename Base>
void CxHighlightText<Base>::OnSetFocus(HWND previous) {
    OnHighlightChanged();
    Base::OnSetFocus(previous);
}

template <typename Base>
void CxHighlightText<Base>::OnKillFocus(HWND next) {
    OnHighlightChanged();
    Base::OnKillFocus(next);
}

template <typename Base>
void CxHighlightText<Base>::SetHovered(bool hovered) {
    if (std::exchange(m_hovered, hovered) != hovered) OnHighlightChanged();
}

template <typename Base>
void CxHighlightText<Base>::OnHighlightChanged() {
    if (m_highlightTextColor != m_textColor) this->Invalidate();
}

template class CxHighlightText<CStatic>;
template class CxHighlightText<CButton>;

void CxStatic::TakeColors(const ControlColorScheme& scheme) {
    SetTextColors(scheme.staticText, scheme.staticHighlightText);
}

void CxCheckBox::TakeColors(const ControlColorScheme& scheme) {
    SetTextColors(scheme.checkBoxText, scheme.checkBoxHighlightText);
}

void CxRadioBox::TakeColors(const ControlColorScheme& scheme) {
    SetTextColors(scheme.radioText, scheme.radioHighlightText);
}

void CxStaticGroup::TakeColors(const ControlColorScheme& scheme) {
    SetTextColors(scheme.staticText, scheme.staticHighlightText);
}
