#include "standins/globaldata/row_store.h"

#include <utility>

namespace {

// No cell holds a zero byte, so it can end each value.
std::string Joined(const RowKey& key) {
    std::string joined;
    for (const auto& [column, value] : key) joined.append(value).push_back('\0');
    return joined;
}

}  // namespace

RowKey KeyOf(const StoredRow& row, const std::vector<int>& columns) {
    RowKey key;
    for (const int column : columns) key[column] = column >= 0 && std::cmp_less(column, row.size()) ? row[column] : "";
    return key;
}

const std::set<std::size_t>& RowStore::Find(const RowKey& key) {
    std::vector<int> columns;
    for (const auto& [column, value] : key) columns.push_back(column);

    const auto [entry, isNew] = m_indexes.try_emplace(columns);
    Index& index = entry->second;
    if (isNew) {
        for (std::size_t row = 0; row < m_rows.size(); ++row) index[Joined(KeyOf(m_rows[row], columns))].insert(row);
    }

    static const std::set<std::size_t> kNone;
    const auto found = index.find(Joined(key));
    return found != index.end() ? found->second : kNone;
}

void RowStore::Assign(std::vector<StoredRow> rows) {
    m_rows = std::move(rows);
    m_indexes.clear();
}

std::size_t RowStore::Append(StoredRow row) {
    const std::size_t position = m_rows.size();
    m_rows.push_back(std::move(row));
    for (auto& [columns, index] : m_indexes) index[Joined(KeyOf(m_rows.back(), columns))].insert(position);
    return position;
}

void RowStore::Replace(std::size_t position, StoredRow row) {
    for (auto& [columns, index] : m_indexes) {
        const std::string before = Joined(KeyOf(m_rows[position], columns));
        const std::string after = Joined(KeyOf(row, columns));
        if (before == after) continue;
        index[before].erase(position);
        if (index[before].empty()) index.erase(before);
        index[after].insert(position);
    }
    m_rows[position] = std::move(row);
}
