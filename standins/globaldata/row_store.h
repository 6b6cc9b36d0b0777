#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using StoredRow = std::vector<std::string>;
// The value wanted in each column. A column that a row does not have counts as empty.
using RowKey = std::map<int, std::string>;

RowKey KeyOf(const StoredRow& row, const std::vector<int>& columns);

// The rows of one table, at positions that stay the same until the next Assign. The first search by a set of columns
// builds an index for them, so that later searches and changes cost the same in a large table as in a small one.
// The owner does the locking.
class RowStore {
public:
    std::size_t Size() const { return m_rows.size(); }
    const StoredRow& At(std::size_t position) const { return m_rows[position]; }

    // The positions of the matching rows, valid until the next change.
    const std::set<std::size_t>& Find(const RowKey& key);

    void Assign(std::vector<StoredRow> rows);
    std::size_t Append(StoredRow row);
    void Replace(std::size_t position, StoredRow row);

private:
    using Index = std::unordered_map<std::string, std::set<std::size_t>>;

    std::vector<StoredRow> m_rows;
    std::map<std::vector<int>, Index> m_indexes;  // by the columns that they cover, ascending
};
