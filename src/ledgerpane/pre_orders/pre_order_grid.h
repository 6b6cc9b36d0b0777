#pragma once

#include "ledgerpane/page/table_list.h"
#include "ledgerpane/pre_orders/pre_order_item.h"

// The columns of the layout "QueryPreOrder".
enum class PreOrderKey {
    Check,
    Number,
    Contract,
    BuySell,
    OpenClose,
    Price,
    Quantity,
    TradingCode,
    Seat,
    ExchangeName,
    DeliveryMonth,
    Hedge,
    Sent,
    Exchange,
    Margin,
    Fee,
    Currency,
};

// The unsent pre-orders: each with a check box, or grouped, where those that differ only in their lots share a row.
class CPreOrderGrid : public TableList {
public:
    CPreOrderGrid() : TableList(kPreOrderTable) {}

    // Not every trader is granted a look at the fees.
    void SetShowsFees(bool shown);
    bool ShowsFees() const { return m_showsFees; }
    void SetGrouped(bool grouped);
    bool IsGrouped() const { return m_grouped; }

    void CheckAll(bool checked);
    void ToggleCheck(int row);
    // From the top; every row when they are grouped.
    std::vector<int> ChosenRows() const;
    PreOrderItem ItemAt(int row) const;

    // The rows' order is the order of sending. It lasts until the next sort or refill.
    void MoveCursorRow(int step);

protected:
    bool Admits(const RowBlock& preOrder) const override;
    void FillRow(int row, const RowBlock& preOrder) override;
    void OnInserted(const RowBlock& preOrder, int index) override;
    void OnUpdated(const RowBlock& preOrder, int index) override;

private:
    int FindGroup(const RowBlock& preOrder) const;
    void AddToGroup(int row, const RowBlock& preOrder);

    bool m_grouped = false;
    bool m_showsFees = true;
};
