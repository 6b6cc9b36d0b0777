#include "winkit/common_controls.h"

namespace {

// Tabs, list cells and tree items cannot be asked for the length of their text.
constexpr int kItemTextSize = 4096;

}  // namespace

void EnsureCommonControls() {
    [[maybe_unused]] static const bool registered = [] {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
        return ::InitCommonControlsEx(&classes);
    }();
}

CImageList::~CImageList() {
    if (m_list) ::ImageList_Destroy(m_list);
}

bool CImageList::Create(CSize imageSize, UINT flags) {
    if (m_list) ::ImageList_Destroy(m_list);
    m_list = ::ImageList_Create(imageSize.cx, imageSize.cy, flags, 0, 1);
    return m_list != nullptr;
}

int CImageList::Add(HICON icon) {
    return ::ImageList_ReplaceIcon(m_list, -1, icon);
}

int CTabCtrl::InsertItem(int index, const TCITEMA& item) {
    return m_hWnd ? static_cast<int>(SendMessage(TCM_INSERTITEMA, index, &item)) : -1;
}

int CTabCtrl::InsertItem(int index, std::string_view text) {
    std::string terminated(text);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = terminated.data();
    return InsertItem(index, item);
}

CTabCtrl::Tab CTabCtrl::GetItem(int index) const {
    char text[kItemTextSize] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = kItemTextSize;
    if (!SendMessage(TCM_GETITEMA, index, &item)) return {};
    return {text, item.iImage};
}

CRect CTabCtrl::GetItemRect(int index) const {
    CRect rect;
    SendMessage(TCM_GETITEMRECT, index, &rect);
    return rect;
}

CSize CTabCtrl::SetItemSize(CSize size) {
    const LRESULT previous = SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return {LOWORD(previous), HIWORD(previous)};
}

SYSTEMTIME CDateTimeCtrl::GetTime() const {
    SYSTEMTIME time{};
    SendMessage(DTM_GETSYSTEMTIME, 0, &time);
    return time;
}

int CListCtrl::InsertColumn(int index, std::string_view title, int width, int format) {
    std::string terminated(title);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = format;
    column.cx = width;
    column.pszText = terminated.data();
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, index, &column));
}

int CListCtrl::InsertItem(int index, std::string_view text) {
    std::string terminated(text);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = terminated.data();
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, &item));
}

std::string CListCtrl::GetItemText(int index, int column) const {
    char text[kItemTextSize] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kItemTextSize;
    SendMessage(LVM_GETITEMTEXTA, index, &item);
    return text;
}

HTREEITEM CTreeCtrl::InsertItem(std::string_view text, HTREEITEM parent, int image, int selectedImage, LPARAM data) {
    std::string terminated(text);
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = terminated.data();
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.lParam = data;
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMA, 0, &insert));
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    char text[kItemTextSize] = "";
    TVITEMA query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = kItemTextSize;
    SendMessage(TVM_GETITEMA, 0, &query);
    return text;
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMA query{};
    query.mask = TVIF_PARAM;
    query.hItem = item;
    SendMessage(TVM_GETITEMA, 0, &query);
    return query.lParam;
}
