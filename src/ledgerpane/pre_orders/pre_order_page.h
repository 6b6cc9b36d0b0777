#pragma once

#include "ledgerpane/page/query_page.h"
#include "ledgerpane/pre_orders/pre_order_grid.h"

// The orders that the server keeps unsent, to be sent, changed, deleted, or put in order.
class CQueryPreOrderDlg : public CQueryPage {
public:
    explicit CQueryPreOrderDlg(CQueryMainDlg& window);

    void Query() override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    void InitPage() override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void InitGrid();
    void SetGrouped(bool grouped);
    void UpdateMoveButtons();
    // With none checked, the trader is shown `refusal`.
    std::vector<PreOrderItem> CheckedItems(std::string_view refusal) const;

    void OnSend();
    void OnModify();
    void OnDelete();
    void OnMove(int step);
    void OnEstimate();

    CPreOrderGrid m_grid;
};
