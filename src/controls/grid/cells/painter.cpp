#include "controls/grid/cells/painter.h"

#include <algorithm>

#include "bus/files.h"
#include "bus/text.h"

namespace {

COLORREF OwnOr(COLORREF own, COLORREF usual) {
    return own == kGridColor ? usual : own;
}

}  // namespace

GridPainter::GridPainter(const CxGridBase& grid, CDC& dc) : m_grid(grid), m_settings(grid.GetSettings()), m_dc(dc) {
    m_dc.SetBkMode(TRANSPARENT);
}

void GridPainter::Paint(const CRect& area) {
    std::vector<CxGridBase::ShownColumn> columns = m_grid.GetShownColumns();
    std::erase_if(columns, [&](const auto& column) {
        return column.left == column.right || column.right <= area.left || column.left >= area.right;
    });
    const int titleHeight = m_settings.iTitleRowHeight;
    if (area.top < titleHeight) {
        for (const auto& column : columns) PaintHeader(column.index, {column.left, 0, column.right, titleHeight});
    }
    if (area.bottom > titleHeight) {
        const int firstLine = std::max<int>(area.top - titleHeight, 0) / m_settings.iTextRowHeight;
        const int endLine = (area.bottom - 1 - titleHeight) / m_settings.iTextRowHeight + 1;
        PaintLines(columns, area, firstLine, std::min(endLine, m_grid.GetVisibleLineCount()));
    }

    const CRect content = m_grid.GetContentRect();
    if (content.right < area.right) m_dc.FillSolidRect({content.right, 0, area.right, area.bottom}, m_settings.crBack);
    if (content.bottom < area.bottom) {
        m_dc.FillSolidRect({0, content.bottom, area.right, area.bottom}, m_settings.crBack);
    }
}

void GridPainter::PaintLines(Columns columns, const CRect& area, int firstLine, int endLine) {
    if (firstLine >= endLine) return;
    for (int line = firstLine; line < endLine; ++line) PaintLine(columns, area, line);

    if (m_settings.boolDrawVLine) {
        const int top = m_grid.GetLineTop(firstLine), bottom = m_grid.GetLineTop(endLine);
        for (const auto& column : columns) {
            const bool fixed = column.index < m_settings.iFixedColumns;
            m_dc.FillSolidRect({column.right - 1, top, column.right, bottom},
                               fixed ? m_settings.crFixedLine : m_settings.crGridLine);
        }
    }
    if (m_settings.iCursorType == GridCursorType::Bar) return;
    for (int line = firstLine; line < endLine; ++line) {
        if (!m_grid.IsRowSelected(m_grid.LineToRow(line))) continue;
        const CRect frame(0, m_grid.GetLineTop(line), m_grid.GetContentRect().right, m_grid.GetLineTop(line + 1));
        m_dc.Draw3dRect(frame, m_settings.crFocusBack, m_settings.crFocusBack);
    }
}

void GridPainter::PaintLine(Columns columns, const CRect& area, int line) {
    const int row = m_grid.LineToRow(line);
    const int top = m_grid.GetLineTop(line), bottom = m_grid.GetLineTop(line + 1);
    const bool alternate = m_settings.iOEBackFlag && (line + m_grid.GetTopRow()) % 2 == 0;
    const COLORREF usual = alternate ? m_settings.crEvenTextBack : m_settings.crTextBack;
    m_dc.FillSolidRect({area.left, top, area.right, bottom}, IsUnderBar(row) ? m_settings.crFocusBack : usual);

    for (const auto& column : columns) {
        const CRect rect(column.left, top, column.right, bottom);
        PaintCell(m_grid.GetCellManager().SiteOf(row, m_settings.columns[column.index], rect));
    }
    if (m_settings.boolDrawHLine)
        m_dc.FillSolidRect({area.left, bottom - 1, area.right, bottom}, m_settings.crGridLine);
}

void GridPainter::PaintCell(const GridCellSite& site) {
    if (!site.cell && site.text.empty()) return;
    if (site.cell && site.cell->backColor != kGridColor && !IsUnderBar(site.row)) {
        m_dc.FillSolidRect(site.rect, site.cell->backColor);
    }
    const CxGridTextCell& handler = m_grid.GetCellManager().HandlerOf(site.cell);
    if (&handler == &m_grid.GetCellManager().HandlerOf(nullptr)) return handler.Paint(*this, site);

    // A box or picture may be wider than its column, and drawing it changes the colours.
    UseFont(m_settings.lfText);
    const SavedDCState state(m_dc);
    IntersectClipRect(m_dc.Handle(), site.rect.left, site.rect.top, site.rect.right, site.rect.bottom);
    SetTextAlign(m_dc.Handle(), TA_LEFT);
    handler.Paint(*this, site);
}

