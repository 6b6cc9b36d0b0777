/*
 * Shows one exchange's time in the pane and all of them in a pop-up list. The display timer
 * redraws each second, and the rotation timer moves m_shown on every two seconds unless the clock
 * is pinned. Timers, status changes and the opening list all end in ShowTimes, which writes the
 * pane's text and, while m_openList holds a menu, the menu's texts too.
 */
#include "frame/quotation/exchange_clock_dlg.h"

#include "resources/quotation_ids.h"

namespace {

enum Timer : UINT_PTR { DisplayTimer = 1, RotationTimer };
constexpr UINT kDisplayMs = 1000;
constexpr UINT kRotationMs = 2000;
constexpr UINT kTipDelayMs = 1000;

constexpr char kPinTip[] = "点击左键一直显示该交易所时间";
constexpr char kUnpinTip[] = "点击左键滚动显示四个交易所时间";
constexpr COLORREF kClockColor = RGB(0, 0, 255);

constexpr int kArrowSide = 8;
constexpr int kHiddenBottom = 4;  // the pane reaches under the window's border

}  // namespace

bool CExchangeClockDlg::OnInitDialog() {
    CFramePane::OnInitDialog();
    SetPaneColors({kClockColor, kDialogBackColor});
    BindControl(IDC_CLOCK_TEXT, m_clockText);
    BindControl(IDC_CLOCK_LIST, m_listButton);
    RecalcLayout();

    // With no clocks the timers are never started, which also keeps OnTimer from dividing by a
    // count of zero.
    const bool hasClocks = m_clocks.LoadExchangeTimes() && m_clocks.Count() > 0;
    m_clockText.SetVisible(hasClocks);
    m_listButton.SetVisible(hasClocks);
    if (!hasClocks) return false;
    m_tip.CreateTip(&m_clockText, kPinTip, kTipDelayMs);
    SetTimer(DisplayTimer, kDisplayMs);
    SetTimer(RotationTimer, kRotationMs);
    ShowTimes();
    return false;
}

void CExchangeClockDlg::RecalcLayout() {
    const CRect row = GetClientRect().Deflated(1, 0, kArrowSide / 2, kHiddenBottom);
    const int arrowLeft = row.right - kArrowSide;
    m_clockText.MoveWindow({row.left, row.top, arrowLeft, row.bottom});
    m_listButton.MoveWindow(arrowLeft, row.CenterPoint().y - kArrowSide / 2, kArrowSide, kArrowSide);
}

void CExchangeClockDlg::OnTimer(UINT_PTR id) {
    // With four clocks the index runs 0, 1, 2, 3 and back to 0. Pinning only stops this step, so
    // the clock on view at the click is the one that stays.
    if (id == RotationTimer && !m_pinned) m_shown = (m_shown + 1) % m_clocks.Count();
    ShowTimes();
}

void CExchangeClockDlg::OnTradeStatusChanged(std::string_view seat, std::string_view state) {
    m_clocks.SetState(seat, state);
    ShowTimes();
}

void CExchangeClockDlg::ShowTimes() {
    const std::time_t now = std::time(nullptr);
    const std::string shown = m_clocks.FormatExchangeTime(m_shown, now);
    // The text is set only when it differs, which spares the control needless repainting.
    if (shown != m_clockText.GetWindowText()) m_clockText.SetWindowText(shown);
    if (!m_openList) return;

    for (int position = 0; position < m_clocks.Count(); ++position) {
        // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen. OpenList numbers
        // its items the same way.
        ModifyMenuA(m_openList.Handle(), position, MF_BYPOSITION | MF_STRING, position + 1,
                    m_clocks.FormatExchangeTime(position, now).c_str());
    }
    // An open menu does not notice that its texts have changed.
    constexpr char kMenuWindowClass[] = "#32768";
    WindowRef(FindWindowA(kMenuWindowClass, nullptr)).Invalidate();
}

void CExchangeClockDlg::SetPinned(bool pinned) {
    m_pinned = pinned;
    CheckDlgButton(IDC_CLOCK_TEXT, pinned);
    // The tip tells what the next click will do, not the present state.
    m_tip.SetText(pinned ? kUnpinTip : kPinTip);
}

// The list only informs: a choice means nothing.
void CExchangeClockDlg::OpenList() {
    m_openList.Reset(CreatePopupMenu());
    // Adds empty items only to have one for each clock; ShowTimes then fills them in by position,
    // as it does on every later tick.
    for (int position = 0; position < m_clocks.Count(); ++position) {
        AppendMenuA(m_openList.Handle(), MF_STRING, position + 1, "");
    }
    ShowTimes();
    // Without a foreground owner the menu would not close on a click outside it.
    SetForegroundWindow(TopLevelWindow().Handle());
    const CPoint at = GetCursorPosition();
    // Returns only when the menu closes, but its own message loop still delivers the timer
    // messages, so the listed times keep running.
    TrackPopupMenu(m_openList.Handle(), TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, m_hWnd, nullptr);
    // An empty handle tells ShowTimes that there is no list left to update.
    m_openList.Reset();
}

bool CExchangeClockDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && id == IDC_CLOCK_TEXT) {
        SetPinned(!m_pinned);
    } else if (code == BN_CLICKED && id == IDC_CLOCK_LIST) {
        OpenList();
    } else {
        return CFramePane::OnCommand(id, code, control);
    }
    return true;
}

bool CExchangeClockDlg::PreTranslateMessage(MSG& message) {
    m_tip.RelayEvent(message);
    return CFramePane::PreTranslateMessage(message);
}
