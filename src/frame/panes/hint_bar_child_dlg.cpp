/*
 * Runs the hint line with its tool tip, its link and its disclaimer button. ShowHint stamps a hint
 * with the local time and keeps two forms of it: m_wholeHint with its line breaks, and a one-line
 * form in the control. Each mouse move over the pane passes through PreTranslateMessage, which
 * measures the line and renews the tip before the tip control sees the move. The tool must
 * therefore have been added by CreateToolTip first.
 */
#include "frame/panes/hint_bar_child_dlg.h"

#include <algorithm>

#include "bus/calls/global_data_calls.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_settings.h"
#include "frame/hints/duty_explain_dlg.h"
#include "frame/hints/hint_history_dlg.h"
#include "frame/shell/shell_open.h"
#include "resources/frame_ids.h"
#include "winkit/dc.h"

namespace {

constexpr char kHistoryTip[] = "双击鼠标左键显示全部信息";

}  // namespace

bool CHintBarChildDlg::OnInitDialog() {
    constexpr int kCharacterHeight = 12;
    CFramePane::OnInitDialog();
    BindControl(IDC_HINT_LINK, m_link);
    BindControl(IDC_HINT_LINE, m_line);
    BindControl(IDC_HINT_DISCLAIMER, m_disclaimer);
    SetPaneColors({theWindowColors.hintBarText, theWindowColors.hintBarBack});
    CreateToolTip();

    // Starts from the dialog's own font, so only the height differs; a negative lfHeight gives the
    // character height without the internal leading.
    LOGFONTA font = DescribeFont(GetFont());
    font.lfHeight = -kCharacterHeight;
    m_font = CFont(font);
    m_line.SetFont(m_font.Handle());
    ShowHint("提示信息");

    // One disclaimer serves both kinds of order, so either grant is enough to show the button.
    m_disclaimer.SetVisible(QueryAvailableMenuItem(MenuItem::ProfitLossOrders) ||
                            QueryAvailableMenuItem(MenuItem::ConditionOrders));
    RecalcLayout();
    return false;
}

void CHintBarChildDlg::CreateToolTip() {
    constexpr LPARAM kDelayMs = 150;
    m_toolTip.CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_ALWAYSTIP, {}, &m_line);
    // The tool structure takes a writable pointer, hence the copy of the constant.
    std::string text = kHistoryTip;
    TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE,
                     .uFlags = TTF_IDISHWND,
                     .hwnd = m_hWnd,
                     .uId = reinterpret_cast<UINT_PTR>(m_line.Handle()),
                     .lpszText = text.data()};
    m_toolTip.SendMessage(TTM_ADDTOOLA, 0, &tool);
    m_toolTip.SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, kDelayMs);
    // Lines break where the hint breaks them, and a long one wraps within the screen.
    m_toolTip.SendMessage(TTM_SETMAXTIPWIDTH, 0, GetWorkArea(GetWindowRect().CenterPoint()).Width() * 2 / 3);
}

bool CHintBarChildDlg::IsCut() const {
    const CClientDC dc(m_line);
    // A fresh device context holds the system font; without this selection the width would be
    // measured in the wrong letters.
    const SelectedObject font(dc, m_font);
    return dc.GetTextExtent(m_line.GetWindowText()).cx > m_line.GetClientRect().Width();
}

void CHintBarChildDlg::UpdateToolTip() {
    std::string text = IsCut() ? m_wholeHint + "\n" + kHistoryTip : std::string(kHistoryTip);
    // The same window and id as in CreateToolTip: this pair is how the tip control finds the tool.
    TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE,
                     .hwnd = m_hWnd,
                     .uId = reinterpret_cast<UINT_PTR>(m_line.Handle()),
                     .lpszText = text.data()};
    m_toolTip.SendMessage(TTM_UPDATETIPTEXTA, 0, &tool);
}

void CHintBarChildDlg::ShowHint(std::string_view text) {
    m_wholeHint.clear();
    if (text.empty()) return m_line.SetWindowText("");
    SYSTEMTIME now;
    GetLocalTime(&now);
    m_wholeHint = Format("%02d:%02d:%02d - %s", now.wHour, now.wMinute, now.wSecond, text);
    std::erase(m_wholeHint, '\r');
    // At 9:05:07 the text "a\r\nb" gives "09:05:07 - a\nb" for the tip and "09:05:07 - a b" for
    // the line.
    std::string line = m_wholeHint;
    std::ranges::replace(line, '\n', ' ');
    m_line.SetWindowText(line);
}

void CHintBarChildDlg::RecalcLayout() {
    constexpr int kMargin = 8;
    constexpr int kButtonWidth = 50;
    const CRect bar = GetClientRect().Deflated(kMargin, 0);
    m_line.MoveWindow(bar.Deflated(0, 0, kButtonWidth, 0));
    m_disclaimer.MoveWindow({bar.right - kButtonWidth, bar.top, bar.right, bar.bottom});
}

bool CHintBarChildDlg::PreTranslateMessage(MSG& message) {
    // Must come before the relay, so that a tip brought up by this move already has the right
    // text.
    if (message.message == WM_MOUSEMOVE) UpdateToolTip();
    m_toolTip.SendMessage(TTM_RELAYEVENT, 0, &message);
    if (message.message != WM_LBUTTONDBLCLK) return CFramePane::PreTranslateMessage(message);
    CHintHistoryDlg(this).DoModal();
    return true;
}

bool CHintBarChildDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_HINT_DISCLAIMER && code == BN_CLICKED) {
        CDutyExplainDlg(this).DoModal();
    } else if (id == IDC_HINT_LINK && code == BN_CLICKED) {
        const INT_PTR result = OpenLink(theSettings.linkAddress, SW_SHOW);
        if (!IsShellSuccess(result)) ReportLinkError(result);
    } else {
        return CFramePane::OnCommand(id, code, control);
    }
    return true;
}
