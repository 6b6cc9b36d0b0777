#pragma once

#include "controls/bitmap.h"
#include "controls/bitmap_wnd.h"
#include "controls/grid/grid_base.h"
#include "controls/menu.h"
#include "controls/title_tip.h"

enum class GridModifier { None = 0, Shift = VK_SHIFT, Control = VK_CONTROL };

// A grid that the trader can work: selecting, scrolling, resizing, moving and sorting columns, a context menu, tips.
// A subclass that handles a mouse message itself calls the handler here for the grid's own behaviour.
class CxGrid : public CxGridBase {
public:
    // A choice comes to the parent's OnCommand with the item's id, the grid's control id as code, and no control.
    virtual bool AppendMenuItem(std::string_view text, UINT id, MenuItemKind kind = MenuItemKind::Text);
    virtual bool InsertMenuItem(int position, std::string_view text, UINT id, MenuItemKind kind = MenuItemKind::Text);
    const CxPopupMenu& GetContextMenu() const { return m_menu; }
    // Where the menu was last opened, on the screen.
    CPoint GetMenuPoint() const { return m_menuPoint; }

    static constexpr UINT kHoverDelayMs = 1000;
    bool CreateHoverTip(std::string_view text, UINT delayMs = kHoverDelayMs);
    bool CreateHoverTipLines(const std::vector<std::string>& lines, UINT delayMs = kHoverDelayMs);

    // What a click does to the cursor, the selection and the cell.
    void ClickAt(CPoint point, GridModifier modifier = GridModifier::None);

    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate() override;
    // Hands every command on to the parent.
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnMouseWheel(UINT keys, int delta, CPoint screenPoint) override;
    void OnCaptureChanged(HWND next) override;
    void OnKeyDown(UINT key) override;

private:
    void ExtendSelectionTo(int row, int column);
    void ToggleSelection(int row);
    void DragSelection(UINT keys, CPoint point);
    void Hover(CPoint point);
    void EndMouseAction();

    // The header's part of the mouse handling, in grid_header.cpp.
    int PressedColumn() const { return HeaderColumnFromPoint(m_settings.view.pressPoint); }
    bool IsMovable(int column) const { return column >= m_settings.view.firstScrolledColumn; }
    void BeginResize(CPoint point);
    void TrackResize(CPoint point);
    void FinishResize(CPoint point);
    void ResizeColumn(int column, int width);
    void TrackColumnDrag(CPoint point);
    CxBitmap DragImageOf(int column) const;
    void DropColumn(CPoint point);

    CxPopupMenu m_menu;
    CPoint m_menuPoint{-1, -1};
    CxBitmapWnd m_dragWindow;
    CZTitleTip m_hoverTip;
};

inline constexpr int kGridDragBarWidth = 4;
