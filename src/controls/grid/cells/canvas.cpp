#include "controls/grid/cells/canvas.h"

#include <algorithm>

#include "bus/files.h"

CDC& GridCanvas::BufferFor(const CDC& target, const CRect& area) {
    if (!m_bitmap || area.Width() > m_size.cx || area.Height() > m_size.cy) {
        m_size = CSize(std::max<int>(m_size.cx, area.Width()), std::max<int>(m_size.cy, area.Height()));
        m_buffer.reset();
        m_bitmap = CBitmap(target.Handle(), m_size);
        m_buffer.emplace(m_bitmap.Handle());
    }
    SetWindowOrgEx(m_buffer->Handle(), area.left, area.top, nullptr);
    return *m_buffer;
}

const GridCanvas::Font& GridCanvas::SelectFont(CDC& dc, const LOGFONTA& description) {
    const auto known =
        std::ranges::find(m_fonts, BytesOf(description), [](const Font& font) { return BytesOf(font.description); });
    Font& font = known != m_fonts.end() ? *known : m_fonts.emplace_back(Font{description, CFont(description), 0});
    SelectObject(dc.Handle(), font.font.Handle());
    if (font.lineHeight == 0) font.lineHeight = dc.GetTextExtent(" ").cy;
    return font;
}
