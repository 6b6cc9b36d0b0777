#include "controls/tab_ctrl.h"

#include "winkit/dc.h"

namespace {

constexpr int kFontHeight = -12;
constexpr int kTabHeight = 20;
constexpr int kBorder = 2;

}  // namespace

void CxTabCtrl::SetColors(COLORREF text, COLORREF selectedText, COLORREF back, bool redraw) {
    m_textColor = text;
    m_selectedTextColor = selectedText;
    m_backColor = back;
    if (redraw) Invalidate();
}

void CxTabCtrl::TakeColors(const ControlColorScheme& scheme) {
    SetColors(scheme.tabText, scheme.tabSelectedText, scheme.tabBack);
}

void CxTabCtrl::SetFont(const LOGFONTA& font, bool redraw) {
    CFont replacement(font);
    CTabCtrl::SetFont(replacement.Handle(), redraw);  // the control measures the tabs with it
    m_font = std::move(replacement);
}

void CxTabCtrl::PreSubclassWindow() {
    CTabCtrl::PreSubclassWindow();
    // The object may outlive a window, as over a new login; that window's pages went with it.
    m_pages.fill(nullptr);
    m_current = -1;
    ModifyStyle(0, TCS_OWNERDRAWFIXED | WS_CLIPCHILDREN);
    LOGFONTA font = DescribeFont(GetFont() ? GetFont() : ParentWindow().GetFont());
    font.lfHeight = kFontHeight;
    SetFont(font, false);
    const CSize previous = SetItemSize({kTabHeight, kTabHeight});
    SetItemSize({previous.cx, kTabHeight});
}

int CxTabCtrl::InsertPage(int index, const TCITEMA& tab, CDialog* page) {
    if (!IsSlot(index) || m_pages[index]) return 0;
    m_pages[index] = page;
    const int inserted = InsertItem(index, tab);
    LayOutPages();
    return inserted;
}

int CxTabCtrl::InsertPage(int index, std::string_view text, CDialog* page) {
    std::string terminated(text);
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = terminated.data();
    return InsertPage(index, tab, page);
}

void CxTabCtrl::DeleteAllPages() {
    m_pages.fill(nullptr);
    DeleteAllItems();
}

bool CxTabCtrl::SelectPage(int index) {
    if (!IsSlot(index) || index >= GetItemCount()) return false;
    if (index == m_current && index == GetCurSel()) return true;

    if (CDialog* const previous = GetPage(m_current)) {
        previous->ShowWindow(SW_HIDE);
        previous->OnWindowHide();
    }
    m_current = index;
    SetCurSel(index);
    if (CDialog* const page = GetPage(index)) {
        LayOutPages();  // a page may have been made since its tab was added
        page->ShowWindow(SW_SHOW);
        page->OnWindowShow();
    }
    return true;
}

void CxTabCtrl::ShowCurrentPage() {
    if (CDialog* const page = GetPage(m_current)) page->OnWindowShow();
}

void CxTabCtrl::HideCurrentPage() {
    if (CDialog* const page = GetPage(m_current)) page->OnWindowHide();
}

void CxTabCtrl::OnSize(UINT type, int width, int height) {
    CTabCtrl::OnSize(type, width, height);
    LayOutPages();
}

void CxTabCtrl::LayOutPages() {
    const int tabsHeight = kTabHeight * GetRowCount() + kBorder;
    const CRect area = ScreenToClient(GetWindowRect()).Deflated(kBorder, tabsHeight, kBorder, kBorder);
    // Each new tab comes here; a page already in place is not moved again, which would cost it a round of messages.
    for (CDialog* const page : m_pages) {
        if (page && page->GetRectInParent() != area) page->MoveWindow(area);
    }
}

bool CxTabCtrl::OnEraseBkgnd(CDC& dc) {
    dc.FillSolidRect(GetClientRect(), m_backColor);
    return true;
}

void CxTabCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.itemID);
    if (index < 0) return;
    const Tab tab = GetItem(index);
    CDC dc(item.hDC);
    const SavedDCState state(dc);
    const SelectedObject font(dc, m_font);

    CRect rect = item.rcItem;
    const int faceTop = rect.top + ::GetSystemMetrics(SM_CYEDGE);
    dc.FillSolidRect({rect.left, faceTop, rect.right, rect.bottom}, m_backColor);
    int imageWidth = 0;
    int imageHeight = 0;
    if (tab.image >= 0 && GetImageList() && ::ImageList_GetIconSize(GetImageList(), &imageWidth, &imageHeight)) {
        rect.left += dc.GetTextExtent(" ").cx;
        ::ImageList_Draw(GetImageList(), tab.image, dc.Handle(), rect.left, faceTop, ILD_TRANSPARENT);
        rect.left += imageWidth;
    }
    dc.DrawText(tab.text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP,
                index == GetCurSel() ? m_selectedTextColor : m_textColor);
}
