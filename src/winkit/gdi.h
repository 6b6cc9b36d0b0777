#pragma once

#include <span>
#include <string_view>

#include "winkit/geometry.h"
#include "winkit/handles.h"

// Owners of drawing objects. Each is empty by default and replaced by assignment: m_brush = CBrush(color);
template <typename HandleType>
using GdiObject = UniqueHandle<HandleType, handle_release::Gdi>;

class CBrush : public GdiObject<HBRUSH> {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) : UniqueHandle(::CreateSolidBrush(color)) {}
};

class CPen : public GdiObject<HPEN> {
public:
    CPen() = default;
    explicit CPen(COLORREF color, int width = 1, int style = PS_SOLID)
        : UniqueHandle(::CreatePen(style, width, color)) {}
};

// A positive height is that of a line, a negative one that of the characters, both in pixels.
LOGFONTA MakeLogFont(std::string_view face, int height, int weight = FW_NORMAL);
// Null stands for the system font, as it does in WM_GETFONT.
LOGFONTA DescribeFont(HFONT font);

class CFont : public GdiObject<HFONT> {
public:
    CFont() = default;
    explicit CFont(const LOGFONTA& description) : UniqueHandle(::CreateFontIndirectA(&description)) {}
};

class CBitmap : public GdiObject<HBITMAP> {
public:
    CBitmap() = default;
    explicit CBitmap(HBITMAP owned) : UniqueHandle(owned) {}
    CBitmap(HDC compatibleWith, CSize size)
        : UniqueHandle(::CreateCompatibleBitmap(compatibleWith, size.cx, size.cy)) {}

    // From the resource chain; empty when it is missing.
    static CBitmap Load(UINT id);

    CSize GetSize() const;
};

CSize GetBitmapSize(HBITMAP bitmap);

class CRgn : public GdiObject<HRGN> {
public:
    CRgn() = default;
    explicit CRgn(const CRect& rect) : UniqueHandle(::CreateRectRgnIndirect(&rect)) {}
    explicit CRgn(std::span<const CPoint> polygon)
        : UniqueHandle(::CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), ALTERNATE)) {}
};
