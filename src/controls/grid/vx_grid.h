#pragma once

#include "bus/cell_block.h"
#include "controls/grid/config_grid.h"

// The grid that pages place in their windows. docs/grid-layouts.md shows its use and its layout section.
class CvxGrid : public CxConfigGrid {
public:
    // Returns the new row.
    int AppendRow(int itemData = -1) { return InsertRow(itemData, true); }
    std::string GetCellString(int row, GridKey key) const { return GetCellText(row, key); }
    // For grids whose keys are the cell numbers of the reply's rows.
    bool SetCellFromReply(int row, GridKey key, const RowBlock& reply, GridCellType type = GridCellType::Text) {
        return SetCellText(row, key, reply.Text(key.Value()), type);
    }

protected:
    // A page's own menu commands reach it only when the menu was opened on a cell.
    bool OnCommand(UINT id, UINT code, HWND control) override;
};
