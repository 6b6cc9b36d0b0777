// Resizing and moving a grid's columns with the mouse.
#include <algorithm>
#include <cstdlib>

#include "bus/text.h"
#include "controls/grid/cells/painter.h"
#include "controls/grid/grid.h"

namespace {

// A COLORREF is 0x00bbggrr, so this is red 160, green 140, blue 150.
constexpr COLORREF kDragTint = 0x968CA0;
constexpr int kDragTintPercent = 50;

}  // namespace

void CxGrid::BeginResize(CPoint point) {
    if (!IsMovable(BorderColumnFromPoint(point))) return;
    m_settings.view.mouseMode = GridMouseMode::Resizing;
    // Paints what is still pending first, so that it does not paint over the bar.
    UpdateWindow();
    // The zeros say that there is no earlier bar; TrackResize passes the last one.
    DrawDragBar(point.x, kGridDragBarWidth, 0, 0);
}

void CxGrid::TrackResize(CPoint point) {
    const POINT last = std::exchange(m_settings.view.lastPoint, point);
    DrawDragBar(point.x, kGridDragBarWidth, last.x, kGridDragBarWidth);
}

// The column is looked up from the press point, as the mouse has since left its border. A column
// 80 wide, pressed at x 200 and released at 230, becomes 110 wide.
void CxGrid::FinishResize(CPoint point) {
    const CPoint press = m_settings.view.pressPoint;
    const int column = BorderColumnFromPoint(press);
    ResizeColumn(column, GetColumnWidth(column) + point.x - press.x);
}

void CxGrid::ResizeColumn(int column, int width) {
    if (!HasColumn(column)) return;
    // Dragging past the column's left edge gives width 0, not a negative one.
    m_settings.columns[column].width = std::clamp(width, 0, kMaxGridColumnWidth);
    RecalcLayout();
    RepaintAll();
}

void CxGrid::TrackColumnDrag(CPoint point) {
    GridView& view = m_settings.view;
    const int column = PressedColumn();
    const int distance = point.x - view.pressPoint.x;
    if (view.mouseMode == GridMouseMode::HeaderPressed) {
        // With a capture range of 2, a move of 2 pixels is still a click and one of 3 starts the
        // drag. The image is made once, at that change of mode.
        if (std::abs(distance) <= m_settings.iResizeCaptureRange || !IsMovable(column)) return;
        view.mouseMode = GridMouseMode::DraggingColumn;
        m_dragWindow.SetBitmap(DragImageOf(column));
    }
    const CRect place = GetCellManager().GetHeaderRect(column).Deflated(0, 0, 0, 1).Moved(distance, 0);
    m_dragWindow.SetWindowPos(HWND_TOP, place, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// The header, tinted, with its title in full colour.
CxBitmap CxGrid::DragImageOf(int index) const {
    const GridColumn& column = m_settings.columns[index];
    const CRect header({}, CSize(column.width, GetTitleRowHeight()));
    CxBitmap image(CClientDC(*this).Handle(), header.Size());
    {
        // The block ends this DC before the bitmap is used again, as GDI lets a bitmap be selected
        // into one DC at a time.
        CMemoryDC dc(image.Handle());
        GridPainter(*this, dc).PaintHeaderFace(index, header);
    }
    BlendBitmap(image, kDragTint, kDragTintPercent);
    const UINT align = column.align == GridAlign::Right ? DT_RIGHT : DT_LEFT;
    // Drawn after the blending, which would otherwise tint the title too.
    DrawBitmapText(image.Handle(), FieldText(column.title), header.Deflated(4, 0, 4, 1), m_settings.lfTitleText,
                   m_settings.crTitleText, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return image;
}

void CxGrid::DropColumn(CPoint point) {
    const int from = PressedColumn();
    // Takes the height of the press, so a drop above or below the header still finds its column.
    const int to = HeaderColumnFromPoint(CPoint(point.x, m_settings.view.pressPoint.y));
    if (!IsMovable(from) || !IsMovable(to)) return;
    GridColumn* columns = m_settings.columns;
    if (from < to) {
        // Columns A B C D with A dropped on C become B C A D; the other branch turns C dropped on
        // A into C A B D. Dropping a column on itself changes nothing.
        std::rotate(columns + from, columns + from + 1, columns + to + 1);
    } else {
        std::rotate(columns + to, columns + from, columns + from + 1);
    }
    RecalcLayout();
    RepaintAll();
}
