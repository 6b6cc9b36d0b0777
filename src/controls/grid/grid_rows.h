#pragma once

#include <set>
#include <utility>

#include "bus/fields/field_table.h"
#include "controls/grid/grid_cell.h"

// A grid's rows, without the window: the texts in a field table, everything else in each record's attachment.
// A row or key that does not exist reads as empty and is not written.
class GridRows {
public:
    // Throws CxException once there are rows, and for too long a title.
    void AddColumn(std::string_view title, const GridColumn& column);
    const FieldTable& Table() const { return m_table; }
    std::span<const FieldRecordPtr> IndexBlock() { return m_table.GetIndexBlock(); }

    int Count() const { return m_table.GetRecordCount(); }
    bool Has(int row) const { return row >= 0 && row < Count(); }
    int Insert(int data, bool append);
    void Append(std::vector<FieldRecordPtr> records);
    void Delete(int row);
    void Clear();
    // Also drops the columns.
    void Reset();
    // Leaves the rows before `firstRow` where they are.
    void Sort(int firstRow, const GridColumn& column, SortDirection direction);

    int Data(int row) const;
    void SetData(int row, int data);
    // The first row with that item data, or -1.
    int FindByData(int data) const;
    bool IsSelected(int row) const;
    void SetSelected(int row, bool selected);

    std::string_view Text(int row, GridKey key) const { return m_table.GetString(row, key.Value()); }
    // Gives the cell its record if it has none, and returns that.
    GridCell* SetText(int row, GridKey key, std::string_view text);
    GridCell* FindCell(int row, GridKey key) const;

private:
    struct Attachment;
    Attachment* AttachmentOf(int row) const;
    void Attach(int row, int data);

    FieldTable m_table;
    // So that a pushed change finds its row without a walk through all of them.
    std::set<std::pair<int, const FieldRecord*>> m_recordsByData;
};