void GridPainter::PaintHeaderFace(int index, const CRect& rect) {
    const GridColumn& column = m_settings.columns[index];
    const GridView& view = m_settings.view;
    const bool pressed = view.buttonDown && view.mouseMode >= GridMouseMode::HeaderPressed &&
                         m_grid.HeaderColumnFromPoint(view.pressPoint) == index;
    const COLORREF upperEdge = pressed ? m_settings.crDarkLine : m_settings.crLightLine;
    const int lowerThickness = pressed ? 1 : 2;
    m_dc.FillSolidRect(rect, OwnOr(column.titleBack, m_settings.crTitleBack));
    m_dc.FillSolidRect({rect.left, rect.top, rect.left + 2, rect.bottom}, upperEdge);
    m_dc.FillSolidRect({rect.left, rect.top, rect.right, rect.top + 2}, upperEdge);
    m_dc.FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, m_settings.crDarkLine);
    m_dc.FillSolidRect({rect.left, rect.bottom - lowerThickness, rect.right, rect.bottom}, m_settings.crDarkLine);
}

void GridPainter::PaintHeader(int index, const CRect& rect) {
    PaintHeaderFace(index, rect);
    const GridColumn& column = m_settings.columns[index];
    CRect area = rect.Deflated(kGridTextMargin, 0);
    if (const SortDirection direction = m_grid.GetSortDirection(column.key); direction != SortDirection::None) {
        const int size = rect.Height() / 2 - 2;
        area.right = rect.right - size - 5;
        if (area.right >= rect.left) PaintSortMark(rect, size, direction);
    }
    WriteText(FieldText(column.title), area, column.align, m_settings.lfTitleText,
              OwnOr(column.titleText, m_settings.crTitleText));
}

void GridPainter::PaintSortMark(const CRect& header, int size, SortDirection direction) {
    const CRect box({header.right - size - 4, header.bottom - size - 5}, {size, size});
    const auto drawTriangle = [&](const CRect& in, int systemColor) {
        const bool down = direction == SortDirection::Descending;
        const CPoint left(in.left, down ? in.top : in.bottom), right(in.right, left.y);
        const CPoint tip(in.left + size / 2, down ? in.bottom : in.top);
        for (const auto& [from, to] : {std::pair(left, tip), std::pair(tip, right), std::pair(right, left)}) {
            m_dc.DrawLine(from, to, GetSysColor(systemColor));
        }
    };
    drawTriangle(box.Moved(1, 1), COLOR_BTNHIGHLIGHT);
    drawTriangle(box, COLOR_BTNSHADOW);
}

bool GridPainter::IsUnderBar(int row) const {
    return m_settings.iCursorType == GridCursorType::Bar && m_grid.IsRowSelected(row);
}

COLORREF GridPainter::TextColorOf(const GridCell* cell) const {
    return OwnOr(cell ? cell->textColor : kGridColor, m_settings.crText);
}

const LOGFONTA& GridPainter::FontOf(const GridCell* cell) const {
    return cell && cell->font.lfHeight != 0 ? cell->font : m_settings.lfText;
}

int GridPainter::UseFont(const LOGFONTA& description) {
    if (!m_font || BytesOf(m_font->description) != BytesOf(description)) {
        m_font = &m_grid.m_canvas.SelectFont(m_dc, description);
    }
    return m_font->lineHeight;
}

int GridPainter::TextWidth(std::string_view text, const LOGFONTA& font) {
    UseFont(font);
    return m_dc.GetTextExtent(text).cx;
}

// Several times faster than DrawText, which measures every text anew.
void GridPainter::WriteText(std::string_view text, const CRect& area, GridAlign align, const LOGFONTA& font,
                            COLORREF color) {
    if (text.empty() || area.IsEmpty()) return;
    const int top = area.top + (area.Height() - UseFont(font)) / 2;
    const bool right = align == GridAlign::Right;
    if (std::exchange(m_align, align) != align) SetTextAlign(m_dc.Handle(), right ? TA_RIGHT : TA_LEFT);
    if (std::exchange(m_color, color) != color) m_dc.SetTextColor(color);
    ExtTextOutA(m_dc.Handle(), right ? area.right : area.left, top, ETO_CLIPPED, &area, text.data(), text.size(),
                nullptr);
}

void GridPainter::DrawPlainText(const GridCellSite& site, const CRect& area) {
    const COLORREF color = IsUnderBar(site.row) ? m_settings.crFocusText : TextColorOf(site.cell);
    WriteText(site.text, area, site.column.align, FontOf(site.cell), color);
}

void GridPainter::DrawLabel(const GridCellSite& site, std::string_view text, const CRect& area) {
    const bool selected = m_grid.IsRowSelected(site.row);
    m_dc.SetTextColor(selected ? m_settings.crFocusText : TextColorOf(site.cell));
    m_dc.SetBkColor(m_settings.crFocusBack);
    m_dc.SetBkMode(selected ? OPAQUE : TRANSPARENT);
    m_dc.DrawText(text, area,
                  DT_SINGLELINE | DT_VCENTER | (site.column.align == GridAlign::Right ? DT_RIGHT : DT_LEFT));
}
