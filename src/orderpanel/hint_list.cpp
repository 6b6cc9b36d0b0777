#include "orderpanel/hint_list.h"

#include <algorithm>

#include "bus/text.h"
#include "controls/colors.h"
#include "controls/grid/cells/painter.h"
#include "winkit/dc.h"

namespace {

enum Line { kAvailableLine, kOpenableLine, kClosableLine, kHintLine };

constexpr int kColumn = 0;
constexpr int kLineSize = 80;

}  // namespace

bool OrderHintList::Create(CWnd& panel, int lineCount, int lineHeight, int lineWidth) {
    m_fixedLineWidth = lineWidth;
    if (!CxGrid::Create(1, 1, {}, &panel, 0, WS_CHILD | WS_VISIBLE | WS_BORDER)) return false;
    SetTitleRowHeight(0);
    SetTextRowHeight(lineHeight);
    SetTextFont(DescribeFont(panel.GetFont()));
    m_font = CFont(DescribeFont(panel.GetFont()));
    DisableCursorBar();
    SetSelectionBar(false);
    SetBackColor(kWhite);
    SetTextColors(false, kBlack, kWhite, kWhite);
    SetLineColors(kWhite, kWhite, kWhite, kWhite);
    AddColumn("", kLineSize, GridAlign::Left, LineWidth());
    for (int line = 0; line < lineCount; ++line) InsertRow(line);
    m_writers.assign(lineCount, Writer::None);
    return true;
}

// Leaves room for the vertical scroll bar, so that no horizontal one appears.
int OrderHintList::LineWidth() const {
    if (m_fixedLineWidth > 0) return m_fixedLineWidth;
    const int frame = ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE);
    return std::max(GetWindowRect().Width() - frame, 1);
}

void OrderHintList::OnSize(UINT type, int width, int height) {
    if (HasColumn(kColumn)) m_settings.columns[kColumn].width = LineWidth();
    CxGrid::OnSize(type, width, height);
}

void OrderHintList::ShowHint(std::string_view text, bool clearAll) {
    if (clearAll) ClearLines(0, GetRowCount());
    ClearLinesOf(Writer::Hint);
    const std::vector<std::string> pieces = FitToLines(text);
    const int taken = std::min(static_cast<int>(pieces.size()), GetRowCount() - kHintLine);
    for (int piece = 0; piece < taken; ++piece) SetLine(kHintLine + piece, pieces[piece], Writer::Hint);
}

std::vector<std::string> OrderHintList::FitToLines(std::string_view text) const {
    // A line of a fixed width may be wider than the list.
    const int room = std::min(LineWidth(), GetClientRect().Width()) - 2 * kGridTextMargin;
    const CClientDC dc(*this);
    const SelectedObject font(dc, m_font);
    std::vector<std::string> pieces(1);
    while (!text.empty()) {
        const std::size_t size = text.size() > 1 && IsGbkLeadByte(text[0]) ? 2 : 1;
        const std::string longer = pieces.back() + std::string(text.substr(0, size));
        if (!pieces.back().empty() && dc.GetTextExtent(longer).cx > room) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() = longer;
        text.remove_prefix(size);
    }
    return pieces;
}

void OrderHintList::ShowVarieties(std::span<const VarietyRow> varieties) {
    const int end = GetRowCount() - 1;
    const int shown = std::min(end, static_cast<int>(varieties.size()));
    for (int line = 0; line < shown; ++line) {
        const auto& [code, contract, name] = varieties[line];
        SetLine(line, Format("%s：%6s<%s>", FieldText(code), FieldText(contract), FieldText(name)), Writer::Varieties);
    }
    ClearLines(shown, end);
}

void OrderHintList::ShowQuantities(std::string_view available, std::string_view openable, std::string_view closable) {
    SetLine(kAvailableLine, Format("可用：%s", available), Writer::Quantities);
    SetLine(kOpenableLine, Format("可开：%s", openable), Writer::Quantities);
    SetLine(kClosableLine, closable, Writer::Quantities);
    ClearLinesOf(Writer::Varieties);
}

void OrderHintList::SetLine(int line, std::string_view text, Writer writer) {
    if (line >= GetRowCount() || line >= static_cast<int>(m_writers.size())) return;
    SetCellText(line, kColumn, text);
    m_writers[line] = text.empty() ? Writer::None : writer;
}

void OrderHintList::ClearLines(int first, int end) {
    for (int line = first; line < end; ++line) SetLine(line, "", Writer::None);
}

void OrderHintList::ClearLinesOf(Writer writer) {
    for (int line = 0; line < static_cast<int>(m_writers.size()); ++line) {
        if (m_writers[line] == writer) SetLine(line, "", Writer::None);
    }
}
