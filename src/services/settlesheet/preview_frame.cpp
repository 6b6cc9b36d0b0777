/*
 * Runs the print preview in place of the main window. Open hides the main window once the preview
 * has been created, and OnCancel brings it back. Buttons and keys meet in TurnPage, which moves
 * the view and then sets page number and buttons by the page the view reports.
 */
#include "services/settlesheet/preview_frame.h"

#include "bus/calls/frame_calls.h"
#include "bus/text.h"
#include "resources/settlesheet_ids.h"
#include "winkit/resources.h"

namespace {

// In the order of m_buttons, to which OnInitDialog binds them by index.
constexpr int kButtonIds[] = {IDC_PREVIEW_PRINT, IDC_PREVIEW_PREVIOUS, IDC_PREVIEW_NEXT, IDC_PREVIEW_ZOOM, IDCANCEL};

}  // namespace

void HideMainWindow() {
    SendEnableHotKey(false);
    WindowRef(GetMainWndHandle()).ShowWindow(SW_HIDE);
}

void RestoreMainWindow() {
    WindowRef(GetMainWndHandle()).ShowWindow(SW_SHOW);
    SendEnableHotKey(true);
}

// m_statement must be declared before m_pages, which is laid out from it once the argument has
// been moved away. The default printer serves only the layout; without one the paper is A4.
CPreviewFrame::CPreviewFrame(Statement statement)
    : CxDialog(IDD_PRINT_PREVIEW),
      m_statement(std::move(statement)),
      m_pages(m_statement, CPrinterDC::Default().get()) {}

void CPreviewFrame::Open() {
    if (!Create()) return;
    HideMainWindow();
    ShowWindow(SW_SHOWMAXIMIZED);
    m_view.SetFocus();
    // HideMainWindow has switched the hot key off, so it has to be switched on again for the time
    // of the preview.
    SendEnableHotKey(true);
}

bool CPreviewFrame::OnInitDialog() {
    CxDialog::OnInitDialog();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) BindControl(kButtonIds[i], m_buttons[i]);
    BindControl(IDC_PREVIEW_PAGE_NUMBER, m_pageNumber);
    m_icon = LoadIconResource(IDI_PRINT_PREVIEW, GetSystemMetrics(SM_CXSMICON));
    SendMessage(WM_SETICON, ICON_SMALL, m_icon.Handle());
    m_view.Create(*this, IDC_PREVIEW_VIEW);
    // A step of 0 sets the page number and buttons for the first time, which needs the view and
    // the controls bound above.
    TurnPage(0);
    return true;
}

void CPreviewFrame::OnCancel() {
    // Shown before this window goes, or Windows might activate another program in between.
    RestoreMainWindow();
    DestroyWindow();
}

void CPreviewFrame::OnSize(UINT type, int width, int height) {
    CxDialog::OnSize(type, width, height);
    const CRect button = GetDlgItem(IDCANCEL).GetRectInParent();
    // The gap above the button is repeated below it: a button from 8 to 32 puts the view at 40.
    m_view.MoveWindow(CRect(0, button.bottom + button.top, width, height));
}

bool CPreviewFrame::PreTranslateMessage(MSG& message) {
    // Keys are taken here, before the control with the focus sees them. Any message but a key
    // press becomes 0 and goes to the base.
    switch (message.message == WM_KEYDOWN ? message.wParam : 0) {
        case VK_PRIOR: TurnPage(-1); break;
        case VK_NEXT: TurnPage(1); break;
        case VK_ESCAPE: PostMessage(WM_CLOSE); break;
        default: return CxDialog::PreTranslateMessage(message);
    }
    return true;
}

bool CPreviewFrame::OnCommand(UINT id, UINT code, HWND control) {
    // The second of two quick clicks on an owner-drawn button comes as a double click; it turns a page too.
    if ((id == IDC_PREVIEW_PREVIOUS || id == IDC_PREVIEW_NEXT) && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
        TurnPage(id == IDC_PREVIEW_NEXT ? 1 : -1);
    } else if (id == IDC_PREVIEW_ZOOM && code == BN_CLICKED) {
        m_view.SetEnlarged(!m_view.IsEnlarged());
        SetDlgItemText(id, m_view.IsEnlarged() ? "缩小" : "放大");
        m_view.SetFocus();
    } else if (id == IDC_PREVIEW_PRINT && code == BN_CLICKED) {
        // Prints from the text and not from the pages shown, since the trader may choose another
        // printer.
        PrintDirect(m_statement, *this);
    } else {
        return CxDialog::OnCommand(id, code, control);
    }
    return true;
}

void CPreviewFrame::TurnPage(int step) {
    m_view.ShowPage(m_view.GetPage() + step);
    const int number = m_view.GetPage() + 1;
    m_pageNumber.SetWindowText(Format("第%d页，共%d页", number, m_pages.CountPages()));
    if (step != 0) m_view.SetFocus();  // a button that is disabled would take the keyboard with it
    // Page 1 of 3 leaves only the next button enabled; a single page disables both.
    GetDlgItem(IDC_PREVIEW_PREVIOUS).EnableWindow(number > 1);
    GetDlgItem(IDC_PREVIEW_NEXT).EnableWindow(number < m_pages.CountPages());
}
