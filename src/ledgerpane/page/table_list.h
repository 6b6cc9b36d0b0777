#pragma once

#include "bus/request_record.h"
#include "bus/row_chain.h"
#include "ledgerpane/page/page_grid.h"
#include "ledgerpane/page/table_watch.h"

// A grid that follows a global table. A row's item data is its record's index there.
class TableList : public PageGrid {
public:
    explicit TableList(std::string_view table) : m_table(table) {}

    void OnTableChange(const TableEvent& event);
    // Lists the table afresh, after what it admits has changed: a place in one view means nothing in another.
    void Rebuild();
    // Ends a refill that the table never answered: live orders must not stay hidden behind a failed query.
    void AbandonRefill();
    // For the reply to the list's query, whose reader refills the table. A failure is shown in a box.
    void ReadQueryReply(bool (*reader)(RequestRecord&, std::string&), RequestRecord& reply);

    // None when there is no such row.
    RowChain RecordAt(int row) const;

protected:
    virtual bool Admits(const RowBlock&) const { return true; }
    virtual void FillRow(int row, const RowBlock& record) = 0;
    // Lists the record if it is admitted.
    virtual void OnInserted(const RowBlock& record, int index);
    // A listed record stays listed, so that the trader sees what became of it.
    virtual void OnUpdated(const RowBlock& record, int index);

    // Lists the table afresh, and keeps the place.
    void Reload();

private:
    std::string_view m_table;
};
