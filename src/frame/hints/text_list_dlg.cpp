#include "frame/hints/text_list_dlg.h"

#include <algorithm>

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

void CTextListDlg::ShowLines(std::span<const std::string> lines) {
    m_list.SetRedraw(false);
    m_list.DeleteAllItems();
    // A cell shows a tab as a box. Lines keep theirs in the files; a GBK character never holds a tab's byte.
    for (std::string line : lines) {
        std::ranges::replace(line, '\t', ' ');
        m_list.AppendItem(line);
    }
    m_list.SetRedraw(true);
    m_list.Invalidate();
}
