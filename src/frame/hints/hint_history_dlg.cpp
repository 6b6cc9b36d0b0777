/*
 * Shows the hint history in a list that asks for its texts row by row. FillList throws away the
 * old rows, opens the file and runs the first FillStep; the timer repeats the step until the
 * reader reaches the end. Each step passes the lines through the filter into m_rows and tells the
 * list the new count. Changing the category or pressing refresh starts all of this over.
 */
#include "frame/hints/hint_history_dlg.h"

#include <algorithm>

#include "bus/text.h"
#include "resources/frame_ids.h"

namespace {

constexpr UINT_PTR kFillTimer = 1;
// Some thousand hints, a few milliseconds' work: keys, clicks, replies and painting keep their turn in between.
constexpr std::size_t kPieceBytes = 64 * 1024;
// Four pieces of 64 KB make at most 256 KB a step.
constexpr int kPiecesPerStep = 4;

}  // namespace

CHintHistoryDlg::CHintHistoryDlg(CWnd* parent) : CTextListDlg(IDD_HINT_HISTORY, parent) {}

bool CHintHistoryDlg::OnInitDialog() {
    constexpr int kColumnWidth = 800;
    CTextListDlg::OnInitDialog();
    BindControl(IDC_HISTORY_REFRESH, m_refresh);
    BindControl(IDC_HISTORY_CATEGORY, m_category);
    BindList(IDC_HISTORY_LIST, "重要信息", kColumnWidth);
    for (const HintCategory& category : HintCategories()) m_category.AddString(category.caption);
    m_category.SetCurSel(0);
    FillList();
    return true;
}

bool CHintHistoryDlg::OnCommand(UINT id, UINT code, HWND control) {
    const bool refill =
        (id == IDC_HISTORY_REFRESH && code == BN_CLICKED) || (id == IDC_HISTORY_CATEGORY && code == CBN_SELCHANGE);
    if (refill) FillList();
    return refill || CTextListDlg::OnCommand(id, code, control);
}

// The list asks for the text of each row that it shows.
bool CHintHistoryDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.idFrom != IDC_HISTORY_LIST || header.code != LVN_GETDISPINFOA) {
        return CTextListDlg::OnNotify(header, result);
    }
    LVITEMA& item = reinterpret_cast<NMLVDISPINFOA&>(header).item;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        // The row asked for is checked against the rows held here; one outside them gets an empty
        // text.
        const bool known = item.iItem >= 0 && item.iItem < std::ssize(m_rows);
        CopyText(std::span(item.pszText, item.cchTextMax), known ? CellText(m_rows[item.iItem]) : std::string());
    }
    result = 0;
    return true;
}

void CHintHistoryDlg::OnTimer(UINT_PTR id) {
    if (id != kFillTimer) return CTextListDlg::OnTimer(id);
    FillStep();
}

void CHintHistoryDlg::FillList() {
    // An earlier fill may still be under way; its timer must not go on beside the new one.
    KillTimer(kFillTimer);
    m_rows.clear();
    m_list.SendMessage(LVM_SETITEMCOUNT, 0);
    // Without a selection GetCurSel is negative, and the first category, which takes everything,
    // serves.
    m_filter.emplace(HintCategories()[std::max(m_category.GetCurSel(), 0)]);
    m_reader.emplace(HintFilePath());
    if (!*m_reader) {
        m_reader.reset();  // no hint yet today
        return;
    }
    // The first step does not wait for the timer, so a short history is there at once. FillStep
    // drops the reader at the end of the file, and then no timer is started.
    FillStep();
    if (m_reader) SetTimer(kFillTimer, USER_TIMER_MINIMUM);
}

// Needs both m_reader and m_filter to be set. The filter lives on between steps, since a hint may
// begin in one piece and go on in the next.
void CHintHistoryDlg::FillStep() {
    std::vector<std::string> lines;
    bool more = true;
    for (int piece = 0; more && piece < kPiecesPerStep; ++piece) {
        lines.clear();
        more = m_reader->ReadLines(kPieceBytes, lines);
        for (const std::string& line : lines) m_filter->Take(line, m_rows);
    }
    // The flags keep the trader's scroll position while rows are added below. They also hold back
    // the list's own repainting, hence the Invalidate that follows.
    m_list.SendMessage(LVM_SETITEMCOUNT, m_rows.size(), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    m_list.Invalidate();
    if (more) return;
    m_reader.reset();
    KillTimer(kFillTimer);
}
