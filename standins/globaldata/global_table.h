#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "bus/records/global_tables.h"
#include "standins/globaldata/row_store.h"

struct TableWatch {
    std::string module;
    std::string command;
    int id = 0;

    bool operator==(const TableWatch&) const = default;
};

// One table with its watchers. They are called on the changing thread with no lock held, and may read or change the
// table. During a refill they see it grow row by row, while other threads see all the new rows at once: the
// linked-order thread must not miss an order because a window is still drawing.
class GlobalTable {
public:
    // Shorter rows are filled up to `cellCount`.
    explicit GlobalTable(std::size_t cellCount) : m_cellCount(cellCount) {}

    std::vector<StoredRow> Find(const RowKey& key);
    // One row, or none.
    std::vector<StoredRow> At(int position);

    void Refill(std::vector<StoredRow> rows);
    void Modify(StoredRow row, const std::vector<int>& keyColumns);

    // A window that is created again registers again, and is still told once.
    void Watch(TableWatch watch);

private:
    std::size_t VisibleCount() const;
    void Notify(std::unique_lock<std::mutex>& lock, TableChange change, std::size_t position = 0);

    const std::size_t m_cellCount;
    std::mutex m_lock;
    RowStore m_rows;
    std::vector<TableWatch> m_watches;
    unsigned m_refillNo = 0;      // tells a refill that a watcher has started another
    DWORD m_refillThread = 0;     // 0 between refills
    std::size_t m_announced = 0;  // rows of the running refill that the watchers know of
};
