// What a grid tells its owner.
#pragma once

#include <string>

#include "controls/grid/grid_cell.h"

// Posted as WM_COMMAND: the `code` of the owner's OnCommand, with the grid's control id. The cursor is on the cell.
inline constexpr UINT kGridClicked = 0;
inline constexpr UINT kGridDoubleClicked = 5;

// Sent as WM_NOTIFY.
enum class GridEvent : UINT {
    CellClicked = 4097,      // a check box was toggled or an image clicked
    EditEnded = 4098,        // `extra` is the key that ended it, 0 for a lost focus; Esc has kept the old text
    SettingsApplied = 4099,  // `row` is the cursor row
    CursorMoved = 4100,      // `row` is -1 when there is no cursor any more
    TopRowChanged = 4101,
    SortedByHeader = 4102,  // the cursor has kept its row number, and so may be on another record
};

//     if (const GridNotifyInfo* click = m_grid.AsEvent(header, GridEvent::CellClicked)) Cancel(click->row);
struct GridNotifyInfo : NMHDR {
    // None for the events of the whole grid.
    GridCellType cellType = GridCellType::None;
    int row = -1;
    GridKey column = -1;
    int extra = 0;
    // What the editor held, for EditEnded.
    std::string text;
};
