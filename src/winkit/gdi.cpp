/*
 * Fills in font descriptions, and loads and measures bitmaps for the owner classes of drawing
 * objects.
 */
#include "winkit/gdi.h"

#include "winkit/resources.h"

LOGFONTA MakeLogFont(std::string_view face, int height, int weight) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FF_SWISS;
    // Copies at most 31 characters, so the zeroed structure keeps its terminator.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

LOGFONTA DescribeFont(HFONT font) {
    LOGFONTA description{};
    ::GetObjectA(font ? font : ::GetStockObject(SYSTEM_FONT), sizeof description, &description);
    return description;
}

CBitmap CBitmap::Load(UINT id) {
    // LoadBitmap needs the very module that contains the resource.
    const HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id), RT_BITMAP);
    return CBitmap(module ? ::LoadBitmapA(module, MAKEINTRESOURCEA(id)) : nullptr);
}

CSize CBitmap::GetSize() const {
    return GetBitmapSize(Handle());
}

CSize GetBitmapSize(HBITMAP bitmap) {
    // Stays zero, giving an empty size, when the handle is null.
    BITMAP info{};
    ::GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}
