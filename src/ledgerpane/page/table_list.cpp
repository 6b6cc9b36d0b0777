/*
 * Keeps a grid in step with one global table. Cleared opens a refill, Inserted rows are appended,
 * and BatchEnd closes it; Reload runs the same steps from the table's present rows.
 */
#include "ledgerpane/page/table_list.h"

#include "bus/calls/table_calls.h"
#include "winkit/app.h"

void TableList::OnTableChange(const TableEvent& event) {
    switch (event.change) {
        case TableChange::Cleared: return BeginRefill();
        case TableChange::Inserted: return OnInserted(*event.row, event.index);
        case TableChange::Updated: return OnUpdated(*event.row, event.index);
        case TableChange::BatchEnd: return EndRefill();
    }
}

void TableList::Rebuild() {
    // With the rows gone first, Reload finds no place to keep.
    DeleteAllRows();
    Reload();
}

void TableList::AbandonRefill() {
    if (IsRefilling()) Reload();
}

void TableList::ReadQueryReply(bool (*reader)(RequestRecord&, std::string&), RequestRecord& reply) {
    std::string error;
    const bool read = reader(reply, error);
    // Does nothing if the reader's refill has ended. It precedes the box, so that the list is
    // whole again while the message shows.
    AbandonRefill();
    if (!read) AppMessageBox(error);
}

RowChain TableList::RecordAt(int row) const {
    // Sorting moves rows, so the record is found by the index in the row data, not by the row
    // number.
    return HasRow(row) ? GetTableRecordWithNo(m_table, GetRowData(row)) : RowChain();
}

void TableList::OnInserted(const RowBlock& record, int index) {
    if (!Admits(record)) return;
    FillRow(AppendRow(index), record);
    SortKeepingSelection();
}

void TableList::OnUpdated(const RowBlock& record, int index) {
    const int row = FindRowByData(index);
    // A record that was not admitted stays out, even if its new values would admit it.
    if (row < 0) return;
    FillRow(row, record);
    SortKeepingSelection();
}

void TableList::Reload() {
    BeginRefill();
    ForEachTableRow(m_table, [this](const RowBlock& record, int index) { OnInserted(record, index); });
    EndRefill();
}
