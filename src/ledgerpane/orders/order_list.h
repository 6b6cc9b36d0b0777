#pragma once

#include "bus/row_chain.h"
#include "ledgerpane/page/page_grid.h"
#include "ledgerpane/page/table_watch.h"

enum class OrderView { All, Cancellable, Finished };
// `status` is an OrderStatus.
bool IsInView(OrderView view, std::string_view status);

// A grid that follows the order table. A row's item data is its index there.
class OrderList : public PageGrid {
public:
    explicit OrderList(OrderView view) : m_view(view) {}

    void SetView(OrderView view);
    void OnTableChange(const TableEvent& event);
    // Empties the list until the server's answer has refilled the table.
    void Query();
    // Ends a refill that the table never answered: live orders must not stay hidden behind a failed query.
    void AbandonRefill();

    // The row's order (OrderCell); none for a row that is no order.
    RowChain OrderAt(int row) const;

protected:
    virtual void FillRow(int row, const RowBlock& order) = 0;

private:
    void Show(const RowBlock& order, int index);
    void Reload();

    OrderView m_view;
};
