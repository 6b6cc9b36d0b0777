/*
 * Gives the text dialogs their common list: one column, tabs replaced by blanks, and Esc to close.
 */
#include "frame/hints/text_list_dlg.h"

#include <algorithm>

// Esc is caught before the message reaches the control with the focus, so it closes the window
// wherever the focus is.
bool CTextListDlg::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return CxDialog::PreTranslateMessage(message);
    EndDialog(IDCANCEL);
    return true;
}

void CTextListDlg::BindList(int id, std::string_view heading, int width) {
    BindControl(id, m_list);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    m_list.InsertColumn(0, heading, width);
}

// A GBK character never holds a tab's byte.
std::string CTextListDlg::CellText(std::string line) {
    std::ranges::replace(line, '\t', ' ');
    return line;
}

void CTextListDlg::ShowLines(std::span<const std::string> lines) {
    // Without this the list could repaint for each row added.
    m_list.SetRedraw(false);
    m_list.DeleteAllItems();
    for (const std::string& line : lines) m_list.AppendItem(CellText(line));
    m_list.SetRedraw(true);
    m_list.Invalidate();
}
