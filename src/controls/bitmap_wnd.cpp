#include "controls/bitmap_wnd.h"

#include "winkit/dc.h"

bool CxBitmapWnd::Create(const CRect& rect, CWnd* parent, UINT id, DWORD style) {
    const char* const windowClass =
        RegisterWindowClass("MFCxBitmapWnd", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, SystemBackground(COLOR_BTNFACE));
    return CreateEx(0, windowClass, "", style, rect, parent, id);
}

void CxBitmapWnd::SetBitmap(CBitmap bitmap) {
    m_bitmap = std::move(bitmap);
    Invalidate();
}

void CxBitmapWnd::DrawBitmap(CDC& dc) {
    dc.DrawBitmap(m_bitmap.Handle(), GetClientRect());
}

void CxBitmapWnd::OnPaint() {
    CPaintDC dc(*this);
    DrawBitmap(dc);
}
