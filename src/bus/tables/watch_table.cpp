/*
 * Keeps rows of text cells under columns of fixed width and reports row changes through one
 * callback. Define comes first, because it resets everything but the name; columns, watchers and
 * rows follow. Rows enter through AppendRow and LoadRows and change through UpdateRow, all of
 * which write with Store and then call Tell, so the callback already sees the new cells.
 */
#include "bus/tables/watch_table.h"

#include <algorithm>

namespace {

// An update that leaves this column empty does not take its value away.
constexpr int kStickyColumn = 21;
// Counts from 0 and is a position in the key list, not a column.
constexpr int kTrimmedKey = 2;

}  // namespace

void WatchTable::Reset() {
    m_columnCapacity = 0;
    m_columns.clear();
    m_rows.clear();
    m_watchers.clear();
    m_callback = nullptr;
}

bool WatchTable::Define(std::string_view name, int columnCapacity, Callback callback) {
    if (columnCapacity <= 0) return false;
    Reset();
    CopyText(m_name, name);
    m_columnCapacity = columnCapacity;
    m_callback = std::move(callback);
    return true;
}

bool WatchTable::AddColumn(int width, std::uint8_t kind, std::uint8_t flag) {
    // A negative width would turn into a huge byte limit in SetCell. After Reset the capacity is
    // 0, so no column is accepted until Define.
    if (width < 0 || GetColumnCount() == m_columnCapacity) return false;
    m_columns.push_back({width, kind, flag});
    // Each row must stay as long as m_columns, since cells are indexed after a check against the
    // column count only.
    for (std::vector<std::string>& row : m_rows) row.emplace_back();
    return true;
}

void WatchTable::AddWatcher(std::string_view module, std::string_view command, int id) {
    TableWatcher& watcher = m_watchers.emplace_back();
    CopyText(watcher.module, module);
    CopyText(watcher.command, command);
    watcher.id = static_cast<std::uint16_t>(id);
}

std::string_view WatchTable::GetCell(int row, int column) const {
    return HasRow(row) && HasColumn(column) ? std::string_view(m_rows[row][column]) : "";
}

bool WatchTable::SetCell(int row, int column, std::string_view text) {
    if (!HasRow(row) || !HasColumn(column)) return false;
    m_rows[row][column] = CutText(text, m_columns[column].width);
    return true;
}

// Columns past the block's used cells keep their text: with 5 columns and 3 used cells, columns 3
// and 4 stay as they were.
void WatchTable::Store(int row, const RowBlock& cells) {
    for (int column = 0; column < std::min(GetColumnCount(), cells.used); ++column) {
        if (column != kStickyColumn || !cells[column].empty()) SetCell(row, column, cells[column]);
    }
}

bool WatchTable::AppendRow(const RowBlock& cells) {
    // Refuses a table without columns as well as one whose columns all have width 0, as neither
    // could hold any text.
    if (std::ranges::none_of(m_columns, &Column::width)) return false;
    const int row = GetRowCount();
    m_rows.emplace_back(m_columns.size());
    Store(row, cells);
    Tell(TableChange::Inserted, row, &cells);
    return true;
}

// Watchers hear Cleared, one Inserted for each row, then BatchEnd. An empty chain stops after
// Cleared, and a refused row ends the load without BatchEnd.
bool WatchTable::LoadRows(const RowBlock* first) {
    Clear();
    if (!first) return true;
    for (const RowBlock* cells = first; cells; cells = cells->next) {
        if (!AppendRow(*cells)) return false;
    }
    Tell(TableChange::BatchEnd);
    return true;
}

bool WatchTable::UpdateRow(int row, const RowBlock& cells) {
    if (!HasRow(row)) return false;
    Store(row, cells);
    Tell(TableChange::Updated, row, &cells);
    return true;
}

void WatchTable::Clear() {
    m_rows.clear();
    Tell(TableChange::Cleared);
}

int WatchTable::FindRow(int column, std::string_view text, int firstRow) const {
    return Find({{column, text}}, firstRow);
}

int WatchTable::Find(std::initializer_list<Key> keys, int firstRow) const {
    for (int row = firstRow; HasRow(row); ++row) {
        const auto matches = [&](const Key& key) {
            const std::string_view cell = GetCell(row, key.column);
            // The position comes from the key's address, so the lambda must take the key by
            // reference.
            const bool trimmed = &key - keys.begin() == kTrimmedKey;
            // GetCell gives "" for an unknown column, which an empty key would match without the
            // HasColumn test.
            return HasColumn(key.column) && (trimmed ? TrimText(cell) == TrimText(key.text) : cell == key.text);
        };
        if (std::ranges::all_of(keys, matches)) return row;
    }
    return -1;
}

// By copy, because the callback may add a watcher or reset the table.
void WatchTable::Tell(TableChange change, int row, const RowBlock* cells) const {
    const Callback callback = m_callback;
    if (!callback) return;
    // A watcher added by the callback hears only later changes.
    for (const TableWatcher& watcher : std::vector(m_watchers)) callback(change, watcher, row, cells);
}
