#include "controls/bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "winkit/dc.h"

namespace {

// Calls change(pixel, x, y) for each pixel of a copy in memory, and writes the copy back in one transfer.
template <typename Change>
void ChangePixels(CBitmap& bitmap, Change change) {
    const CSize size = bitmap.GetSize();
    if (size.cx <= 0 || size.cy <= 0) return;
    BITMAPINFO layout{};
    layout.bmiHeader.biSize = sizeof layout.bmiHeader;
    layout.bmiHeader.biWidth = size.cx;
    layout.bmiHeader.biHeight = -size.cy;  // top row first
    layout.bmiHeader.biPlanes = 1;
    layout.bmiHeader.biBitCount = 32;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx) * size.cy);

    const CMemoryDC dc(nullptr);
    if (!::GetDIBits(dc.Handle(), bitmap.Handle(), 0, size.cy, pixels.data(), &layout, DIB_RGB_COLORS)) return;
    auto pixel = pixels.begin();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) change(*pixel++, x, y);
    }
    ::SetDIBits(dc.Handle(), bitmap.Handle(), 0, size.cy, pixels.data(), &layout, DIB_RGB_COLORS);
}

// Each channel becomes mix(the pixel's value, the colour's value).
template <typename Mix>
void MixChannels(RGBQUAD& pixel, COLORREF color, Mix mix) {
    const auto apply = [&](BYTE& own, int other) { own = static_cast<BYTE>(std::clamp(mix(own, other), 0, 255)); };
    apply(pixel.rgbRed, GetRValue(color));
    apply(pixel.rgbGreen, GetGValue(color));
    apply(pixel.rgbBlue, GetBValue(color));
}

}  // namespace

void AddBitmapGlow(CBitmap& bitmap, COLORREF color, int centerX, int centerY, int radius) {
    ChangePixels(bitmap, [&](RGBQUAD& pixel, int x, int y) {
        const double dx = centerX - x;
        const double dy = centerY - y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance >= radius) return;
        const double strength = 1 - distance / radius;
        MixChannels(pixel, color, [&](int own, int glow) { return static_cast<int>(glow * strength + own); });
    });
}

void BlendBitmap(CBitmap& bitmap, COLORREF color, int percent) {
    ChangePixels(bitmap, [&](RGBQUAD& pixel, int, int) {
        MixChannels(pixel, color, [&](int own, int tint) { return tint + (own - tint) * percent / 100; });
    });
}

void DrawBitmapText(HBITMAP bitmap, std::string_view text, const CRect& rect, const LOGFONTA& font, COLORREF color,
                    UINT format) {
    CMemoryDC dc(bitmap);
    const CFont textFont(font);
    const SelectedObject selected(dc, textFont);
    CRect area = rect;
    if ((format & DT_VCENTER) && !(format & DT_SINGLELINE)) {
        area.top += std::max(0, (rect.Height() - dc.DrawText(text, rect, format | DT_CALCRECT)) / 2);
    }
    dc.DrawText(text, area, format, color);
}

CxBitmap CopyBitmapRect(HBITMAP bitmap, const CRect& rect) {
    const CMemoryDC source(bitmap);
    CxBitmap copy(source.Handle(), rect.Size());
    CMemoryDC(copy.Handle()).BitBlt({{}, rect.Size()}, source, rect.TopLeft());
    return copy;
}

void CxBitmap::FillSolid(COLORREF color) {
    CMemoryDC(Handle()).FillSolidRect({{}, GetSize()}, color);
}

void CxBitmap::AddGlow(COLORREF color, int centerX, int centerY, int radius) {
    AddBitmapGlow(*this, color, centerX, centerY, radius);
}

void CxBitmap::Blend(COLORREF color, int percent) {
    BlendBitmap(*this, color, percent);
}

void CxBitmap::Draw3dFrame(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
    CMemoryDC(Handle()).Draw3dRect(rect, topLeft, bottomRight);
}

void CxBitmap::DrawTransparentText(std::string_view text, const CRect& rect, const LOGFONTA& font, COLORREF color,
                                   UINT format) {
    DrawBitmapText(Handle(), text, rect, font, color, format);
}

CxBitmap CxBitmap::CopyRectToBitmap(const CRect& rect) const {
    return CopyBitmapRect(Handle(), rect);
}
