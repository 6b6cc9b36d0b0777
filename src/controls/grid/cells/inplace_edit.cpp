#include "controls/grid/cells/inplace_edit.h"

#include "controls/grid/grid_events.h"

namespace {

// What the owner is told of a key that ends the edit; 0 for the others.
int EndKeyOf(WPARAM key) {
    switch (key) {
        case VK_TAB: return IsKeyDown(VK_SHIFT) ? VK_LEFT : VK_RIGHT;
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: return static_cast<int>(key);
        default: return 0;
    }
}

}  // namespace

CxGridInplaceEdit* CxGridInplaceEdit::Open(CWnd& grid, const CRect& cell, DWORD styles, const LOGFONTA& font, int row,
                                           GridKey key, std::string_view text) {
    auto* editor = new CxGridInplaceEdit(font, row, key);
    if (!editor->Create(styles | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell, &grid, kControlId)) {
        delete editor;
        return nullptr;
    }
    editor->m_ownsItself = true;
    editor->SetFont(editor->m_font.Handle());
    editor->SetWindowText(text);
    editor->SetFocus();
    editor->SelectAll();
    editor->ScrollCaret();
    return editor;
}

void CxGridInplaceEdit::SetLimit(int limit) {
    m_limit = limit;
    LimitText(limit);  // for pasted text
}

void CxGridInplaceEdit::EndEdit() {
    if (std::exchange(m_ended, true)) return;
    // Whoever hears of the end may destroy the grid, and this object with it.
    const WindowRef window(m_hWnd);
    const NMHDR header{m_hWnd, kControlId, static_cast<UINT>(GridEvent::EditEnded)};
    GridNotifyInfo info{header, GridCellType::Edit, m_row, m_key, m_endKey, GetWindowText()};
    OwnerWindow().SendMessage(WM_NOTIFY, kControlId, static_cast<NMHDR*>(&info));
    window.SendMessage(WM_CLOSE);
}

void CxGridInplaceEdit::Discard() {
    m_ended = true;
    DestroyWindow();
}

bool CxGridInplaceEdit::PreTranslateMessage(MSG& message) {
    if (message.message == WM_SYSCHAR) return true;
    const int endKey = message.message == WM_KEYDOWN ? EndKeyOf(message.wParam) : 0;
    if (!endKey) return false;
    m_endKey = endKey;
    // Closing hands the focus to the grid.
    EndEdit();
    return true;
}

void CxGridInplaceEdit::OnChar(UINT character) {
    if (character == VK_BACK || m_limit == 0 || std::ssize(GetWindowText()) < m_limit) Default();
}

void CxGridInplaceEdit::OnKillFocus(HWND) {
    Default();
    EndEdit();
}
