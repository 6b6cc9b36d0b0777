#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "winkit/dc.h"
#include "winkit/gdi.h"
#include "winkit/window_ref.h"

// A grid's cells as it shows them: where each is and what it says.
using ShownCells = std::vector<std::pair<CRect, std::string>>;

// The least that puts those cells on the screen: one call for each, straight to the window. A grid's drawing is
// measured against it.
inline void PaintBareCells(const WindowRef& window, const CFont& font, const ShownCells& cells) {
    constexpr int kTextLeft = 3;  // pixels from the cell's corner, about where a grid puts its text
    constexpr int kTextTop = 2;
    const CClientDC dc(window);
    const SelectedObject selected(dc, font);
    for (const auto& [rect, text] : cells) {
        ExtTextOutA(dc.Handle(), rect.left + kTextLeft, rect.top + kTextTop, ETO_OPAQUE | ETO_CLIPPED, &rect,
                    text.data(), text.size(), nullptr);
    }
}
