#include "orderpanel/controls/price_button.h"

#include "winkit/dc.h"

void CxPriceButton::SetState(int state) {
    if (state != 0 && state != 1) return;
    m_state = state;
    Invalidate();
}

void CxPriceButton::SetText(std::string_view text) {
    m_text = text;
    Invalidate();
}

void CxPriceButton::SetTextColor(COLORREF color) {
    m_textColor = color;
    Invalidate();
}

void CxPriceButton::SetBackColor(COLORREF color) {
    m_backColor = color;
    Invalidate();
}

void CxPriceButton::ShowLocked(bool locked) {
    SetState(locked);
    SetTextColor(locked ? kLockedLabelColor : kBlack);
}

void CxPriceButton::DrawItem(const DRAWITEMSTRUCT& item) {
    CDC dc(item.hDC);
    const SavedDCState saved(dc);
    CRect rect = item.rcItem;
    dc.FillSolidRect(rect, m_backColor);
    if (m_state == 0) ::DrawEdge(dc.Handle(), &rect, BDR_RAISEDINNER, BF_RECT);
    dc.DrawText(m_text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, m_textColor);
}

void CxPriceButton::OnLButtonDown(UINT keys, CPoint point) {
    SetState(!m_state);
    CButton::OnLButtonDown(keys, point);
    m_pressed = true;
}

void CxPriceButton::OnLButtonUp(UINT keys, CPoint point) {
    if (GetClientRect().Contains(point)) m_pressed = false;
    CButton::OnLButtonUp(keys, point);
}

// A press that is let go elsewhere, or loses the mouse, gives no click: the parent would never learn of the new state.
void CxPriceButton::OnCaptureChanged(HWND next) {
    if (next != m_hWnd && std::exchange(m_pressed, false)) SetState(!m_state);
    CButton::OnCaptureChanged(next);
}
