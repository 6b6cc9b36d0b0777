// What a grid's cells hold, and editing them.
#include "controls/grid/cells/inplace_edit.h"
#include "controls/grid/grid_base.h"

// The key must belong to a column before anything is written. The type is set along with the text,
// so a call that leaves it out turns an edit or image cell into a plain text cell.
bool CxGridBase::SetCellText(int row, GridKey key, std::string_view text, GridCellType type) {
    GridCell* cell = GetColumnIndex(key) >= 0 ? m_rows.SetText(row, key, text) : nullptr;
    if (!cell) return false;
    cell->type = type;
    RepaintRow(row);
    return true;
}

bool CxGridBase::GetCellData(int row, GridKey key, void* buffer, int length) const {
    return m_rows.Table().GetValue(row, key.Value(), buffer, length);
}

bool CxGridBase::SetCellColors(int row, GridKey key, COLORREF text, COLORREF back) {
    GridCell* cell = FindCell(row, key);
    if (!cell) return false;
    cell->textColor = text;
    cell->backColor = back;
    RepaintRow(row);
    return true;
}

// A cell that was coloured without a back colour returns the stored kGridColor marker here, not
// the colour it is painted with.
COLORREF CxGridBase::GetCellBackColor(int row, GridKey key) const {
    const GridCell* cell = FindCell(row, key);
    return cell ? cell->backColor : m_settings.crTextBack;
}

bool CxGridBase::SetCellFont(int row, GridKey key, const LOGFONTA& font) {
    GridCell* cell = FindCell(row, key);
    if (!cell) return false;
    cell->font = font;
    RepaintRow(row);
    return true;
}

// One int field serves several cell types: `value` holds an image index in an image cell and style
// bits in an edit cell. The type test keeps a setter from writing its meaning into a cell of
// another type.
bool CxGridBase::SetValueOfType(int row, GridKey key, GridCellType type, int GridCell::*member, int value) {
    GridCell* cell = FindCell(row, key);
    if (!cell || cell->type != type) return false;
    cell->*member = value;
    RepaintRow(row);
    return true;
}

bool CxGridBase::SetCellValue(int row, GridKey key, int value) {
    return SetValueOfType(row, key, m_cells.GetCellType(row, key), &GridCell::value, value);
}

int CxGridBase::GetCellValue(int row, GridKey key) const {
    const GridCell* cell = FindCell(row, key);
    return cell ? cell->value : 0;
}

bool CxGridBase::SetCellImage(int row, GridKey key, int image) {
    return SetValueOfType(row, key, GridCellType::Image, &GridCell::value, image);
}

// -1 tells "no image" apart from the 0 that GetCellValue also gives for a missing cell.
int CxGridBase::GetCellImage(int row, GridKey key) const {
    return m_cells.GetCellType(row, key) == GridCellType::Image ? GetCellValue(row, key) : -1;
}

bool CxGridBase::SetCellEditStyle(int row, GridKey key, DWORD styles) {
    return SetValueOfType(row, key, GridCellType::Edit, &GridCell::value, static_cast<int>(styles));
}

bool CxGridBase::SetCellChoice(int row, GridKey key, int line) {
    return SetValueOfType(row, key, GridCellType::DropDown, &GridCell::extra, line);
}

void CxGridBase::SetImageList(CBitmap image, CBitmap mask, int width, int height, int count, bool vertical) {
    m_images = CxGridImageList(std::move(image), std::move(mask), {width, height}, count, vertical);
}

// An edit in progress ends and the focus moves here even when the result is false. Scrolling
// precedes BeginEdit so that the editor opens where the cell ends up. True means that the cell is
// an edit cell; the cursor follows only if the editor opened.
bool CxGridBase::EditCell(int row, GridKey key) {
    m_cells.FinishEdit();
    SetFocus();
    const int column = GetColumnIndex(key);
    if (column < 0 || m_cells.GetCellType(row, key) != GridCellType::Edit) return false;
    ScrollRowIntoView(row);
    ScrollColumnIntoView(column);
    if (m_cells.BeginEdit(row, key)) SetCursorCell(row, column);
    return true;
}

bool CxGridBase::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.idFrom != CxGridInplaceEdit::kControlId || header.code != static_cast<UINT>(GridEvent::EditEnded)) {
        return false;
    }
    // The cast relies on the test above, since other controls send other structures through the
    // same message. Escape leaves the stored text alone.
    const auto& edit = static_cast<const GridNotifyInfo&>(header);
    if (edit.extra != VK_ESCAPE) SetCellText(edit.row, edit.column, edit.text, GridCellType::Edit);
    m_cells.EndEdit(edit.row, edit.column);
    // The owner hears of it last, when the cell has its new text and the edit is closed. Escape is
    // reported too, so the owner has to look at `extra`.
    SendGridNotify(GridCellType::Edit, edit.row, edit.column, GridEvent::EditEnded, edit.extra, edit.text);
    result = 0;
    return true;
}
