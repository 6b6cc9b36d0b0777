#include "standins/globaldata/global_table.h"

#include <algorithm>
#include <utility>

#include "bus/bus_call.h"
#include "bus/row_chain.h"

std::vector<StoredRow> GlobalTable::Find(const RowKey& key) {
    const std::lock_guard lock(m_lock);
    std::vector<StoredRow> found;
    for (const std::size_t position : m_rows.Find(key)) {
        if (position < VisibleCount()) found.push_back(m_rows.At(position));
    }
    return found;
}

std::vector<StoredRow> GlobalTable::At(int position) {
    const std::lock_guard lock(m_lock);
    if (position < 0 || std::cmp_greater_equal(position, VisibleCount())) return {};
    return {m_rows.At(position)};
}

void GlobalTable::Refill(std::vector<StoredRow> rows) {
    for (StoredRow& row : rows) row.resize(std::max(row.size(), m_cellCount));

    std::unique_lock lock(m_lock);
    m_rows.Assign(std::move(rows));
    const unsigned refillNo = ++m_refillNo;
    m_refillThread = GetCurrentThreadId();
    m_announced = 0;

    Notify(lock, TableChange::Cleared);
    while (m_refillNo == refillNo && m_announced < m_rows.Size()) Notify(lock, TableChange::Inserted, m_announced++);
    if (m_refillNo != refillNo) return;
    m_refillThread = 0;
    Notify(lock, TableChange::BatchEnd);
}

void GlobalTable::Modify(StoredRow row, const std::vector<int>& keyColumns) {
    row.resize(std::max(row.size(), m_cellCount));

    std::unique_lock lock(m_lock);
    const std::set<std::size_t>& matches = m_rows.Find(KeyOf(row, keyColumns));
    const bool isNew = matches.empty();
    const std::size_t position = isNew ? m_rows.Size() : *matches.begin();
    if (isNew) {
        m_rows.Append(std::move(row));
    } else {
        m_rows.Replace(position, std::move(row));
    }
    if (m_refillThread && position >= m_announced) return;  // the running refill will come to it
    Notify(lock, isNew ? TableChange::Inserted : TableChange::Updated, position);
}

void GlobalTable::Watch(TableWatch watch) {
    const std::lock_guard lock(m_lock);
    if (std::ranges::find(m_watches, watch) == m_watches.end()) m_watches.push_back(std::move(watch));
}

std::size_t GlobalTable::VisibleCount() const {
    return m_refillThread == GetCurrentThreadId() ? m_announced : m_rows.Size();
}

void GlobalTable::Notify(std::unique_lock<std::mutex>& lock, TableChange change, std::size_t position) {
    const bool hasRow = change == TableChange::Inserted || change == TableChange::Updated;
    const unsigned refillNo = m_refillNo;
    for (std::size_t index = 0; index < m_watches.size() && m_refillNo == refillNo; ++index) {
        const TableWatch watch = m_watches[index];
        const StoredRow cells = hasRow ? m_rows.At(position) : StoredRow();
        lock.unlock();
        if (const RowChain row = hasRow ? RowChain::FromCells(cells) : RowChain(); row || !hasRow) {
            SendBus(watch.module.c_str(), watch.command.c_str(), {change, watch.id, row.First(), position});
        }
        lock.lock();
    }
}
