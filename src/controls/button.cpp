#include "controls/button.h"

#include <cmath>

#include "controls/window_tools.h"
#include "winkit/dc.h"

void CxButton::SetColors(COLORREF text, COLORREF face, bool redraw) {
    m_textColor = text;
    m_faceColor = face;
    if (redraw) Invalidate();
}

void CxButton::SetPressedColors(COLORREF pressedText, COLORREF glow, bool redraw) {
    m_pressedTextColor = pressedText;
    m_glowColor = glow;
    if (redraw) Invalidate();
}

void CxButton::TakeColors(const ControlColorScheme& scheme) {
    SetColors(scheme.buttonText, scheme.buttonFace);
    SetPressedColors(scheme.buttonPressedText, scheme.buttonGlow);
}

void CxButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    MakeOwnerDrawn();
    // An owner-drawn button would report the second of two quick clicks as a double click, not as a click.
    ::SetClassLongPtrA(m_hWnd, GCL_STYLE, static_cast<LONG_PTR>(::GetClassLongPtrA(m_hWnd, GCL_STYLE) & ~CS_DBLCLKS));
}

void CxButton::DrawItem(const DRAWITEMSTRUCT& item) {
    CDC dc(item.hDC);
    const bool pressed = IsWindowEnabled() && (m_pressed || (item.itemState & ODS_SELECTED));
    dc.DrawBitmap(RenderFace(dc, pressed).Handle(), GetClientRect());
}

CxBitmap CxButton::RenderFace(const CDC& dc, bool pressed) const {
    const CRect client = GetClientRect();
    CxBitmap face(dc.Handle(), client.Size());
    face.FillSolid(m_faceColor);
    if (IsWindowEnabled()) {
        // A large circle above the button; the further it reaches down, the brighter the face.
        const int height = client.Height();
        const int middle = client.Width() / 2;
        const int radius = 3 * static_cast<int>(std::lround(std::hypot(height, middle)));
        const int reach = pressed ? 2 * height : m_hot ? 3 * height / 2 : height;
        face.AddGlow(m_glowColor, middle, reach - radius, radius);
        face.Draw3dFrame(client, pressed ? kBlack : kShadowGray, pressed ? kShadowGray : kBlack);
    } else {
        // Flat, without the glow that a button which can be pressed has.
        face.Draw3dFrame(client, kBlack, kBlack);
    }

    const std::string caption = GetWindowText();
    const UINT format = DT_CENTER | DT_VCENTER | (caption.find('\n') == std::string::npos ? DT_SINGLELINE : 0);
    const COLORREF textColor = pressed ? m_pressedTextColor : m_textColor;
    face.DrawTransparentText(caption, client, DescribeFont(GetFont()), textColor, format);
    if (HasFocus()) face.Draw3dFrame(client.Deflated(3, 3), kBlack, kBlack);
    return face;
}

void CxButton::SetState(bool hot, bool pressed) {
    if (hot != m_hot || pressed != m_pressed) Invalidate();
    m_hot = hot;
    m_pressed = pressed;
}

void CxButton::OnMouseMove(UINT keys, CPoint point) {
    const bool hot = TrackHover(*this, m_pressed ? MK_LBUTTON : keys, point);
    SetState(hot, m_pressed);
    CButton::OnMouseMove(keys, point);
}

void CxButton::OnLButtonDown(UINT keys, CPoint point) {
    if (IsStrayClick(*this, point)) return;
    CButton::OnLButtonDown(keys, point);
    SetState(m_hot, HasCapture());
}

void CxButton::OnLButtonUp(UINT keys, CPoint point) {
    const HWND window = m_hWnd;
    SetState(false, false);
    CButton::OnLButtonUp(keys, point);
    // The click's handler has run: it may have deleted the button, covered it, or opened a menu that holds the mouse.
    if (FromHandle(window) != this) return;
    ReleaseCapture();
    if (::GetCapture() || !IsWindowEnabled() || ::WindowFromPoint(GetCursorPosition()) != window) return;
    SetCapture();
    SetState(true, false);
}

void CxButton::OnCaptureChanged(HWND next) {
    if (next != m_hWnd) SetState(false, false);
    CButton::OnCaptureChanged(next);
}

void CxButton::OnSetFocus(HWND previous) {
    Invalidate();
    CButton::OnSetFocus(previous);
}

void CxButton::OnKillFocus(HWND next) {
    Invalidate();
    CButton::OnKillFocus(next);
}
