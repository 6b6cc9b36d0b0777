#pragma once

#include <functional>
#include <map>
#include <optional>

#include "controls/grid/vx_grid.h"

// A page's list. It keeps the trader's place through a refill and through pushes, so that an action meets the record
// that the trader chose. For that, give each row item data of its own, from 0 up.
class PageGrid : public CvxGrid {
public:
    using RowAction = std::function<void(int row)>;

    // Empties the grid and remembers the top row and the cursor; once a refill is under way, it only empties.
    void BeginRefill();
    // Sorts, and goes back to the remembered place.
    void EndRefill();
    bool IsRefilling() const { return m_keptPlace.has_value(); }
    // After a pushed row was added: cursor and selection stay on their records. During a refill it does nothing.
    void SortKeepingSelection();
    // For a record that a push takes away. Cursor and selection never pass to a neighbour, which the trader's next
    // click or key would then cancel or close.
    void RemoveRow(int row);

    // The action gets the row that was right-clicked, which is then selected. When the menu was opened on no row, or
    // that row has gone since, `withoutRow` runs in its place.
    void AddMenuAction(std::string_view text, UINT item, RowAction action, std::function<void()> withoutRow = {});
    // GetCursorKey tells the column.
    void SetDoubleClickAction(RowAction action) { m_doubleClickAction = std::move(action); }
    // The parent passes on the grid's kGridDoubleClicked; an ActionPane does so by itself.
    void RunDoubleClickAction();

    // The pictures for SetStatusCell.
    void UseStatusImages();
    // `status` is an OrderStatus.
    void SetStatusCell(int row, GridKey key, std::string_view text, std::string_view status);

protected:
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;

private:
    struct Place {
        int topRow;
        int cursorRow;
    };
    struct MenuAction {
        RowAction run;
        std::function<void()> withoutRow;
    };

    std::vector<int> SelectedData() const;
    void Reselect(int cursorData, const std::vector<int>& selectedData);
    int RowAt(CPoint point) const;
    void RememberClick(int row);
    int ClickedRow() const;

    std::optional<Place> m_keptPlace;
    std::map<UINT, MenuAction> m_menuActions;
    RowAction m_doubleClickAction;
    // The clicked row's item data. Pushes go on between a click and its command, and may move the row or take it away.
    std::optional<int> m_clickedData;
};
