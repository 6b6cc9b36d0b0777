/*
 * Lays items out in a row and turns mouse messages into a hot item, an open submenu or a command.
 * PreTranslateMessage works in screen coordinates and hands each move, press or release to its
 * handler. The handlers share m_hot, m_pressed and m_submenuOpen, which DrawMenu reads to pick the
 * frame of the hot item. Once a click has opened a submenu, moving to another item closes it and
 * opens that item's own, until a command or Leave ends this mode.
 */
#include "controls/menu_bar.h"

#include <algorithm>

#include "controls/window_tools.h"
#include "winkit/dc.h"

CxMenuBar::CxMenuBar() {
    m_margin = {8, 2};
}

void CxMenuBar::ShowAt(int x, int y) {
    if (IsWindowVisible()) return;
    m_hot = -1;
    m_submenuOpen = false;
    m_popupPoint = {x, y};
    MoveWindow({m_popupPoint, GetBarSize()});
    ShowWindow(SW_SHOWNA);
}

// One margin stands before each item and one after the last. With the margin {8, 2} and items of
// 40x15 and 30x18 the width is 8+40+8+30+8 = 94 and the height 18+2*2 = 22. GetItemRect must add
// up the same way: its item 1 starts at 8+40+8 = 56.
CSize CxMenuBar::GetBarSize() const {
    CSize size;
    for (const Item& item : m_items) size = {size.cx + m_margin.cx + item.size.cx, std::max(size.cy, item.size.cy)};
    return {size.cx + m_margin.cx, size.cy + 2 * m_margin.cy};
}

CRect CxMenuBar::GetItemRect(int index) const {
    if (index < 0 || index >= GetItemCount()) return {};
    int left = m_margin.cx;
    for (int before = 0; before < index; ++before) left += m_items[before].size.cx + m_margin.cx;
    return {{left, m_margin.cy}, m_items[index].size};
}

bool CxMenuBar::PreTranslateMessage(MSG& message) {
    const CPoint point = ScreenPointOf(message);
    switch (message.message) {
        case WM_MOUSEMOVE:
            if (GetWindowRect().Contains(point)) {
                OnMenuMouseMove(point.x, point.y);
            } else {
                Leave();
            }
            return true;
        case WM_LBUTTONDOWN: OnButtonDown(point); return true;
        case WM_LBUTTONUP: OnButtonUp(point); return true;
        default: return CxMenu::PreTranslateMessage(message);
    }
}

void CxMenuBar::OnButtonDown(CPoint screenPoint) {
    const int index = ItemAt(screenPoint);
    if (index < 0) return;
    MarkHot(index);
    m_pressed = true;
    // No capture is taken here, since the submenu takes the mouse itself when it pops up.
    if (HotSubmenu()) return OpenHotSubmenu();
    SetCapture();
    if (m_items[index].kind == MenuItemKind::Check) ClickCheckItem(index, screenPoint);
}

void CxMenuBar::OnButtonUp(CPoint screenPoint) {
    m_pressed = false;
    MarkHot(m_hot);
    // The release counts only over the hot item. Check items are left out below because the press
    // has already handled them.
    if (m_hot < 0 || ItemAt(screenPoint) != m_hot) return;
    const Item& item = m_items[m_hot];
    if (!item.submenu && item.kind != MenuItemKind::Check) OnMenuCommand(m_ownerId, item.id);
}

bool CxMenuBar::OnMenuMouseMove(int x, int y) {
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    const int index = ItemAt({x, y});
    if (index < 0 || index == m_hot) return false;
    // Closing dispatches waiting messages, so anything known about the items before this call may
    // be out of date after it.
    if (CxPopupMenu* const open = OpenSubmenu()) open->ClosePopup();
    if (index >= GetItemCount()) return false;  // the bar was refilled while the submenu closed
    m_pressed = false;
    MarkHot(index);
    if (m_submenuOpen && HotSubmenu()) {
        OpenHotSubmenu();
    } else {
        SetCapture();
    }
    return true;
}

int CxMenuBar::OnMenuCommand(int ownerId, UINT itemId) {
    // The submenu must be hidden before Leave, which keeps m_submenuOpen set for as long as it
    // finds a visible one.
    if (CxPopupMenu* const open = OpenSubmenu()) open->ClosePopup();
    Leave();
    return CxMenu::OnMenuCommand(ownerId, itemId);
}

void CxMenuBar::OpenHotSubmenu() {
    const CRect item = ClientToScreen(GetItemRect(m_hot));
    m_submenuOpen = true;
    SetFocus();
    // Looked up again because SetFocus runs other handlers before it returns.
    if (CxPopupMenu* const submenu = HotSubmenu()) submenu->Popup(item.left, item.bottom);
}

CxPopupMenu* CxMenuBar::OpenSubmenu() const {
    for (const Item& item : m_items) {
        if (item.submenu && item.submenu->IsWindowVisible()) return item.submenu.get();
    }
    return nullptr;
}

void CxMenuBar::Leave() {
    MarkHot(-1);
    m_pressed = false;
    m_submenuOpen = OpenSubmenu() != nullptr;
    ReleaseCapture();
}

void CxMenuBar::OnCaptureChanged(HWND next) {
    // A submenu shows itself before it takes the capture, so it is found here and the bar keeps
    // its hot item. Any other window that takes the mouse ends the tracking.
    if (next != m_hWnd && !OpenSubmenu()) Leave();
}

void CxMenuBar::DrawMenu(CDC& dc) {
    const ItemState hotState = m_pressed || (m_submenuOpen && HotSubmenu()) ? ItemState::Pressed : ItemState::Hot;
    for (int index = 0; index < GetItemCount(); ++index) {
        DrawBarItem(dc, index, index == m_hot ? hotState : ItemState::Normal);
    }
}

void CxMenuBar::DrawBarItem(CDC& dc, int index, ItemState state) const {
    const CRect rect = GetItemRect(index);
    if (m_items[index].kind == MenuItemKind::Check) return DrawCheckItem(dc, index, rect, m_colors);
    DrawTextItem(dc, index, rect, m_colors);
    // Swapping the two colours turns the raised edge into a sunken one.
    if (state == ItemState::Hot) dc.Draw3dRect(rect, kWhite, kBlack);
    if (state == ItemState::Pressed) dc.Draw3dRect(rect, kBlack, kWhite);
}
