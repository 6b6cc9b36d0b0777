#include "controls/grid/vx_grid.h"

bool CvxGrid::OnCommand(UINT id, UINT code, HWND control) {
    const bool pagesCommand = IsFromOwnMenu(code, control) && id <= kLastModuleCommand;
    int row = 0, key = 0;
    if (pagesCommand && !CellFromScreenPoint(GetMenuPoint(), row, key)) return true;
    return CxConfigGrid::OnCommand(id, code, control);
}
