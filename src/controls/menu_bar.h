#pragma once

#include "controls/menu.h"

// A menu whose items stand side by side and open their submenus below them. Create it with WS_CHILD.
class CxMenuBar : public CxMenu {
public:
    CxMenuBar();

    // In the parent's client coordinates; nothing happens when the bar is visible already.
    void ShowAt(int x, int y);
    CSize GetBarSize() const;
    CRect GetItemRect(int index) const override;

    bool PreTranslateMessage(MSG& message) override;
    bool OnMenuMouseMove(int x, int y) override;
    int OnMenuCommand(int ownerId, UINT itemId) override;

protected:
    void DrawMenu(CDC& dc) override;
    void OnCaptureChanged(HWND next) override;

private:
    enum class ItemState { Normal, Hot, Pressed };

    void DrawBarItem(CDC& dc, int index, ItemState state) const;
    void OnButtonDown(CPoint screenPoint);
    void OnButtonUp(CPoint screenPoint);
    void OpenHotSubmenu();
    CxPopupMenu* OpenSubmenu() const;
    void Leave();

    bool m_submenuOpen = false;  // from a click on a submenu's item until a command: pointing at an item opens it
    bool m_pressed = false;
};
