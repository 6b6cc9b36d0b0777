/*
 * Sets up a small grid in one go: it creates the window first, then sets row heights, fonts,
 * colours and sorting. The caller owns the grid and passes its column counts, parent and control
 * id.
 */
#include "ledgerpane/page/plain_grid.h"

#include "controls/colors.h"

void CreatePlainGrid(CxGrid& grid, int columns, int fixedColumns, CWnd* parent, UINT id) {
    constexpr int kRowHeight = 22;
    constexpr COLORREF kText = RGB(32, 32, 32), kOddRowBack = RGB(244, 248, 252), kCursorBack = RGB(49, 106, 197);
    constexpr COLORREF kBorderLine = RGB(192, 196, 200), kCellLine = RGB(224, 228, 232);

    grid.Create(columns, fixedColumns, {}, parent, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    grid.SetTitleRowHeight(kRowHeight);
    grid.SetTextRowHeight(kRowHeight);
    // In a LOGFONT a negative height means the height of the characters, not of the whole cell.
    grid.SetTitleFont(MakeLogFont(kFontFace, -12));
    grid.SetTextFont(MakeLogFont(kFontFace, -12));
    grid.SetTextColors(true, kText, kOddRowBack, kWhite);
    grid.SetLineColors(kWhite, kBorderLine, kCellLine, kBorderLine);
    grid.SetCursorBar(kWhite, kCursorBack);
    grid.SetColumnSort(false);
}
