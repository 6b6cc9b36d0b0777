/*
 * Brings settings from outside into the bounds the grid relies on, and tells whether two records
 * have the same layout.
 */
#include "controls/grid/grid_settings.h"

#include <algorithm>
#include <cfloat>
#include <set>
#include <string>

#include "bus/files.h"
#include "bus/text.h"

namespace {

// Keeps the height of a million rows within an int.
constexpr int kMaxRowHeight = 1000;

void Terminate(std::span<char> field) {
    // Goes through a temporary string, as source and target are the same memory.
    CopyText(field, std::string(FieldText(field)));
}

void ClampColumn(GridColumn& column) {
    Terminate(column.title);
    column.width = std::clamp(column.width, 0, kMaxGridColumnWidth);
    column.size = std::clamp(column.size, 1, kMaxGridCellSize);
    column.decimals = std::clamp(column.decimals, 0, DBL_DIG);
}

}  // namespace

void ClampGridSettings(GridSettings& settings) {
    // Must come first, as the loop below runs over this many columns.
    settings.iColoumnCount = std::clamp(settings.iColoumnCount, 0, kMaxGridColumns);
    std::set<int> keys;
    int kept = 0;
    // Good columns close up in place, and a repeated key keeps its first column: keys 5, 5, -1, 7
    // leave 5, 7. Writing cannot overtake reading, as at most one column is kept for each one
    // read.
    for (GridColumn column : settings.Columns()) {
        ClampColumn(column);
        if (column.key >= 0 && keys.insert(column.key).second) settings.columns[kept++] = column;
    }
    settings.iColoumnCount = kept;
    // The limits build on each other, so their order matters: the maximum is at least the kept
    // columns, and the fixed columns are at most that maximum.
    settings.iMaxColumns = std::clamp(settings.iMaxColumns, kept, kMaxGridColumns);
    settings.iFixedColumns = std::clamp(settings.iFixedColumns, 0, settings.iMaxColumns);
    settings.fixedRows = std::max(settings.fixedRows, 0);
    settings.iResizeCaptureRange = std::clamp(settings.iResizeCaptureRange, 0, kMaxGridColumnWidth);
    settings.iTitleRowHeight = std::clamp(settings.iTitleRowHeight, 0, kMaxRowHeight);
    settings.iTextRowHeight = std::clamp(settings.iTextRowHeight, 0, kMaxRowHeight);
    Terminate(settings.lfTitleText.lfFaceName);
    Terminate(settings.lfText.lfFaceName);
}

bool IsSameGridLayout(const GridSettings& first, const GridSettings& second) {
    // The fields from iResizeCaptureRange up to, but not including, fixedRows are compared as
    // bytes, so a new field's place in the record decides whether it counts. Of the view, only the
    // sort column and direction count.
    constexpr std::size_t kStart = offsetof(GridSettings, iResizeCaptureRange);
    constexpr std::size_t kLength = offsetof(GridSettings, fixedRows) - kStart;
    return first.view.iSortColIndex == second.view.iSortColIndex &&
           first.view.iSortDirection == second.view.iSortDirection &&
           BytesOf(first).substr(kStart, kLength) == BytesOf(second).substr(kStart, kLength) &&
           BytesOf(first.columns) == BytesOf(second.columns);
}
