/*
 * Joins the combination grid to the common group view, which reaches it through Grid() and finds
 * its groups by the control id.
 */
#pragma once

#include "frame/quotation/combine_quot_grid.h"
#include "frame/quotation/group_view.h"
#include "resources/quotation_ids.h"

// The combination view of the quotation panel.
class CCombineQuotDlg : public GroupView {
public:
    CCombineQuotDlg() : GroupView(IDC_COMBINATION_GROUPS) {}

protected:
    GroupGrid& Grid() override { return m_grid; }

private:
    CCombineQuotGrid m_grid;
};
