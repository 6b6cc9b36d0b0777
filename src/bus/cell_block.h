// The chained blocks of frame memory that hold request lines, reply lines and table rows.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "bus/frame_memory.h"
#include "bus/layout.h"
#include "bus/param_table.h"
#include "bus/text.h"

// A header followed by `capacity` cells of text. `Block` is the kind of block that derives from it.
template <class Block>
struct CellBlock {
    using Cell = char[kCellSize];

    std::int32_t capacity;
    std::int32_t used;
    std::int32_t reserved;
    std::int32_t multiRecord;
    Block* previous;
    Block* next;

    // An unlinked block of empty cells, none of them in use; null when there is no memory.
    static Block* New(int capacity) {
        if (capacity < 0) return nullptr;
        Block* block = AllocGlobalRecord<Block>(capacity * kCellSize);
        if (block) block->capacity = capacity;
        return block;
    }

    // A cell beyond the block reads as empty and is not written.
    std::string_view Text(int index) const { return Has(index) ? FieldText(Cells()[index]) : ""; }
    void SetText(int index, std::string_view text) {
        if (!Has(index)) return;
        CopyText(Cells()[index], text);
        if (used <= index) used = index + 1;
    }

    // Fills the first unused cell; false when there is none.
    bool Append(std::string_view text) {
        if (!Has(used)) return false;
        SetText(used, text);
        return true;
    }

    Cell* Cells() { return reinterpret_cast<Cell*>(this + 1); }
    const Cell* Cells() const { return reinterpret_cast<const Cell*>(this + 1); }

private:
    bool Has(int index) const { return index >= 0 && index < capacity; }
};

// One row of a table or of a reply, read by named cell: order[OrderCell::Status].
struct RowBlock : CellBlock<RowBlock> {
    std::string_view operator[](auto cell) const { return Text(static_cast<int>(cell)); }
    int Int(auto cell) const { return ToInt((*this)[cell]); }
    double Double(auto cell) const { return ToDouble((*this)[cell]); }
    void Set(auto cell, const BusItem& value) { SetText(static_cast<int>(cell), value.Text()); }
};

// One command of a request. `multiRecord` tells the connection to fetch the records that the reply announces.
struct RequestLineBlock : CellBlock<RequestLineBlock> {
    std::string_view Line() const { return Text(0); }
};

// The reply to one command: its status line and, for a multi-record reply, one data line for each record.
struct ResultSet : CellBlock<ResultSet> {
    std::string_view StatusLine() const { return Text(0); }
    int DataLineCount() const { return used - 1; }
    std::string_view DataLine(int index) const { return Text(index + 1); }
};

static_assert(!kIs32Bit || (sizeof(RowBlock) == 24 && sizeof(RequestLineBlock) == 24 && sizeof(ResultSet) == 24));
static_assert(!kIs32Bit || (offsetof(RowBlock, multiRecord) == 12 && offsetof(RowBlock, next) == 20));

template <class Block>
void FreeBlockChain(Block* first) {
    while (first) {
        Block* next = first->next;
        FreeGlobalMemory(first);
        first = next;
    }
}

// Links a block behind the last one of a chain, which may be empty.
template <class Block>
void AppendToChain(Block*& first, Block* block) {
    Block** link = &first;
    for (; *link; link = &(*link)->next) block->previous = *link;
    *link = block;
}
