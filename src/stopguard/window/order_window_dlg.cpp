/*
 * The frame around a special-order panel, with a strip of window options below it. LoadAndShow
 * reads the saved options when the window opens, and SaveAndHide writes them when it closes;
 * m_shown tells these states apart. The window's size follows from the panel's, less the quotation
 * strip when that is hidden.
 */
#include "stopguard/window/order_window_dlg.h"

#include "bus/calls/frame_calls.h"
#include "controls/window_tools.h"
#include "resources/frame_ids.h"
#include "resources/stopguard_ids.h"
#include "stopguard/common/special_order_panel.h"
#include "stopguard/window/window_options.h"
#include "winkit/resources.h"

namespace {

constexpr int kOptionStripHeight = 30;
constexpr int kFaintestAlpha = 50;

}  // namespace

bool COrderWindowDlg::Create(SpecialOrderType type, SpecialOrderPanel& panel, CWnd& mainWindow,
                             std::string_view title) {
    m_type = type;
    m_panel = &panel;
    if (!CDialog::Create(IDD_ORDER_WINDOW, &mainWindow) || !panel.CreateInWindow()) {
        // Leaves no half-made window behind: LoadAndShow and the callers that test IsWindow then
        // do nothing.
        DestroyWindow();
        return false;
    }
    SetWindowText(title);
    m_depthQuotation.SetVisible(type == SpecialOrderType::ProfitLoss);
    // GetFullSize measures the panel, so the panel has to exist by now.
    MoveWindow({WindowOptions().position, GetFullSize()});
    panel.SetWindowPos(HWND_TOP, {}, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

bool COrderWindowDlg::OnInitDialog() {
    BindControl(IDC_WINDOW_KEEP, m_keepWindow);
    BindControl(IDC_WINDOW_TRANSPARENT, m_transparent);
    BindControl(IDC_WINDOW_GRADE, m_grade);
    BindControl(IDC_WINDOW_DEPTH, m_depthQuotation);
    m_grade.SetRange(0, kMostTransparent);
    m_icon = LoadIconResource(IDI_TERMINAL, ::GetSystemMetrics(SM_CXSMICON));
    SendMessage(WM_SETICON, ICON_SMALL, m_icon.Handle());
    return false;
}

// Frame borders plus panel plus option strip. With a window of 406 by 330, a client area of 400 by
// 300 and a panel of 500 by 200, it gives 506 by 260.
CSize COrderWindowDlg::GetFullSize() const {
    const CRect outer = GetWindowRect(), client = GetClientRect(), panel = m_panel->GetWindowRect();
    return {outer.Width() - client.Width() + panel.Width(),
            outer.Height() - client.Height() + panel.Height() + kOptionStripHeight};
}

void COrderWindowDlg::OnSize(UINT type, int width, int height) {
    CDialog::OnSize(type, width, height);
    // Measured from the bottom edge, so the options stay in the strip below the panel at any
    // height.
    m_keepWindow.MoveTo({10, height - 23});
    m_transparent.MoveTo({60, height - 23});
    m_grade.MoveTo({108, height - 25});
    m_depthQuotation.MoveTo({238, height - 23});
}

void COrderWindowDlg::LoadAndShow() {
    if (!IsWindow()) return;
    // A window that is already open keeps its position and its current options; only the panel is
    // reset again.
    if (!m_shown) {
        const WindowOptions options = ReadWindowOptions(WindowSection(m_type));
        m_keepWindow.SetCheck(options.keepWindow);
        m_transparent.SetCheck(options.transparent);
        m_grade.SetPos(options.transparencyGrade);
        m_depthQuotation.SetCheck(options.depthQuotation);
        SetTransparency();
        ApplyDepthQuotation();  // before the move, because it shifts the left edge
        // The size is read after the strip was applied, so the narrower window is what gets fitted
        // to the screen.
        MoveTo(KeepOnScreen({options.position, GetWindowRect().Size()}).TopLeft());
    }
    m_shown = true;
    ShowWindow(SW_SHOWNORMAL);
    SetFocus();
    m_panel->ResetPanel();
    m_panel->Input().SetFocusFirst();
}

void COrderWindowDlg::SaveAndHide() {
    // A window that is not open must not enable the normal order area or overwrite the saved
    // options.
    if (!IsShown()) return;
    m_panel->OnWindowHide();
    EnablePlainticketArea(true);
    WriteWindowOptions(WindowSection(m_type), {.keepWindow = m_keepWindow.IsChecked(),
                                               .transparent = m_transparent.IsChecked(),
                                               .transparencyGrade = m_grade.GetPos(),
                                               .depthQuotation = m_depthQuotation.IsChecked(),
                                               .position = GetWindowRect().TopLeft()});
    HideWindow();
}

// Neither saves the options nor enables the normal order area; SaveAndHide does both before it
// comes here.
void COrderWindowDlg::HideWindow() {
    m_shown = false;
    ShowWindow(SW_HIDE);
}

// True when the window was closed; a ticked keep box leaves it open.
bool COrderWindowDlg::CloseUnlessKept() {
    if (m_keepWindow.IsChecked()) return false;
    SaveAndHide();
    return true;
}

bool COrderWindowDlg::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return CDialog::PreTranslateMessage(message);
    // With a list open, Esc closes only the list, as in any dialog; the order that is typed stays.
    if (const WindowRef list = DroppedComboBox(message.hwnd); list.Handle()) {
        list.SendMessage(WM_KEYDOWN, VK_ESCAPE, message.lParam);
    } else {
        SaveAndHide();
    }
    // Esc counts as handled in both cases, so it does not go on to the dialog's own processing.
    return true;
}

bool COrderWindowDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && id == IDC_WINDOW_TRANSPARENT) SetTransparency();
    if (code == BN_CLICKED && id == IDC_WINDOW_DEPTH) ApplyDepthQuotation();
    return CDialog::OnCommand(id, code, control);
}

bool COrderWindowDlg::OnNotify(NMHDR& header, LRESULT& result) {
    // The slider takes effect when the mouse lets go of it, not at each step of the drag.
    if (header.hwndFrom == m_grade.Handle() && header.code == NM_RELEASEDCAPTURE) SetTransparency();
    return CDialog::OnNotify(header, result);
}

void COrderWindowDlg::SetTransparency() {
    m_grade.EnableWindow(m_transparent.IsChecked());
    // A window that has never been translucent need not be layered, and keeps the frame of every other window.
    if (m_transparent.IsChecked() || (GetExStyle() & WS_EX_LAYERED)) {
        // Once layered, the window keeps that style, so switching translucency off has to set a
        // grade of 0 here.
        SetWindowAlpha(*this, m_transparent.IsChecked() ? m_grade.GetPos() : 0, kFaintestAlpha);
    }
}

// Without the strip the panel is pushed out at the left. The right edge, and the order's fields, stay where they are.
void COrderWindowDlg::ApplyDepthQuotation() {
    if (m_type != SpecialOrderType::ProfitLoss) return;
    WindowRef strip = m_panel->DepthQuotation();
    const int hidden = m_depthQuotation.IsChecked() ? 0 : strip.GetWindowRect().Width();
    strip.SetVisible(hidden == 0);
    m_panel->MoveTo({-hidden, 0});
    CRect frame = GetWindowRect();
    // GetFullSize counts the whole panel, even the part moved out of view. With a full width of
    // 506 and a strip of 150, the hidden strip gives a frame of 356; shown, it is 506 again, and
    // both end at the same right edge.
    frame.left = frame.right - (GetFullSize().cx - hidden);
    MoveWindow(frame);
    InvalidateWithChildren();
}
