#include "controls/menu.h"

#include <algorithm>

#include "bus/text.h"
#include "winkit/dc.h"

namespace {

constexpr int kFontHeight = -13;
constexpr int kSeparatorHeight = 10;
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;

}  // namespace

CxMenu::CxMenu() : m_font(MakeLogFont(kFontFace, kFontHeight)) {}

CxMenu::~CxMenu() = default;

bool CxMenu::Create(int ownerId, int capacity, CWnd* owner, DWORD style) {
    if (m_hWnd || m_windowToMake) return false;
    m_windowToMake = WindowToMake{owner, style};
    if (!(style & WS_POPUP) && !MakeWindow()) return false;
    ClearItems();
    m_ownerId = ownerId;
    m_capacity = capacity;
    return true;
}

bool CxMenu::MakeWindow() {
    if (m_hWnd) return true;
    if (!m_windowToMake) return false;
    const char* const windowClass = RegisterWindowClass("xMenu", CS_SAVEBITS, SystemBackground(COLOR_INFOBK));
    const auto [owner, style] = *std::exchange(m_windowToMake, std::nullopt);
    if (!CreateEx(0, windowClass, "", style, {}, owner)) return false;
    SetOwner(owner);
    return true;
}

bool CxMenu::DestroyWindow() {
    m_windowToMake.reset();
    return CWnd::DestroyWindow();
}

bool CxMenu::InsertItem(int position, std::string_view text, UINT id, MenuItemKind kind,
                        std::unique_ptr<CxPopupMenu> submenu) {
    if (GetItemCount() >= m_capacity.value_or(0)) return false;
    if (submenu) kind = MenuItemKind::Text;
    if (position < 0 || position > GetItemCount()) position = GetItemCount();
    const std::string label(CutText(text, kMaxTextLength));
    m_items.insert(m_items.begin() + position,
                   Item{id, kind, false, MeasureMenuItem(label, kind), label, std::move(submenu)});
    if (position <= m_hot) ++m_hot;
    Invalidate();
    return true;
}

bool CxMenu::AppendItem(std::string_view text, UINT id, MenuItemKind kind, std::unique_ptr<CxPopupMenu> submenu) {
    return InsertItem(GetItemCount(), text, id, kind, std::move(submenu));
}

CSize CxMenu::MeasureMenuItem(std::string_view text, MenuItemKind kind) const {
    if (kind == MenuItemKind::Separator) return {0, kSeparatorHeight};
    const CClientDC dc(*this);
    const SelectedObject font(dc, m_font);
    const CSize extent = dc.GetTextExtent(text.empty() ? " " : text);
    const int height = extent.cy + 2 * m_textInset.cy;
    return {extent.cx + 2 * m_textInset.cx + (kind == MenuItemKind::Check ? height : 0), height};
}

bool CxMenu::RemoveItem(UINT id) {
    if (const int index = FindItem(id); index >= 0) {
        if (index <= m_hot) m_hot = index == m_hot ? -1 : m_hot - 1;
        m_items.erase(m_items.begin() + index);
        Invalidate();
    }
    return m_capacity.has_value();
}

void CxMenu::ClearItems() {
    m_hot = -1;
    m_items.clear();
    Invalidate();
}

void CxMenu::DestroyItems() {
    ClearItems();
    m_capacity.reset();
}

