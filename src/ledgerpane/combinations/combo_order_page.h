/*
 * Keeps one grid of combination orders and acts on its rows. By their signatures, the cancel
 * helpers work in two steps: CancellableOrdersIn turns row numbers into order references, and
 * SendCancels takes those references instead of rows.
 */
#pragma once

#include "bus/records/order_texts.h"
#include "ledgerpane/combinations/combo_order_grid.h"
#include "ledgerpane/page/query_page.h"

// Today's combination orders, to be cancelled or copied into the combination order window.
class CQueryComboOrderDlg : public CQueryPage {
public:
    explicit CQueryComboOrderDlg(CQueryMainDlg& window);

    void Query() override;

protected:
    void InitPage() override;

private:
    using GridHandler = void (CComboOrderGrid::*)(const CombineOrderRecord&);

    void AddOrderRoutes();
    // The handler is a method of the grid that takes a typed record, while the order comes as a
    // raw table row.
    void Show(GridHandler handler, const RowBlock* order);
    void TellToCheck(std::string error, bool inBox = false);
    void OnQueryReply(RequestRecord& record);
    void RestoreLaterStates(std::span<const CombineOrderRecord> earlier);

    void CancelOne(int row);
    void CancelSelected();
    void CancelAll();
    std::vector<OrderRef> CancellableOrdersIn(std::span<const int> rows) const;
    void SendCancels(std::span<const OrderRef> orders);
    void FishingOrder(int row);

    CComboOrderGrid m_grid;
};
