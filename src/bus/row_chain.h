#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "bus/cell_block.h"

// Owns a chain of rows in frame memory. `chain->...` and `*chain` are its first row:
//     for (const RowBlock& order : GetTableRecord(...)) ...
class RowChain {
public:
    class Iterator {
    public:
        using value_type = RowBlock;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(RowBlock* row = nullptr) : m_row(row) {}
        RowBlock& operator*() const { return *m_row; }
        RowBlock* operator->() const { return m_row; }
        Iterator& operator++() { return *this = Iterator(m_row->next); }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        RowBlock* m_row;
    };

    RowChain() = default;
    // Takes over a chain, as one that the global data handed out.
    explicit RowChain(RowBlock* first);
    RowChain(RowChain&& other) noexcept { *this = std::move(other); }
    RowChain& operator=(RowChain&& other) noexcept;
    ~RowChain() { FreeAll(); }

    // Chains of one row; empty when there is no memory.
    static RowChain NewRow(int cellCount);
    static RowChain FromCells(std::span<const std::string> cells);
    static RowChain CopyOf(const RowBlock& row);

    explicit operator bool() const { return m_first != nullptr; }
    RowBlock* First() const { return m_first; }
    RowBlock& operator*() const { return *m_first; }
    RowBlock* operator->() const { return m_first; }
    Iterator begin() const { return Iterator(m_first); }
    Iterator end() const { return Iterator(); }

    int Count() const;
    // Null when the chain is shorter.
    RowBlock* GetAt(int index) const;

    // Adds a row of `cellCount` empty cells, all in use; null when there is no memory.
    RowBlock* AppendNew(int cellCount);
    // Takes over the rows of `other`.
    void Append(RowChain other);

    // Hands the rows over to the caller.
    RowBlock* Detach();
    void FreeAll() { FreeBlockChain(Detach()); }

private:
    RowBlock* m_first = nullptr;
    RowBlock* m_last = nullptr;
};

// Adds a cell to a chain's only row, which is made or moved into a larger block as needed. False without memory.
bool AppendRowCell(RowChain& row, std::string_view text);
bool AppendRowCellInt(RowChain& row, int number);

// Empty when the cell is not in use.
std::string_view GetRowCellText(const RowChain& row, int index);
