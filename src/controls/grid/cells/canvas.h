#pragma once

#include <optional>
#include <vector>

#include "winkit/dc.h"

// What a grid keeps from one painting to the next: making a buffer and fonts costs more than drawing a row.
class GridCanvas {
public:
    struct Font {
        LOGFONTA description;
        CFont font;
        int lineHeight;
    };

    // An off-screen buffer that covers the area, in the target's coordinates.
    CDC& BufferFor(const CDC& target, const CRect& area);
    // Selects the font into the device context. The result is valid until the next call.
    const Font& SelectFont(CDC& dc, const LOGFONTA& description);

private:
    std::vector<Font> m_fonts;
    CBitmap m_bitmap;
    CSize m_size;
    std::optional<CMemoryDC> m_buffer;
};
