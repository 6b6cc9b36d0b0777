/*
 * Queries the settlement statement of a day or a month and keeps its lines in m_lines, from which
 * the list is painted and the text to save, preview or print is joined. Query replaces the lines
 * and switches the output controls by its success, and the outputs ask HasStatement before they
 * start. Item and line share one index, as do the month list and m_months. The chosen font size
 * applies to preview and print, not to the list.
 */
#include "services/settlesheet/settlesheet_dlg.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/files.h"
#include "requests/statements.h"
#include "resources/settlesheet_ids.h"
#include "services/settlesheet/fixed_pitch.h"
#include "winkit/app.h"
#include "winkit/common_dialogs.h"

namespace {

constexpr CRect kListMargins(10, 110, 8, 5);
constexpr int kListWidth = 1024;
constexpr int kLineIndent = 6;
constexpr int kHeadingWeight = 2000;
constexpr int kSmallestPoints = 8, kUsualPoints = 10, kLargestPoints = 16;

void Offer(WindowRef& control, bool offered) {
    control.EnableWindow(offered);
    control.SetVisible(offered);
}

}  // namespace

bool CSettlesheetDlg::OnInitDialog() {
    CxDialog::OnInitDialog();
    BindControl(IDC_STATEMENT_DAILY, m_daily);
    BindControl(IDC_STATEMENT_MONTHLY, m_monthly);
    BindControl(IDC_STATEMENT_DAY, m_day);
    BindControl(IDC_STATEMENT_MONTH, m_month);
    BindControl(IDC_STATEMENT_QUERY, m_query);
    BindControl(IDC_STATEMENT_FONT_SIZE, m_fontSize);
    BindControl(IDC_STATEMENT_PREVIEW, m_preview);
    BindControl(IDC_STATEMENT_PRINT, m_print);
    BindControl(IDC_STATEMENT_SAVE, m_save);
    BindControl(IDC_MONITOR_CENTER, m_monitorCenter);
    BindControl(IDC_STATEMENT_LIST, m_list);
    BindHeading(IDC_STATEMENT_HEADING, IDC_STATEMENT_BACK, kHeadingWeight);

    m_query.SetLimit("请稍后再点击查询", GetLoginInfo().MinQueryIntervalMs());
    for (int points = kSmallestPoints; points <= kLargestPoints; ++points) m_fontSize.AddString(std::to_string(points));
    // Index 0 is 8 points, so 10 points are index 2; PrintableStatement adds the 8 back.
    m_fontSize.SetCurSel(kUsualPoints - kSmallestPoints);
    SetUpPeriods();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    m_list.InsertColumn(0, "结算单", kListWidth);
    // Takes the height of the list's own font, so that the lines suit the rows the list has laid
    // out.
    m_lineFont = CFont(MakeLogFont(kFixedPitchFontFace, DescribeFont(m_list.GetFont()).lfHeight));
    // Off until Query succeeds. A print request over the bus does not pass these controls and is
    // stopped by HasStatement.
    EnableOutput(false);
    FillWith(m_list, kListMargins);
    return true;
}

void CSettlesheetDlg::SetUpPeriods() {
    SYSTEMTIME today;
    GetLocalTime(&today);
    m_day.SetFormat("yyyy-MM-dd");
    m_day.SetTime(DayBefore(today));
    m_months = PastMonths(today);
    // The captions go in in the order of m_months, since Query takes the month by the selected
    // index.
    for (const StatementMonth& month : m_months) m_month.AddString(month.Caption());
    m_month.SetCurSel(0);
    SelectMonthly(false);
}

void CSettlesheetDlg::OnDestroy() {
    if (m_previewFrame) m_previewFrame->DestroyWindow();
    CxDialog::OnDestroy();
}

void CSettlesheetDlg::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    FillWith(m_list, kListMargins);
}

bool CSettlesheetDlg::PreTranslateMessage(MSG& message) {
    // Return would otherwise go to the dialog as its default command, so it is claimed here for
    // the font size box.
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || !m_fontSize.HasFocus()) {
        return CxDialog::PreTranslateMessage(message);
    }
    m_fontSize.SendMessage(WM_KEYDOWN, VK_RETURN);  // closes its list
    m_query.SetFocus();
    return true;
}

bool CSettlesheetDlg::OnCommand(UINT id, UINT code, HWND control) {
    // BN_CLICKED is 0, so the code must be checked before the id: other notifications, such as a
    // changed selection, become id 0 and go to the base.
    switch (code == BN_CLICKED ? id : 0) {
        case IDC_STATEMENT_DAILY: SelectMonthly(false); break;
        case IDC_STATEMENT_MONTHLY: SelectMonthly(true); break;
        case IDC_STATEMENT_QUERY: Query(); break;
        case IDC_STATEMENT_SAVE: SaveAsText(); break;
        case IDC_STATEMENT_PREVIEW: Preview(); break;
        case IDC_STATEMENT_PRINT: Print(); break;
        case IDC_MONITOR_CENTER: OnMonitorCenter(); break;
        default: return CxHeadedDialog::OnCommand(id, code, control);
    }
    return true;
}