int CxMenu::FindItem(UINT id) const {
    const auto found = std::ranges::find_if(m_items, [&](const Item& item) { return LOWORD(item.id) == LOWORD(id); });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

std::optional<MenuItemKind> CxMenu::GetItemKind(UINT id) const {
    const int index = FindItem(id);
    return index < 0 ? std::nullopt : std::optional(m_items[index].kind);
}

std::string CxMenu::GetItemText(UINT id) const {
    const int index = FindItem(id);
    return index < 0 ? std::string() : m_items[index].text;
}

bool CxMenu::IsItemChecked(UINT id) const {
    const int index = FindItem(id);
    return index >= 0 && m_items[index].checked;
}

void CxMenu::SetItemCheck(UINT id, bool checked) {
    const int index = FindItem(id);
    if (index < 0) return;
    m_items[index].checked = checked;
    InvalidateRect(GetItemRect(index));
}

CxMenu* CxMenu::FindMenu(int ownerId) {
    if (LOWORD(m_ownerId) == LOWORD(ownerId)) return this;
    for (const Item& item : m_items) {
        if (CxMenu* const found = item.submenu ? item.submenu->FindMenu(ownerId) : nullptr) return found;
    }
    return nullptr;
}

CSize CxMenu::GetMenuSize() const {
    CSize size;
    for (const Item& item : m_items) size = {std::max(size.cx, item.size.cx), size.cy + item.size.cy};
    return {size.cx + 2 * m_margin.cx, size.cy + 2 * m_margin.cy};
}

CRect CxMenu::GetItemRect(int index) const {
    if (index < 0 || index >= GetItemCount()) return {};
    int top = m_margin.cy;
    for (int above = 0; above < index; ++above) top += m_items[above].size.cy;
    return {m_margin.cx, top, GetMenuSize().cx - m_margin.cx, top + m_items[index].size.cy};
}

CRect CxMenu::GetCheckRect(const CRect& item) const {
    const int side = item.Height() - 2 * m_textInset.cy;
    return {item.TopLeft() + m_textInset, CSize(side, side)};
}

CRect CxMenu::GetCheckTextRect(const CRect& item) const {
    return item.Deflated(item.Height() + m_textInset.cx, m_textInset.cy, m_textInset.cx, m_textInset.cy);
}

CRect CxMenu::GetArrowRect(const CRect& item) {
    return {item.right - item.Height() + 5, item.top + 1, item.right - 3, item.bottom - 4};
}

int CxMenu::ItemAt(CPoint screenPoint) const {
    const CPoint point = ScreenToClient(screenPoint);
    for (int index = 0; index < GetItemCount(); ++index) {
        if (GetItemRect(index).Contains(point)) return index;
    }
    return -1;
}

void CxMenu::MarkHot(int index) {
    InvalidateRect(GetItemRect(m_hot));
    m_hot = index;
    InvalidateRect(GetItemRect(m_hot));
}

void CxMenu::ClickCheckItem(int index, CPoint screenPoint) {
    if (!GetCheckRect(GetItemRect(index)).Contains(ScreenToClient(screenPoint))) return;
    Item& item = m_items[index];
    item.checked = !item.checked;
    InvalidateRect(GetItemRect(index));
    OnMenuCommand(m_ownerId, item.id);
}

bool CxMenu::OnMenuMouseMove(int x, int y) {
    CxMenu* const owner = OwnerMenu();
    return owner && owner->OnMenuMouseMove(x, y);
}

int CxMenu::OnMenuCommand(int ownerId, UINT itemId) {
    return SendCommand(OwnerWindow(), ownerId, itemId);
}

int CxMenu::SendCommand(WindowRef owner, int ownerId, UINT itemId) {
    return static_cast<int>(owner.SendMessage(WM_COMMAND, MAKEWPARAM(itemId, ownerId)));
}

LRESULT CxMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The trader's place in the window below is kept.
    if (message == WM_MOUSEACTIVATE && !(GetStyle() & WS_CHILD)) return MA_NOACTIVATE;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CxMenu::OnPaint() {
    CPaintDC screen(*this);
    CBufferedDC dc(screen, GetClientRect());
    const SelectedObject font(dc, m_font);
    dc.FillSolidRect(GetClientRect(), m_colors.back);
    DrawMenu(dc);
}

void CxMenu::DrawCheckItem(CDC& dc, int index, const CRect& rect, ColorPair colors) const {
    const Item& item = m_items[index];
    dc.FillSolidRect(rect, colors.back);
    dc.DrawFrameControl(GetCheckRect(rect), DFC_BUTTON, DFCS_BUTTONCHECK | (item.checked ? DFCS_CHECKED : 0));
    dc.DrawText(item.text, GetCheckTextRect(rect), kTextFormat, colors.text);
}

void CxMenu::DrawTextItem(CDC& dc, int index, const CRect& rect, ColorPair colors) const {
    dc.FillSolidRect(rect, colors.back);
    dc.DrawText(m_items[index].text, rect.Deflated(m_textInset.cx, m_textInset.cy, 0, 0), kTextFormat, colors.text);
}

void CxMenu::DrawArrow(CDC& dc, const CRect& rect, COLORREF color) {
    const int half = rect.Height() / 2;
    if (half < 1) return;
    for (int row = 0; row <= 2 * half; ++row) {
        const int length = std::min(row, 2 * half - row) * rect.Width() / half;
        dc.FillSolidRect({{rect.left, rect.top + row}, CSize(length, 1)}, color);
    }
}
