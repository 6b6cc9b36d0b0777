#pragma once

#include "controls/grid/grid.h"

// Makes one of the small grids whose columns are fixed in code: in the look of the pages' lists, but never sorted.
void CreatePlainGrid(CxGrid& grid, int columns, int fixedColumns, CWnd* parent, UINT id);
