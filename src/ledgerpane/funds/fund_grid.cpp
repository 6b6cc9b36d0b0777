/*
 * Lays out kFundTable as a grid without a title row, in which each entry takes two neighbouring
 * columns, label and value. Create makes all the rows once; Show then rewrites texts and colours
 * in place and finally fits the column widths to the new texts.
 */
#include "ledgerpane/funds/fund_grid.h"

#include <algorithm>
#include <array>

#include "bus/calls/global_data_calls.h"
#include "controls/colors.h"
#include "ledgerpane/funds/fund_table.h"

namespace {

constexpr int kColumnCount = 2 * kFundEntriesPerRow;
constexpr int kCellBytes = 64;

// In pixels.
constexpr int kRowHeight = 21;
constexpr int kFontHeight = -12;
// Label and value of each part; the middle part's labels are short.
constexpr std::array<int, kColumnCount> kColumnWidths = {180, 120, 100, 120, 180, 120};

// A light green for labels and, as blue is the high byte of a COLORREF, a light yellow for values.
constexpr COLORREF kLabelBack = 0xE0FFE0;
constexpr COLORREF kValueBack = 0xE0FFFF;
constexpr COLORREF kNegativeText = RGB(255, 0, 0);

// An entry without a label is a gap in the table. One that names a right is shown only to users
// who have it.
bool IsShown(const FundEntry& entry) {
    return entry.label && (!entry.right || QueryAvailableMenuItem(*entry.right));
}

}  // namespace

void FundGrid::Create(CWnd* parent, UINT id) {
    CxGrid::Create(kColumnCount, 0, {}, parent, id, WS_CHILD | WS_VISIBLE | WS_BORDER);
    SetTitleRowHeight(0);
    SetTextRowHeight(kRowHeight);
    SetTextFont(MakeLogFont(kFontFace, kFontHeight));
    DisableCursorBar();
    SetColumnSort(false);
    for (int part = 0; part < kFundEntriesPerRow; ++part) {
        AddColumn(Format("项目%d", part), kCellBytes, GridAlign::Left, kColumnWidths[2 * part]);
        AddColumn(Format("金额%d", part), kCellBytes, GridAlign::Right, kColumnWidths[2 * part + 1], 'N');
    }
    for (int row = 0; row < kFundRowCount; ++row) InsertRow(row);
}

void FundGrid::Show(const FundsRow* funds) {
    for (int row = 0; row < kFundRowCount; ++row) {
        for (int column = 0; const FundEntry& entry : kFundTable[row]) {
            const bool shown = IsShown(entry);
            SetCellText(row, column, shown ? entry.label : "");
            SetCellColors(row, column++, kBlack, kLabelBack);

            const std::string value = shown && funds ? FundValueText(entry, *funds) : "";
            SetCellText(row, column, value);
            // The sign is read from the text shown. An empty value counts as 0 and so stays black.
            SetCellColors(row, column++, ToDouble(value) < 0 ? kNegativeText : kBlack, kValueBack);
        }
    }
    FitColumns();
}

void FundGrid::FitColumns() {
    // Before Create has added the columns there is nothing to measure.
    if (GetColumnCount() == 0) return;
    for (int column = 0; GridColumn & layout : m_settings.Columns()) {
        // Measured from the fixed width and not the current one, so a column shrinks back after a
        // long text. The first has 180: a text that needs 210 widens it to 210, one that needs 150
        // leaves it at 180.
        layout.width = std::max(kColumnWidths[column], GetCellManager().GetColumnFitWidth(column));
        ++column;
    }
    RecalcLayout();
    RepaintAll();
}
