#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bus/records/global_tables.h"
#include "bus/row_chain.h"

// The cells of a push, "P|kind|cells...", as one row; none when the line has too few.
RowChain RowOfPush(std::string_view line, int cellCount);

// A global table into which rows are pushed. Pushes and replies overtake each other, so this keeps every row from going
// back: it refuses a push that is older than the row, and puts a pushed row back that an older reply has replaced
// or does not list yet.
class PushedTable {
public:
    struct Layout {
        std::string_view table;
        int cellCount;
        std::vector<int> keyCells;
        int (*progress)(const RowBlock&);  // never falls in a row's life
    };

    explicit PushedTable(Layout layout) : m_layout(std::move(layout)) {}

    std::string_view Name() const { return m_layout.table; }
    // The row as it was stored; none for a push that is late, doubled or cut short.
    RowChain Store(std::string_view line);
    // For the table's watch. The table cannot be written from there: Repair does that afterwards.
    void OnChange(TableChange change, const RowBlock* row);
    void Repair();
    void Forget();

private:
    struct Push {
        int progress;
        std::string line;
    };

    std::string KeyOf(const RowBlock& row) const;
    void Write(const RowBlock& row) const;

    Layout m_layout;
    std::map<std::string, Push> m_pushes;  // the latest of each key
    std::map<std::string, int> m_stored;   // the progress of the table's rows
    std::set<std::string> m_rolledBack;
};
