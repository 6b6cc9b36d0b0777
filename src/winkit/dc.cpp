/*
 * Wraps GDI drawing calls on a device context and ties each borrowed or created context to a C++
 * scope. Text, fills, frames and lines go straight to the context, while bitmap drawing first
 * selects the bitmap into a temporary memory context and copies from there. The derived classes
 * differ in how they obtain the context, and their destructors give it back by the matching call.
 * Temporary pens and brushes are put back when the helper objects go out of scope.
 */
#include "winkit/dc.h"

#include "winkit/window_ref.h"

namespace {

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

// The brush keeps its own copy of the pattern, so the bitmap may go when this returns. Being
// monochrome, it is painted in the context's text and background colours.
GdiObject<HBRUSH> MakeHalftoneBrush() {
    constexpr WORD kRows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const CBitmap pattern(::CreateBitmap(8, 8, 1, 1, kRows));
    return GdiObject<HBRUSH>(::CreatePatternBrush(pattern.Handle()));
}

}  // namespace

CSize CDC::GetTextExtent(std::string_view text) const {
    CSize size;
    if (!text.empty()) ::GetTextExtentPoint32A(m_dc, text.data(), Length(text), &size);
    return size;
}

// The rectangle is a copy because DT_CALCRECT writes into it; callers get only the height.
int CDC::DrawText(std::string_view text, CRect rect, UINT format) {
    return text.empty() ? 0 : ::DrawTextA(m_dc, text.data(), Length(text), &rect, format);
}

int CDC::DrawText(std::string_view text, const CRect& rect, UINT format, COLORREF color) {
    SetTextColor(color);
    SetBkMode(TRANSPARENT);
    return DrawText(text, rect, format);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    // An opaque empty text is the fastest fill: it needs no brush.
    const COLORREF previous = SetBkColor(color);
    ::ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(previous);
}

// For 0,0,10,10 the top strip ends at x = 9 and the left one at y = 9, so the top right and bottom
// left corners take the second colour.
void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void CDC::DrawDragRect(const CRect& rect, int thickness) {
    const auto halftone = MakeHalftoneBrush();
    const SavedDCState state(*this);
    const SelectedObject brush(*this, halftone);
    const CRect inside = rect.Deflated(thickness, thickness);
    // Only the border stays paintable. When twice the thickness reaches the width or height,
    // nothing is left inside and the whole rectangle is inverted.
    if (!inside.IsEmpty()) ::ExcludeClipRect(m_dc, inside.left, inside.top, inside.right, inside.bottom);
    ::PatBlt(m_dc, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
}

void CDC::DrawLine(CPoint from, CPoint to) {
    ::MoveToEx(m_dc, from.x, from.y, nullptr);
    ::LineTo(m_dc, to.x, to.y);
}

void CDC::DrawLine(CPoint from, CPoint to, COLORREF color) {
    const SelectedObject pen(*this, ::GetStockObject(DC_PEN));
    ::SetDCPenColor(m_dc, color);
    DrawLine(from, to);
}

void CDC::FillPolygon(std::span<const CPoint> corners, COLORREF color) {
    // Polygon also outlines the shape with the current pen, so the pen gets the fill's colour.
    const SelectedObject pen(*this, ::GetStockObject(DC_PEN));
    const SelectedObject brush(*this, ::GetStockObject(DC_BRUSH));
    ::SetDCPenColor(m_dc, color);
    ::SetDCBrushColor(m_dc, color);
    ::Polygon(m_dc, corners.data(), static_cast<int>(corners.size()));
}

void CDC::BitBlt(const CRect& to, const CDC& source, CPoint from, DWORD operation) {
    ::BitBlt(m_dc, to.left, to.top, to.Width(), to.Height(), source.m_dc, from.x, from.y, operation);
}

void CDC::DrawBitmap(HBITMAP bitmap, const CRect& to, CPoint from, DWORD operation) {
    if (bitmap) BitBlt(to, CMemoryDC(bitmap), from, operation);
}

void CDC::StretchBitmap(HBITMAP bitmap, const CRect& to, const CRect& from, DWORD operation) {
    if (!bitmap) return;
    const CMemoryDC source(bitmap);
    // The default mode merges dropped rows and columns into their neighbours, which spoils
    // colours; this one simply leaves them out.
    const int previousMode = ::SetStretchBltMode(m_dc, COLORONCOLOR);
    ::StretchBlt(m_dc, to.left, to.top, to.Width(), to.Height(), source.Handle(), from.left, from.top, from.Width(),
                 from.Height(), operation);
    ::SetStretchBltMode(m_dc, previousMode);
}

// BeginPaint has to wait for the body: m_paint is initialized after the base class, which would
// wipe what it filled in.
CPaintDC::CPaintDC(const WindowRef& window) : CDC(nullptr), m_window(window.Handle()) {
    m_dc = ::BeginPaint(m_window, &m_paint);
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_window, &m_paint);
}

CClientDC::CClientDC() : CDC(::GetDC(nullptr)) {}

CClientDC::CClientDC(const WindowRef& window) : CDC(::GetDC(window.Handle())), m_window(window.Handle()) {}

CClientDC::~CClientDC() {
    ::ReleaseDC(m_window, m_dc);
}

COverlayDC::COverlayDC(const WindowRef& window)
    : CDC(::GetDCEx(window.Handle(), nullptr, DCX_CACHE)), m_window(window.Handle()) {}

COverlayDC::~COverlayDC() {
    ::ReleaseDC(m_window, m_dc);
}

CMemoryDC::CMemoryDC(HBITMAP bitmap) : CDC(::CreateCompatibleDC(nullptr)) {
    ::SelectObject(m_dc, bitmap);
}

CMemoryDC::~CMemoryDC() {
    ::DeleteDC(m_dc);
}

// The buffer is made compatible with the target, since a new memory context is monochrome. The
// shifted origin puts area.left, area.top on the buffer's first pixel. Nothing is copied in
// beforehand, so the caller must paint the whole area.
CBufferedDC::CBufferedDC(CDC& target, const CRect& area)
    : CDC(::CreateCompatibleDC(target.Handle())),
      m_target(target),
      m_area(area),
      m_buffer(target.Handle(), area.Size()) {
    ::SelectObject(m_dc, m_buffer.Handle());
    ::SetWindowOrgEx(m_dc, area.left, area.top, nullptr);
}

CBufferedDC::~CBufferedDC() {
    // The target must still be alive here. The context goes before m_buffer, which could not be
    // deleted while selected.
    m_target.BitBlt(m_area, *this, m_area.TopLeft());
    ::DeleteDC(m_dc);
}
