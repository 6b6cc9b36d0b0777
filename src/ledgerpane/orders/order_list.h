#pragma once

#include "ledgerpane/page/table_list.h"

enum class OrderView { All, Cancellable, Finished };
// `status` is an OrderStatus.
bool IsInView(OrderView view, std::string_view status);

// A grid that follows the order table.
class OrderList : public TableList {
public:
    explicit OrderList(OrderView view) : TableList(kOrderTable), m_view(view) {}

    void SetView(OrderView view);
    // Empties the list until the server's answer has refilled the table.
    void Query();

    // The row's order (OrderCell); none for a row that is no order.
    RowChain OrderAt(int row) const;

protected:
    bool Admits(const RowBlock& order) const override;
    void OnInserted(const RowBlock& order, int index) override { OnUpdated(order, index); }
    // An order enters and leaves the view as its status changes.
    void OnUpdated(const RowBlock& order, int index) override;

private:
    OrderView m_view;
};
