#include "controls/grid/cells/image_list.h"

CxGridImageList::CxGridImageList(CBitmap image, CBitmap mask, CSize size, int count, bool vertical)
    : m_image(std::move(image)), m_mask(std::move(mask)), m_size(size), m_count(count), m_vertical(vertical) {
    const CSize strip = m_image.GetSize();
    if (m_size.cy == 0) m_size.cy = strip.cy;
    if (m_size.cx == 0) m_size.cx = m_size.cy;
    if (m_count == 0 && m_size.cx > 0) m_count = strip.cx / m_size.cx;
}

void CxGridImageList::Draw(CDC& dc, int index, CPoint at) const {
    if (index < 0 || index >= m_count) return;
    const CPoint from = m_vertical ? CPoint(0, index * m_size.cy) : CPoint(index * m_size.cx, 0);
    // A monochrome mask is drawn in these two colours.
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.DrawBitmap(m_mask.Handle(), {at, m_size}, from, SRCAND);
    dc.DrawBitmap(m_image.Handle(), {at, m_size}, from, SRCPAINT);
}
