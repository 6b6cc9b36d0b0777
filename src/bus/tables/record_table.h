#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

// A list of plain records in one block of the Windows global heap, so that any module can grow or free it.
template <class Record>
class RecordTable {
public:
    static_assert(std::is_trivially_copyable_v<Record>);
    static constexpr int kGrowStep = 10;

    RecordTable() = default;
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;
    ~RecordTable() { Clear(); }

    // Valid until the next Add or Clear.
    std::span<Record> Records() const {
        return m_block ? std::span(First(m_block), m_block->count) : std::span<Record>();
    }
    int Capacity() const { return m_block ? m_block->capacity : 0; }

    // The first record that `matches`, or null.
    Record* Find(auto matches) const {
        const std::span<Record> records = Records();
        const auto found = std::ranges::find_if(records, matches);
        return found == records.end() ? nullptr : &*found;
    }

    // False, with the table as it was, when there is no memory.
    bool Add(Record record) {
        if (std::ssize(Records()) == Capacity() && !Grow()) return false;
        First(m_block)[m_block->count++] = record;
        return true;
    }

    // Takes out one of this table's records; the rest keep their order.
    void Remove(Record* record) {
        std::copy(record + 1, First(m_block) + m_block->count, record);
        --m_block->count;
    }

    void Clear() {
        if (m_block) GlobalFree(m_block);
        m_block = nullptr;
    }

private:
    // Followed by `capacity` records.
    struct Block {
        std::int32_t capacity;
        std::int32_t count;
    };

    static Record* First(Block* block) { return reinterpret_cast<Record*>(block + 1); }

    bool Grow() {
        const int capacity = Capacity() + kGrowStep;
        auto* grown = static_cast<Block*>(GlobalAlloc(GPTR, sizeof(Block) + capacity * sizeof(Record)));
        if (!grown) return false;
        *grown = {capacity, static_cast<std::int32_t>(Records().size())};
        std::ranges::copy(Records(), First(grown));
        Clear();
        m_block = grown;
        return true;
    }

    Block* m_block = nullptr;
};
