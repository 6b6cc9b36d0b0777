#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bus/cell_block.h"
#include "bus/records/global_tables.h"

// Who wants to hear of a table's changes. The table only hands it to its callback.
struct TableWatcher {
    char module[64]{};
    char command[64]{};
    std::uint16_t id{};
};

// A table of text rows with columns of fixed widths, filled from reply rows, that reports each change once for each
// of its watchers. It belongs to one thread, and the callback runs inside the change.
class WatchTable {
public:
    // Only Inserted and Updated come with a row.
    using Callback =
        std::function<void(TableChange change, const TableWatcher& watcher, int row, const RowBlock* cells)>;

    // Drops the columns, rows, watchers and callback; the name stays.
    void Reset();
    bool Define(std::string_view name, int columnCapacity, Callback callback);
    // Kind and flag are the caller's own.
    bool AddColumn(int width, std::uint8_t kind = 0, std::uint8_t flag = 0);
    void AddWatcher(std::string_view module, std::string_view command, int id);

    std::string_view Name() const { return m_name; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    int GetColumnKind(int column) const { return HasColumn(column) ? m_columns[column].kind : 0; }
    int GetColumnFlag(int column) const { return HasColumn(column) ? m_columns[column].flag : 0; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    // Empty when there is no such cell.
    std::string_view GetCell(int row, int column) const;
    // Cuts the text to the column's width, and tells no watcher.
    bool SetCell(int row, int column, std::string_view text);
    bool SetCellNumber(int row, int column, int value) { return SetCell(row, column, std::to_string(value)); }

    bool AppendRow(const RowBlock& cells);
    // Replaces the rows by those of a chain, which may be empty.
    bool LoadRows(const RowBlock* first);
    bool UpdateRow(int row, const RowBlock& cells);
    void Clear();

    // The first row from `firstRow` on whose cells equal the texts, or -1. The third of several keys is compared
    // without the blanks around it.
    int FindRow(int column, std::string_view text, int firstRow = 0) const;
    struct Key {
        int column;
        std::string_view text;
    };
    int FindRow3(Key a, Key b, Key c, int firstRow = 0) const { return Find({a, b, c}, firstRow); }
    int FindRow4(Key a, Key b, Key c, Key d, int firstRow = 0) const { return Find({a, b, c, d}, firstRow); }

private:
    struct Column {
        int width;
        std::uint8_t kind;
        std::uint8_t flag;
    };

    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    int Find(std::initializer_list<Key> keys, int firstRow) const;
    void Store(int row, const RowBlock& cells);
    void Tell(TableChange change, int row = 0, const RowBlock* cells = nullptr) const;

    char m_name[64] = {};
    int m_columnCapacity = 0;
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<TableWatcher> m_watchers;
    Callback m_callback;
};
