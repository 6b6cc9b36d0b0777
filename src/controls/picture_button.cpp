/*
 * Paints an owner-drawn button into a buffer and switches the cursor while the pointer is over it.
 * The setters here store a value and invalidate, and DrawItem reads those values at the next
 * paint.
 */
#include "controls/picture_button.h"

#include "winkit/dc.h"

void CvxButton::SetBitmap(HBITMAP bitmap, int width, int height) {
    m_bitmap = bitmap;
    m_bitmapSize = {width, height};
    Invalidate();
}

void CvxButton::SetFlat(bool flat) {
    m_flat = flat;
    Invalidate();
}

void CvxButton::SetDown(bool down) {
    m_down = down;
    Invalidate();
}

void CvxButton::SetTextColors(COLORREF text, COLORREF downText) {
    m_textColor = text;
    m_downTextColor = downText;
    Invalidate();
}

void CvxButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const CRect rect = item.rcItem;
    CDC screen(item.hDC);
    CBufferedDC dc(screen, rect);
    // The parent answers with the brush for the background, which is filled first because the
    // bitmap is combined with it.
    const LRESULT background =
        ParentWindow().SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.Handle()), m_hWnd);
    ::FillRect(dc.Handle(), &rect, reinterpret_cast<HBRUSH>(background));
    if (!m_flat) {
        const bool pushed = m_down || (item.itemState & ODS_SELECTED);
        dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    }
    // Under the default SRCAND a white pixel leaves the background as it is. The negative insets
    // make the target one pixel larger at the right and bottom.
    if (m_bitmap) return dc.StretchBitmap(m_bitmap, rect.Deflated(0, 0, -1, -1), {{}, m_bitmapSize}, m_rasterOperation);
    const SelectedObject font(dc, GetFont());
    dc.DrawText(GetWindowText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, m_down ? m_downTextColor : m_textColor);
}

void CvxButton::OnMouseMove(UINT keys, CPoint point) {
    if (m_hoverCursor && GetClientRect().Contains(point)) {
        const HCURSOR replaced = ::SetCursor(m_hoverCursor);
        // On later moves SetCursor returns the hover cursor itself; storing that would lose the
        // one to put back.
        if (replaced != m_hoverCursor) m_replacedCursor = replaced;
    } else if (m_replacedCursor) {
        ::SetCursor(std::exchange(m_replacedCursor, nullptr));
    }
    CButton::OnMouseMove(keys, point);
}
