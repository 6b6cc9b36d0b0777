#pragma once

#include "ledgerpane/page/action_dialog.h"
#include "ledgerpane/pre_orders/pre_order_grid.h"

// What sending the list's chosen pre-orders would freeze, beside the funds that are available.
class CPreOrderMarginDlg : public ActionDialog {
public:
    CPreOrderMarginDlg(const CPreOrderGrid& preOrders, CWnd* parent);

protected:
    bool OnInitDialog() override;

private:
    void FillList();
    void ShowTotals();

    const CPreOrderGrid& m_preOrders;
    CxGrid m_grid;
};
