#pragma once

#include "winkit/gdi.h"

// A bitmap that can be drawn on. It must not be selected into a device context meanwhile.
class CxBitmap : public CBitmap {
public:
    using CBitmap::CBitmap;

    int GetWidth() const { return GetSize().cx; }
    int GetHeight() const { return GetSize().cy; }

    void FillSolid(COLORREF color);
    // Adds the colour in full at the centre, which may lie outside, and fading to nothing at the radius.
    void AddGlow(COLORREF color, int centerX, int centerY, int radius);
    // Pulls every pixel towards the colour: 100 percent keeps the picture, 0 leaves only the colour.
    void Blend(COLORREF color, int percent);
    void Draw3dFrame(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    // DT_VCENTER also works for several lines.
    void DrawTransparentText(std::string_view text, const CRect& rect, const LOGFONTA& font, COLORREF color,
                             UINT format);
    CxBitmap CopyRectToBitmap(const CRect& rect) const;
};

// The same for bitmaps that are held in another way.
CxBitmap CopyBitmapRect(HBITMAP bitmap, const CRect& rect);
void DrawBitmapText(HBITMAP bitmap, std::string_view text, const CRect& rect, const LOGFONTA& font, COLORREF color,
                    UINT format);
void AddBitmapGlow(CBitmap& bitmap, COLORREF color, int centerX, int centerY, int radius);
void BlendBitmap(CBitmap& bitmap, COLORREF color, int percent);
inline int GetBitmapWidth(const CBitmap& bitmap) {
    return bitmap.GetSize().cx;
}
inline int GetBitmapHeight(const CBitmap& bitmap) {
    return bitmap.GetSize().cy;
}
