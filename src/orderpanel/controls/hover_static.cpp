#include "orderpanel/controls/hover_static.h"

void CxHoverStatic::SetFonts(const LOGFONTA& hover, const LOGFONTA& normal) {
    m_hoverFont = CFont(hover);
    m_normalFont = CFont(normal);
    ShowHover();
}

void CxHoverStatic::SetText(std::string_view text) {
    if (text == GetWindowText()) return;
    ReleaseCapture();
    SetWindowText(text);
}

void CxHoverStatic::OnMouseMove(UINT keys, CPoint point) {
    CxStatic::OnMouseMove(keys, point);
    ShowHover();
}

void CxHoverStatic::OnCaptureChanged(HWND next) {
    CxStatic::OnCaptureChanged(next);
    ShowHover();
}

void CxHoverStatic::ShowHover() {
    const HFONT font = (IsHighlighted() ? m_hoverFont : m_normalFont).Handle();
    if (font && font != GetFont()) SetFont(font);
}
