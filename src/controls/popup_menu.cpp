/*
 * Runs a chain of popup menus that follow the mouse through the capture. Popup shows a menu and
 * takes the mouse, and pointing at an item makes it hot and opens its submenu to the right. A
 * chosen id, or kMenuCancelled, climbs through OnMenuCommand from owner menu to owner menu; a
 * popup without one closes and sends it to the owner window. Hiding runs the other way, from a
 * menu down to its submenus.
 */
#include "controls/menu.h"
#include "controls/window_tools.h"
#include "winkit/app.h"
#include "winkit/dc.h"

CxPopupMenu::CxPopupMenu() {
    m_textInset = {20, 3};
}

void CxPopupMenu::Popup(int x, int y) {
    if (!MakeWindow() || IsWindowVisible()) return;
    m_hot = -1;
    m_popupPoint = {x, y};
    // The window must be visible before SetCapture, because a menu bar that loses the mouse looks
    // for a visible submenu to decide whether to stay active.
    SetWindowPos(HWND_TOP, KeepOnScreen({m_popupPoint, GetMenuSize()}), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetCapture();
}

void CxPopupMenu::Hide() {
    // Must come before m_hot is reset, since the submenu is found through the hot item.
    if (CxPopupMenu* const submenu = HotSubmenu()) submenu->Hide();
    ShowWindow(SW_HIDE);
    m_hot = -1;
}

void CxPopupMenu::ClosePopup() {
    if (!IsWindowVisible()) return;
    Hide();
    // The hidden menu keeps the mouse for now, so that the rest of the click does not fall on the window below.
    const HWND holder = ::GetCapture();
    // The holder may be a submenu of this menu that was hidden along with it, so the test is for
    // any hidden popup.
    const bool heldByMenu = dynamic_cast<CxPopupMenu*>(FromHandle(holder)) && !::IsWindowVisible(holder);
    DispatchWaitingMessages();
    // Uses local values only, as the dispatched messages may have deleted this menu. A menu that
    // was shown again meanwhile keeps the mouse.
    if (heldByMenu && !::IsWindowVisible(holder)) WindowRef(holder).ReleaseCapture();
}

void CxPopupMenu::SetHot(int index) {
    // The item is marked first: when the submenu takes the capture, OnCaptureChanged finds it as
    // the hot submenu and does not cancel.
    MarkHot(index);
    if (CxPopupMenu* const submenu = HotSubmenu()) {
        const CRect item = ClientToScreen(GetItemRect(index));
        submenu->Popup(item.right + 2, item.top - m_margin.cy);
    }
}

void CxPopupMenu::ResetHot() {
    if (CxPopupMenu* const submenu = HotSubmenu()) {
        // Hidden before the capture is taken back, because a visible submenu that loses the mouse
        // would send kMenuCancelled.
        submenu->Hide();
        SetCapture();
    }
    MarkHot(-1);
}

bool CxPopupMenu::OnMenuMouseMove(int x, int y) {
    const int index = ItemAt({x, y});
    if (index < 0) return CxMenu::OnMenuMouseMove(x, y);
    // The pointer is back on this menu, so whatever is hot or open inside the submenu is dropped.
    // The submenu itself stays while its item is still the hot one.
    if (CxPopupMenu* const submenu = HotSubmenu()) submenu->ResetHot();
    if (index != m_hot && m_items[index].kind != MenuItemKind::Separator) {
        ResetHot();
        SetHot(index);
    }
    return false;  // not passed up: at the screen's edge this menu may cover its parent
}

int CxPopupMenu::OnMenuCommand(int ownerId, UINT itemId) {
    ResetHot();
    if (CxMenu* const parent = OwnerMenu()) return parent->OnMenuCommand(ownerId, itemId);
    const WindowRef owner = OwnerWindow();  // a message dispatched while closing may delete this menu
    ClosePopup();
    return SendCommand(owner, ownerId, itemId);
}

bool CxPopupMenu::PreTranslateMessage(MSG& message) {
    const bool buttonDown = message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN;
    if (!IsWindowVisible() || !(buttonDown || message.message == WM_MOUSEMOVE)) return false;
    const CPoint point = ScreenPointOf(message);
    if (buttonDown) {
        OnButtonDown(point);
    } else {
        OnMenuMouseMove(point.x, point.y);
    }
    return true;
}

void CxPopupMenu::OnButtonDown(CPoint screenPoint) {
    // A press outside the menu or on a separator is never on the hot item, so it cancels the whole
    // chain.
    if (m_hot < 0 || ItemAt(screenPoint) != m_hot) {
        OnMenuCommand(m_ownerId, kMenuCancelled);
    } else if (m_items[m_hot].kind == MenuItemKind::Check) {
        ClickCheckItem(m_hot, screenPoint);
    } else {
        OnMenuCommand(m_ownerId, m_items[m_hot].id);
    }
}

void CxPopupMenu::OnCaptureChanged(HWND next) {
    if (next != m_hWnd && IsWindowVisible() && !HotSubmenu()) OnMenuCommand(m_ownerId, kMenuCancelled);
}

void CxPopupMenu::DrawMenu(CDC& dc) {
    dc.Draw3dRect({{}, GetMenuSize()}, kButtonFaceColor, kBlack);
    for (int index = 0; index < GetItemCount(); ++index) {
        const Item& item = m_items[index];
        const CRect rect = GetItemRect(index);
        const ColorPair colors = index == m_hot ? m_hotColors : m_colors;
        if (item.kind == MenuItemKind::Separator) {
            // A black line with a white one below it looks like a groove.
            const int y = rect.CenterPoint().y;
            dc.DrawLine({rect.left, y}, {rect.right, y}, kBlack);
            dc.DrawLine({rect.left, y + 1}, {rect.right, y + 1}, kWhite);
        } else if (item.kind == MenuItemKind::Check) {
            DrawCheckItem(dc, index, rect, colors);
        } else {
            DrawTextItem(dc, index, rect, colors);
        }
        if (item.submenu) DrawArrow(dc, GetArrowRect(rect.Deflated(m_textInset.cx, m_textInset.cy, 0, 0)), colors.text);
    }
}
