#pragma once

#include "controls/grid/grid.h"
#include "requests/account_queries.h"

// Shows kFundTable: a column for the labels and one for the values of each of its three parts.
class FundGrid : public CxGrid {
public:
    void Create(CWnd* parent, UINT id);
    // Null leaves the values empty.
    void Show(const FundsRow* funds);
    // Each column keeps its width unless a text needs more: no figure is ever cut. Where the window is too narrow,
    // the table scrolls.
    void FitColumns();
};
