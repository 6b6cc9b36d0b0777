#pragma once

#include "bus/tables/batch_order_relations.h"
#include "ledgerpane/page/query_page.h"

// The columns of the layout "QueryBATCH".
enum class BatchKey {
    Batch,
    Place,
    Number,
    Contract,
    Status,
    BuySell,
    OpenClose,
    Hedge,
    Quantity,
    Price,
    TradingCode,
    ExchangeName,
    Seat,
    OrderingSeat,
    Progress,
    Currency,
};

// The orders that the batch window has sent: a row for each batch-order relation, the newest on top. The page reads
// copies of the relations, so it never keeps the batch sender waiting.
class CQueryBatchDlg : public CQueryPage {
public:
    explicit CQueryBatchDlg(CQueryMainDlg& window);

    void Query() override;

protected:
    void InitPage() override;

private:
    void OnOrderTableChange(const TableEvent& event);
    void AddNewRelations();
    int RowOf(const BatchOrderRelation& relation) const;
    void FillRow(int row, const RowBlock& order);

    PageGrid m_grid;
};
