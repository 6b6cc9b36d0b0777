/*
 * Keeps the rows of one global table from falling behind what was pushed. Store writes a push
 * unless something newer is known and remembers its line; OnChange follows each change of the
 * table and notes the keys whose row is older than their push or gone; Repair writes those pushes
 * again.
 */
#include "standins/hostshell/pushed_table.h"

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/separated_text.h"
#include "bus/wire_line.h"

// The last cell must not be empty. With 5 cells it starts after the 6th separator, 3 + 5 - 2, and
// a line with nothing there gives no row.
RowChain RowOfPush(std::string_view line, int cellCount) {
    constexpr int kFirstCellField = 3;
    if (GetTextAfterNthChar(line, kFieldSeparator, kFirstCellField + cellCount - 2).empty()) return {};
    RowChain row = RowChain::NewRow(cellCount);
    if (row) SplitReplyLine(kFirstCellField, cellCount, line, *row);
    return row;
}

// The line break after each cell keeps "1", "23" apart from "12", "3".
std::string PushedTable::KeyOf(const RowBlock& row) const {
    std::string key;
    for (const int cell : m_layout.keyCells) key.append(row[cell]).push_back('\n');
    return key;
}

void PushedTable::Write(const RowBlock& row) const {
    ParamTable items{m_layout.table, &row};
    for (const int cell : m_layout.keyCells) items.AddInt(cell);
    SendBus(kGlobalData, "_ModifyTableRecord", items);
}

RowChain PushedTable::Store(std::string_view line) {
    RowChain row = RowOfPush(line, m_layout.cellCount);
    if (!row) return {};
    const std::string key = KeyOf(*row);
    const int progress = m_layout.progress(*row);
    const auto earlier = m_pushes.find(key);
    // After a push at 5, one at 4 is refused, and another at 5 passes only if its text differs.
    if (earlier != m_pushes.end() && (progress < earlier->second.progress || line == earlier->second.line)) return {};
    if (const auto stored = m_stored.find(key); stored != m_stored.end() && progress < stored->second) return {};

    m_pushes[key] = {progress, std::string(line)};
    Write(*row);
    return row;
}

void PushedTable::OnChange(TableChange change, const RowBlock* row) {
    if (change == TableChange::Cleared) {
        m_stored.clear();
        m_rolledBack.clear();
        // Every push counts as missing until the reply's rows arrive and strike out their keys.
        for (const auto& [key, push] : m_pushes) m_rolledBack.insert(key);
    } else if (row) {
        const std::string key = KeyOf(*row);
        const int progress = m_stored[key] = m_layout.progress(*row);
        const auto push = m_pushes.find(key);
        if (push != m_pushes.end() && progress < push->second.progress) {
            m_rolledBack.insert(key);
        } else {
            m_rolledBack.erase(key);
        }
    }
}

void PushedTable::Repair() {
    // Write may bring OnChange, which alters this set, so each key is taken out first and no
    // iterator is kept.
    while (!m_rolledBack.empty()) {
        const std::string key = std::move(m_rolledBack.extract(m_rolledBack.begin()).value());
        if (const RowChain row = RowOfPush(m_pushes.at(key).line, m_layout.cellCount)) Write(*row);
    }
}

// m_stored stays, as it describes the table and not the pushes.
void PushedTable::Forget() {
    m_pushes.clear();
    m_rolledBack.clear();
}
