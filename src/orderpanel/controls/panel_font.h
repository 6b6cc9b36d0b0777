#pragma once

#include "winkit/gdi.h"
#include "winkit/window_ref.h"

// The window's font in another size, given as the height of its characters in pixels.
inline LOGFONTA VaryFont(const WindowRef& window, int characterHeight, int weight = FW_NORMAL) {
    LOGFONTA font = DescribeFont(window.GetFont());
    font.lfHeight = -characterHeight;
    font.lfWidth = 0;
    font.lfWeight = weight;
    return font;
}
