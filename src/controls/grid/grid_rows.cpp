/*
 * Keeps the texts of a grid in a field table and the rest of each row, its data, selection flag
 * and cells, in a block attached to the row's record. An index from item data to records, not to
 * row numbers, stays valid when rows move. Adding, deleting and SetData must therefore update the
 * index together with the block.
 */
#include "controls/grid/grid_rows.h"

#include <algorithm>
#include <new>

#include "controls/grid/grid_sort_order.h"

// Followed by room for one GridCell for each column.
struct GridRows::Attachment {
    int data;
    bool selected;
    int cellCount;
    // Where the row was last seen; rows inserted or deleted above it since then make it wrong.
    int position;

    // The cells start right behind the header, in the space that Attach has reserved.
    GridCell* Cells() { return reinterpret_cast<GridCell*>(this + 1); }
};

void GridRows::AddColumn(std::string_view title, const GridColumn& column) {
    m_table.AddField(title, static_cast<FieldType>(column.type), column.size, column.decimals, column.key);
}

GridRows::Attachment* GridRows::AttachmentOf(int row) const {
    return static_cast<Attachment*>(m_table.GetAttachment(row));
}

void GridRows::Attach(int row, int data) {
    // Room is reserved for the columns that exist now, which is why columns cannot be added once
    // there are rows.
    void* block = m_table.SetAttachment(row, sizeof(Attachment) + m_table.Fields().size() * sizeof(GridCell));
    new (block) Attachment{.data = data, .position = row};
    m_recordsByData.emplace(data, m_table.GetRecord(row));
}

int GridRows::Insert(int data, bool append) {
    const int row = m_table.AddEmptyRecord(append);
    Attach(row, data);
    return row;
}

void GridRows::Append(std::vector<FieldRecordPtr> records) {
    int row = Count();
    // With 3 rows and 2 new records the count becomes 5, and rows 3 and 4 get their blocks.
    for (const int count = m_table.AppandRecords(std::move(records)); row < count; ++row) Attach(row, 0);
}

void GridRows::Delete(int row) {
    // Must come before the deletion, as the entry is found by the row's data and record.
    m_recordsByData.erase({Data(row), m_table.GetRecord(row)});
    m_table.DeleteRecord(row);
}

void GridRows::Clear() {
    m_recordsByData.clear();
    m_table.FreeRecords();
}

void GridRows::Reset() {
    Clear();
    m_table.Reset();
}

void GridRows::Sort(int firstRow, const GridColumn& column, SortDirection direction) {
    std::vector<std::string_view> texts;
    // These are views of the table's texts, so the order is worked out before any record moves.
    for (int row = firstRow; row < Count(); ++row) texts.push_back(Text(row, column.key));
    const std::vector<int> order = GridSortOrder(texts, column, direction);

    const std::span<FieldRecordPtr> records = m_table.GetIndexBlock().subspan(firstRow);
    // The records are moved aside first, as filling the places directly would overwrite some not
    // yet placed. An order of 1, 0 with firstRow 2 puts the record of row 3 into row 2.
    std::vector<FieldRecordPtr> before(std::move_iterator(records.begin()), std::move_iterator(records.end()));
    for (int place = 0; place < std::ssize(order); ++place) {
        records[place] = std::move(before[order[place]]);
        AttachmentOf(firstRow + place)->position = firstRow + place;
    }
}

int GridRows::Data(int row) const {
    const Attachment* attachment = AttachmentOf(row);
    return attachment ? attachment->data : -1;
}

void GridRows::SetData(int row, int data) {
    Attachment* attachment = AttachmentOf(row);
    if (!attachment) return;
    // The old data is part of the entry's key, so the entry goes before the data changes.
    m_recordsByData.erase({attachment->data, m_table.GetRecord(row)});
    m_recordsByData.emplace(data, m_table.GetRecord(row));
    attachment->data = data;
}

// Records with equal data are ordered by address, not by row, so all of them are compared for the
// lowest row.
int GridRows::FindByData(int data) const {
    int first = -1;
    for (auto entry = m_recordsByData.lower_bound({data, nullptr});
         entry != m_recordsByData.end() && entry->first == data; ++entry) {
        const FieldRecord* record = entry->second;
        int& position = reinterpret_cast<Attachment*>(record->attachment.get())->position;
        // The remembered position is checked before use and searched for only when stale: after an
        // insertion at the top, a record remembered at 5 is found at 6 and that is stored.
        if (m_table.GetRecord(position) != record) position = m_table.PositionOfRecord(record);
        if (first < 0 || position < first) first = position;
    }
    return first;
}

bool GridRows::IsSelected(int row) const {
    const Attachment* attachment = AttachmentOf(row);
    return attachment && attachment->selected;
}

void GridRows::SetSelected(int row, bool selected) {
    if (Attachment* attachment = AttachmentOf(row)) attachment->selected = selected;
}

GridCell* GridRows::SetText(int row, GridKey key, std::string_view text) {
    Attachment* attachment = AttachmentOf(row);
    if (!attachment || !m_table.FindField(key.Value())) return nullptr;
    m_table.SetString(row, key.Value(), text);
    if (GridCell* cell = FindCell(row, key)) return cell;
    // Cells are added in the order of first use, one for each key. As the key must be a column's,
    // they fit the reserved room.
    return new (attachment->Cells() + attachment->cellCount++) GridCell{.key = key.Value()};
}

GridCell* GridRows::FindCell(int row, GridKey key) const {
    Attachment* attachment = AttachmentOf(row);
    if (!attachment) return nullptr;
    const std::span cells(attachment->Cells(), attachment->cellCount);
    const auto found = std::ranges::find(cells, key.Value(), &GridCell::key);
    return found == cells.end() ? nullptr : &*found;
}
