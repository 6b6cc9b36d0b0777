#pragma once

#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/page/query_page.h"

// Today's orders, to be cancelled, given a new price, or copied into an order window.
class CQueryOrderDlg : public CQueryPage {
public:
    explicit CQueryOrderDlg(CQueryMainDlg& window);

    void Query() override { m_grid.Query(); }
    bool PreTranslateMessage(MSG& message) override;

protected:
    void InitPage() override;

private:
    void InitGrid();
    void OnQueryReply(RequestRecord& record);
    void OnChangePrice();
    void OnGridDoubleClick(int row);
    void FishingOrder(int row);

    COrderGrid m_grid;
};
