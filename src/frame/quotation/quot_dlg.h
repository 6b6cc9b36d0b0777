#pragma once

#include "frame/quotation/group_view.h"
#include "frame/quotation/quot_grid.h"
#include "resources/quotation_ids.h"

// The futures view of the quotation panel.
class CQuotDlg : public GroupView {
public:
    CQuotDlg() : GroupView(IDC_FUTURES_GROUPS) {}

    // Whether the order, or the cancelling of all orders, was handed over. A refusal shows in the hint bar.
    bool OneKeyOrder(char key, bool reverse);

protected:
    GroupGrid& Grid() override { return m_grid; }

private:
    CQuotGrid m_grid;
};
