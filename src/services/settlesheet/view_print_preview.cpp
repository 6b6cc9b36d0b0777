/*
 * Keeps one page of a statement as a bitmap and scrolls it vertically. A change of page, zoom or
 * window size goes through Render, which has the page drawn at the size that PaperSize allows and
 * then calls ScrollTo. ScrollTo fits the offset to the new picture, sets the scroll bar and
 * invalidates. Painting only copies the kept picture, so scrolling draws no page anew.
 */
#include "services/settlesheet/view_print_preview.h"

#include <algorithm>

#include "controls/colors.h"

namespace {

constexpr int kBorder = 10;
constexpr int kScrollStep = 60;
constexpr int kEnlargedDotsPerInch = 120;

}  // namespace

bool CViewPrintPreview::Create(CWnd& parent, UINT id) {
    return CreateChild(RegisterWindowClass("QuorvanePrintPreview", 0), "",
                       WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, {}, &parent, id);
}

void CViewPrintPreview::ShowPage(int page) {
    m_page = std::clamp(page, 0, m_pages.CountPages() - 1);
    m_offset = 0;
    Render();
}

void CViewPrintPreview::SetEnlarged(bool enlarged) {
    m_enlarged = enlarged;
    Render();
}

CSize CViewPrintPreview::PaperSize() const {
    const CSize largest = m_pages.SizeOnScreen(kEnlargedDotsPerInch);
    const CRect room = GetClientRect().Deflated(kBorder, kBorder);
    // In a room of 500 by 350, a page of at most 1000 by 1400 is scaled by 0.5 to 500 by 700 when
    // enlarged, and by 0.25 to 250 by 350 when whole.
    double scale = std::min(1.0, 1.0 * room.Width() / largest.cx);
    if (!m_enlarged) scale = std::min(scale, 1.0 * room.Height() / largest.cy);
    return {std::max(static_cast<int>(largest.cx * scale), 1), std::max(static_cast<int>(largest.cy * scale), 1)};
}

void CViewPrintPreview::Render() {
    m_picture = m_pages.RenderPage(m_page, PaperSize());
    ScrollTo(m_offset);
}

void CViewPrintPreview::ScrollTo(int offset) {
    const int shown = GetClientRect().Height();
    const int total = m_picture.GetSize().cy + 2 * kBorder;
    m_offset = std::clamp(offset, 0, std::max(total - shown, 0));
    // Windows counts the maximum as part of the range, hence total - 1. With a page of the shown
    // height the thumb then stops at total - shown, the same limit as the clamp above.
    const SCROLLINFO bar{sizeof bar, SIF_ALL | SIF_DISABLENOSCROLL, 0, total - 1, static_cast<UINT>(shown), m_offset};
    SetScrollInfo(m_hWnd, SB_VERT, &bar, TRUE);
    Invalidate(false);
}

void CViewPrintPreview::OnPaint() {
    CPaintDC screen(*this);
    const CRect client = GetClientRect();
    CBufferedDC dc(screen, client);
    dc.FillSolidRect(client, kShadowGray);
    const CRect paper(CPoint((client.Width() - m_picture.GetSize().cx) / 2, kBorder - m_offset), m_picture.GetSize());
    dc.Draw3dRect(paper.Deflated(-1, -1), kBlack, kBlack);
    dc.DrawBitmap(m_picture.Handle(), paper);
}

void CViewPrintPreview::OnSize(UINT type, int width, int height) {
    CWnd::OnSize(type, width, height);
    Render();
}

void CViewPrintPreview::OnVScroll(UINT code, int position, HWND) {
    switch (code) {
        case SB_LINEUP: return ScrollTo(m_offset - kScrollStep);
        case SB_LINEDOWN: return ScrollTo(m_offset + kScrollStep);
        case SB_PAGEUP: return ScrollTo(m_offset - GetClientRect().Height());
        case SB_PAGEDOWN: return ScrollTo(m_offset + GetClientRect().Height());
        case SB_THUMBTRACK: return ScrollTo(position);
    }
}

void CViewPrintPreview::OnMouseWheel(UINT, int delta, CPoint) {
    // One notch is WHEEL_DELTA, thus 60 pixels; a turn away from the user is positive and scrolls
    // up.
    ScrollTo(m_offset - delta * kScrollStep / WHEEL_DELTA);
}