bool CSettlesheetDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != m_list.Handle() || header.code != NM_CUSTOMDRAW) {
        return CxHeadedDialog::OnNotify(header, result);
    }
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
    // Asks the list for a notification per item, which is the whole answer at the first stage.
    // CDRF_SKIPDEFAULT below keeps the list from painting over DrawLine.
    result = CDRF_NOTIFYITEMDRAW;
    // An item without a line in m_lines is left to the list's own drawing, so that DrawLine does
    // not index past the end.
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec < m_lines.size()) {
        CDC dc(draw.hdc);
        DrawLine(dc, static_cast<int>(draw.dwItemSpec));
        result = CDRF_SKIPDEFAULT;
    }
    return true;
}

// A statement's tables are made of blanks, and the list's own drawing would let their columns drift.
void CSettlesheetDlg::DrawLine(CDC& dc, int line) {
    CRect area;
    ListView_GetItemRect(m_list.Handle(), line, &area, LVIR_BOUNDS);
    const bool selected = ListView_GetItemState(m_list.Handle(), line, LVIS_SELECTED);
    const SavedDCState state(dc);
    dc.FillSolidRect(area, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    // Selected before drawing, since DrawFixedPitch takes the width of a digit from the font in
    // the device context.
    const SelectedObject font(dc, m_lineFont);
    DrawFixedPitch(dc, {area.left + kLineIndent, area.top}, m_lines[line]);
}

// The date picker and the month list share one place.
void CSettlesheetDlg::SelectMonthly(bool monthly) {
    m_daily.SetCheck(!monthly);
    m_monthly.SetCheck(monthly);
    Offer(m_day, !monthly);
    Offer(m_month, monthly);
}

void CSettlesheetDlg::Query() {
    // The former statement goes first, so a query that fails leaves no old lines to be taken for
    // the new period.
    m_list.DeleteAllItems();
    m_lines.clear();
    std::string error;
    const std::optional<RowChain> rows =
        m_monthly.IsChecked()
            ? QuerySettlementStatement(m_months.at(m_month.GetCurSel()).Period(), StatementKind::Monthly, error)
            : QuerySettlementStatement(DayPeriod(m_day.GetTime()), StatementKind::Daily, error);
    // A reply without rows counts as a success and enables the controls; HasStatement then stops
    // the output.
    EnableOutput(rows.has_value());
    if (!rows) {
        WriteErrorLog(LogType::Error, error);
        ShowVXMessageBox("查询结算单提示", "查询结算单失败，可能原因为结算单不存在或结算单服务器未启动。");
        return;
    }
    m_list.SetRedraw(false);
    // Each row adds one item and one line, which keeps both at the same index for DrawLine.
    for (const RowBlock& row : *rows) m_list.AppendItem(m_lines.emplace_back(row.Text(0)));
    m_list.SetRedraw(true);
    // Nothing was painted while redrawing was off, so the whole list needs it now.
    m_list.Invalidate();
}

void CSettlesheetDlg::EnableOutput(bool enable) {
    for (WindowRef* control : std::initializer_list<WindowRef*>{&m_preview, &m_print, &m_save, &m_fontSize}) {
        control->EnableWindow(enable);
    }
}

bool CSettlesheetDlg::HasStatement() {
    if (m_lines.empty()) MessageBox("请先查询结算单！", "提示", MB_ICONHAND);
    return !m_lines.empty();
}

std::string CSettlesheetDlg::JoinLines(std::string_view lineEnd) const {
    std::string text;
    // The last line gets an end too: the lines a and b give a\nb\n.
    for (const std::string& line : m_lines) text.append(line).append(lineEnd);
    return text;
}

Statement CSettlesheetDlg::PrintableStatement() const {
    return {JoinLines("\n"), kSmallestPoints + m_fontSize.GetCurSel()};
}

void CSettlesheetDlg::SaveAsText() {
    if (!HasStatement()) return;
    const std::optional<std::string> path =
        AskSaveFileName(*this, "txt", "文本文件 (*.txt)|*.txt|全部文件 (*.*)|*.*||");
    if (!path) return;
    if (ReplaceFileContents(*path, JoinLines("\r\n"))) {
        MessageBox(Format("输出到文件 %s 成功", *path), "提示", MB_ICONINFORMATION);
    } else {
        MessageBox("另存文件失败", "错误", MB_ICONHAND);
    }
}

void CSettlesheetDlg::Preview() {
    // The tray icon or the boss key may have brought the main window back beside an open preview.
    const bool busy = m_previewFrame && m_previewFrame->IsWindow() && !m_previewFrame->IsWindowEnabled();
    // A preview window is disabled while a modal dialog, such as the choice of a printer, is open
    // over it. Replacing the frame then would destroy the object whose command is still running.
    if (busy || !HasStatement()) return;
    m_previewFrame = std::make_unique<CPreviewFrame>(PrintableStatement());
    m_previewFrame->Open();
}

void CSettlesheetDlg::Print() {
    if (!HasStatement()) return;
    // Comes after HasStatement, whose early return would otherwise leave the main window hidden.
    HideMainWindow();
    PrintDirect(PrintableStatement(), *this);
    RestoreMainWindow();
}

void CSettlesheetDlg::OnMonitorCenter() {
    std::string error;
    if (!SendBus(kFrameWindow, "_MonitorCenter", {}, {}, &error)) AppMessageBox("启动监控中心结算单页面失败");
}
