#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/colors.h"
#include "winkit/gdi.h"

class CxPopupMenu;

// The values are those of the menus file.
enum class MenuItemKind { Text = 0, Check = 8, Separator = 0x800 };

// The item id that reports a menu closed without a choice.
inline constexpr UINT kMenuCancelled = 0xFFFF;

// A menu that is a window of ours, so that it takes the terminal's font and colours. This base keeps and measures the
// items. The owner gets WM_COMMAND with the item id as id, the menu's owner id as code, and no control.
// Ids count with their low 16 bits.
class CxMenu : public CWnd {
public:
    static constexpr size_t kMaxTextLength = 255;

    CxMenu();
    ~CxMenu() override;

    // A submenu's owner is the menu that it hangs from. A pop-up takes items at once, but gets its window only when it
    // first opens: a terminal that opens has a menu waiting in every list.
    virtual bool Create(int ownerId, int capacity, CWnd* owner, DWORD style = WS_POPUP);
    bool DestroyWindow() override;
    // False when the menu is full or not created. A position outside the items appends.
    virtual bool InsertItem(int position, std::string_view text, UINT id, MenuItemKind kind = MenuItemKind::Text,
                            std::unique_ptr<CxPopupMenu> submenu = nullptr);
    virtual bool AppendItem(std::string_view text, UINT id, MenuItemKind kind = MenuItemKind::Text,
                            std::unique_ptr<CxPopupMenu> submenu = nullptr);
    virtual bool RemoveItem(UINT id);
    void ClearItems();
    // Also takes away the room for items, until the next Create.
    void DestroyItems();

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int FindItem(UINT id) const;  // the index, or -1
    std::optional<MenuItemKind> GetItemKind(UINT id) const;
    std::string GetItemText(UINT id) const;
    bool IsItemChecked(UINT id) const;
    void SetItemCheck(UINT id, bool checked);
    // This menu or one below it.
    CxMenu* FindMenu(int ownerId);
    int GetHotItem() const { return m_hot; }

    void SetColors(COLORREF text, COLORREF back) { m_colors = {text, back}; }
    void SetHotColors(COLORREF text, COLORREF back) { m_hotColors = {text, back}; }
    CPoint GetPopupPoint() const { return m_popupPoint; }

    CSize GetMenuSize() const;
    // In client coordinates; empty for an index outside the items.
    virtual CRect GetItemRect(int index) const;
    CRect GetCheckRect(const CRect& item) const;
    CRect GetCheckTextRect(const CRect& item) const;
    static CRect GetArrowRect(const CRect& item);

    // Both climb from a submenu to the root. The coordinates are the screen's.
    virtual bool OnMenuMouseMove(int x, int y);
    virtual int OnMenuCommand(int ownerId, UINT itemId);

protected:
    struct Item {
        UINT id;
        MenuItemKind kind;
        bool checked;
        CSize size;
        std::string text;
        std::unique_ptr<CxPopupMenu> submenu;
    };

    // The menu's font is selected and its background filled.
    virtual void DrawMenu(CDC&) {}
    void DrawCheckItem(CDC& dc, int index, const CRect& rect, ColorPair colors) const;
    void DrawTextItem(CDC& dc, int index, const CRect& rect, ColorPair colors) const;
    static void DrawArrow(CDC& dc, const CRect& rect, COLORREF color);
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // False when the menu was not created, or its window cannot be made.
    bool MakeWindow();
    CxMenu* OwnerMenu() const { return dynamic_cast<CxMenu*>(GetOwner()); }
    int ItemAt(CPoint screenPoint) const;  // the index, or -1
    CxPopupMenu* HotSubmenu() const { return m_hot < 0 ? nullptr : m_items[m_hot].submenu.get(); }
    void MarkHot(int index);
    // Toggles a check item and reports it, provided that the point is on its box.
    void ClickCheckItem(int index, CPoint screenPoint);
    static int SendCommand(WindowRef owner, int ownerId, UINT itemId);

    std::vector<Item> m_items;
    int m_ownerId = 0;
    int m_hot = -1;
    ColorPair m_colors{kBlack, kWhite};
    ColorPair m_hotColors{kWhite, RGB(0, 0, 127)};
    CSize m_margin{2, 2};     // between the border and the items
    CSize m_textInset{4, 2};  // between an item's edge and its text
    CPoint m_popupPoint{-1, -1};

private:
    CSize MeasureMenuItem(std::string_view text, MenuItemKind kind) const;

    std::optional<int> m_capacity;
    CFont m_font;
    // A pop-up that is created but still without its window.
    struct WindowToMake {
        CWnd* owner;
        DWORD style;
    };
    std::optional<WindowToMake> m_windowToMake;
};

// Holds the mouse while it is open. However it closes, the owner gets exactly one command.
class CxPopupMenu : public CxMenu {
public:
    CxPopupMenu();

    // At that screen point, or as near to it as fits on the screen.
    void Popup(int x, int y);
    // Without a command. Waiting messages are dispatched before it returns.
    void ClosePopup();
    void CheckItem(UINT id, bool checked) { SetItemCheck(id, checked); }

    bool PreTranslateMessage(MSG& message) override;
    bool OnMenuMouseMove(int x, int y) override;
    int OnMenuCommand(int ownerId, UINT itemId) override;

protected:
    void DrawMenu(CDC& dc) override;
    void OnCaptureChanged(HWND next) override;

private:
    void SetHot(int index);
    void ResetHot();
    void Hide();
    void OnButtonDown(CPoint screenPoint);
};
