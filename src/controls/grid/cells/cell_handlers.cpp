#include "controls/grid/cells/cell_handlers.h"

#include <algorithm>
#include <cstdlib>

#include "bus/separated_text.h"
#include "controls/grid/cells/inplace_edit.h"
#include "controls/grid/cells/painter.h"
#include "controls/grid/grid_base.h"

namespace {

CRect TextArea(const CRect& cell) {
    return cell.Deflated(kGridTextMargin, 2);
}

CRect CheckBoxRect(const CRect& cell) {
    return CRect(cell.TopLeft(), {cell.Height(), cell.Height()}).Deflated(3, 3);
}

// The text beside the square at the cell's left end.
CRect TextAreaAfterSquare(const CRect& cell) {
    CRect area = TextArea(cell);
    area.left = cell.left + cell.Height();
    return area;
}

std::string WithLineEnd(std::string_view text) {
    return std::string(text) + '\n';
}

}  // namespace

void CxGridTextCell::Paint(GridPainter& painter, const GridCellSite& site) const {
    painter.DrawPlainText(site, TextArea(site.rect));
}

int CxGridTextCell::GetFitWidth(GridPainter& painter, const GridCellSite& site) const {
    return painter.TextWidth(site.text, painter.FontOf(site.cell)) + 2 * kGridTextMargin;
}

void CxGridTextCell::Click(const GridCellSite&, CPoint) const {
    m_grid.PostGridCommand(kGridClicked);
}

int CxGridTextCell::WidthWithSquare(std::size_t textLength) const {
    // A byte of text is about half as wide as the font is high.
    const int fontHeight = std::abs(m_grid.GetSettings().lfTitleText.lfHeight);
    return m_grid.GetTextRowHeight() + (static_cast<int>(textLength) * fontHeight + 1) / 2 + kGridTextMargin;
}

void CxGridCheckCell::Paint(GridPainter& painter, const GridCellSite& site) const {
    const UINT state = DFCS_BUTTONCHECK | (site.cell->value ? DFCS_CHECKED : 0);
    painter.Dc().DrawFrameControl(CheckBoxRect(site.rect), DFC_BUTTON, state);
    painter.DrawLabel(site, site.text, TextAreaAfterSquare(site.rect));
}

int CxGridCheckCell::GetFitWidth(GridPainter&, const GridCellSite& site) const {
    return WidthWithSquare(site.text.size());
}

void CxGridCheckCell::Click(const GridCellSite& site, CPoint point) const {
    if (!CheckBoxRect(site.rect).Contains(point)) return;
    m_grid.SetCellValue(site.row, site.column.key, !site.cell->value);
    m_grid.SendGridNotify(GridCellType::CheckBox, site.row, site.column.key, GridEvent::CellClicked);
}

CRect CxGridImageCell::ImageRect(const CRect& cell) const {
    const CxGridImageList& images = m_grid.GetImageList();
    const int inset = (cell.Height() - images.GetImageHeight()) / 2;
    return {cell.TopLeft() + CSize(inset, inset), {images.GetImageWidth(), images.GetImageHeight()}};
}

void CxGridImageCell::Paint(GridPainter& painter, const GridCellSite& site) const {
    m_grid.GetImageList().Draw(painter.Dc(), site.cell->value, ImageRect(site.rect).TopLeft());
    painter.DrawLabel(site, site.text, TextAreaAfterSquare(site.rect));
}

int CxGridImageCell::GetFitWidth(GridPainter&, const GridCellSite& site) const {
    return WidthWithSquare(site.text.size());
}

void CxGridImageCell::Click(const GridCellSite& site, CPoint point) const {
    if (!ImageRect(site.rect).Contains(point)) return;
    m_grid.SendGridNotify(GridCellType::Image, site.row, site.column.key, GridEvent::CellClicked);
}

void CxGridDropCell::Paint(GridPainter& painter, const GridCellSite& site) const {
    CRect arrow = site.rect;
    arrow.left = arrow.right - arrow.Height();
    painter.Dc().DrawFrameControl(arrow, DFC_SCROLL, DFCS_SCROLLDOWN);
    painter.DrawLabel(site, GetSeparatedField(WithLineEnd(site.text), '\n', site.cell->extra + 1),
                      TextArea(site.rect).Deflated(0, 0, arrow.Width(), 0));
}

int CxGridDropCell::GetFitWidth(GridPainter&, const GridCellSite& site) const {
    const std::string text = WithLineEnd(site.text);
    std::size_t longest = 0;
    for (std::string_view line : SplitSeparatedText(text, '\n')) longest = std::max(longest, line.size());
    return WidthWithSquare(longest) + kGridTextMargin;
}

CxGridEditCell::~CxGridEditCell() {
    delete Editor();
}

void CxGridEditCell::Paint(GridPainter& painter, const GridCellSite& site) const {
    if (site.cell->extra) return;
    const bool secret = site.cell->value & ES_PASSWORD;
    painter.DrawLabel(site, secret ? std::string(site.text.size(), '*') : site.text, TextArea(site.rect));
    const CRect& cell = site.rect;
    painter.Dc().FillSolidRect({cell.left + 1, cell.bottom - 3, cell.right - 2, cell.bottom - 1},
                               GetSysColor(COLOR_BTNSHADOW));
}

void CxGridEditCell::Click(const GridCellSite& site, CPoint) const {
    m_grid.GetCellManager().BeginEdit(site.row, site.column.key);
}

CxGridInplaceEdit* CxGridEditCell::Editor() const {
    return static_cast<CxGridInplaceEdit*>(CWnd::FromHandle(m_editorWindow));
}

CRect CxGridEditCell::RectOf(int row, GridKey key) const {
    return m_grid.GetCellManager().GetCellRect(m_grid.RowToLine(row), m_grid.GetColumnIndex(key));
}

bool CxGridEditCell::BeginEdit(int row, GridKey key) {
    FinishEdit();
    const GridCell* cell = m_grid.FindCell(row, key);
    const CRect rect = RectOf(row, key);
    if (!cell || rect.IsEmpty()) return false;
    CxGridInplaceEdit* editor = CxGridInplaceEdit::Open(m_grid, rect, LOWORD(cell->value), m_grid.GetSettings().lfText,
                                                        row, key, m_grid.PeekCellText(row, key));
    if (!editor) return false;
    editor->SetLimit(m_grid.GetRowTable().GetFieldSize(key.Value()) - 1);
    m_editorWindow = editor->Handle();
    // Found anew: the owner has heard of the editor's text and focus meanwhile, and may have changed the rows.
    if (GridCell* edited = m_grid.FindCell(row, key)) edited->extra = TRUE;
    return true;
}

void CxGridEditCell::FinishEdit() {
    if (CxGridInplaceEdit* editor = Editor()) editor->EndEdit();
}

void CxGridEditCell::EndEdit(int row, GridKey key) {
    if (GridCell* cell = m_grid.FindCell(row, key)) cell->extra = FALSE;
    m_editorWindow = nullptr;
    m_grid.RepaintRow(row);
}

void CxGridEditCell::FollowEditedCell() {
    CxGridInplaceEdit* editor = Editor();
    if (!editor) return;
    const auto isEdited = [&](int row) { return m_grid.GetCellManager().GetEditWindow(row, editor->Key()); };
    int row = editor->Row();
    if (!isEdited(row)) {
        for (row = m_grid.GetRowCount() - 1; row >= 0 && !isEdited(row);) --row;
    }
    if (row < 0) {
        m_editorWindow = nullptr;
        editor->Discard();
        return;
    }
    editor->SetRow(row);
    editor->MoveWindow(RectOf(row, editor->Key()));
}
