#pragma once

#include "controls/grid/grid_base.h"
#include "winkit/dc.h"

// Between a text and the left or right edge of its cell.
inline constexpr int kGridTextMargin = 3;

// Draws a grid on a device context, for the length of one painting or measuring.
class GridPainter {
public:
    GridPainter(const CxGridBase& grid, CDC& dc);

    // Covers every pixel of the area.
    void Paint(const CRect& area);
    // A header without its title and sort mark.
    void PaintHeaderFace(int index, const CRect& rect);

    // For the cell handlers.
    CDC& Dc() { return m_dc; }
    const LOGFONTA& FontOf(const GridCell* cell) const;
    int TextWidth(std::string_view text, const LOGFONTA& font);
    void DrawPlainText(const GridCellSite& site, const CRect& area);
    // The text of a typed cell: in the grid's font, and highlighted even where the cursor is only a frame.
    void DrawLabel(const GridCellSite& site, std::string_view text, const CRect& area);

private:
    using Columns = std::span<const CxGridBase::ShownColumn>;

    void PaintHeader(int index, const CRect& rect);
    void PaintLines(Columns columns, const CRect& area, int firstLine, int endLine);
    void PaintLine(Columns columns, const CRect& area, int line);
    void PaintCell(const GridCellSite& site);
    void PaintSortMark(const CRect& header, int size, SortDirection direction);
    bool IsUnderBar(int row) const;
    COLORREF TextColorOf(const GridCell* cell) const;
    // Returns the height of a line in it.
    int UseFont(const LOGFONTA& description);
    void WriteText(std::string_view text, const CRect& area, GridAlign align, const LOGFONTA& font, COLORREF color);

    const CxGridBase& m_grid;
    const GridSettings& m_settings;
    CDC& m_dc;
    SavedDCState m_state{m_dc};
    // What the device context is set to: most cells are like the one before.
    const GridCanvas::Font* m_font = nullptr;
    GridAlign m_align = GridAlign::Left;
    COLORREF m_color = CLR_INVALID;
};
