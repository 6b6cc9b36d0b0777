#include "ledgerpane/funds/fund_grid.h"

#include <algorithm>

#include "bus/calls/global_data_calls.h"
#include "controls/colors.h"
#include "ledgerpane/funds/fund_table.h"

namespace {

constexpr int kColumnCount = 2 * kFundEntriesPerRow;
constexpr int kCellBytes = 64;

// In pixels.
constexpr int kRowHeight = 21;
constexpr int kFontHeight = -12;
constexpr int kMostPadding = 40;

constexpr COLORREF kLabelBack = 0xE0FFE0;
constexpr COLORREF kValueBack = 0xE0FFFF;
constexpr COLORREF kNegativeText = RGB(255, 0, 0);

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
        AddColumn(Format("项目%d", part), kCellBytes, GridAlign::Left, kMostPadding);
        AddColumn(Format("金额%d", part), kCellBytes, GridAlign::Right, kMostPadding, 'N');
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
            SetCellColors(row, column++, ToDouble(value) < 0 ? kNegativeText : kBlack, kValueBack);
        }
    }
    FitColumns();
}

void FundGrid::FitColumns() {
    if (GetColumnCount() == 0) return;
    int spare = GetClientRect().Width() - 1;
    for (int column = 0; GridColumn & layout : m_settings.Columns()) {
        layout.width = GetCellManager().GetColumnFitWidth(column++);
        spare -= layout.width;
    }
    for (GridColumn& layout : m_settings.Columns()) layout.width += std::clamp(spare / kColumnCount, 0, kMostPadding);
    RecalcLayout();
    RepaintAll();
}
