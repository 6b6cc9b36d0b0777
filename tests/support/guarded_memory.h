// Memory that ends where an unreadable page begins: a read or write one byte beyond it faults at once, where the
// heap would have let it pass.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bus/param_table.h"

class GuardedBytes {
public:
    explicit GuardedBytes(std::size_t size);
    GuardedBytes(GuardedBytes&& other) noexcept;
    GuardedBytes& operator=(GuardedBytes&&) = delete;
    ~GuardedBytes();

    char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    std::string Bytes() const { return {m_data, m_size}; }

private:
    char* m_pages = nullptr;
    char* m_data = nullptr;
    std::size_t m_size;
};

// A table object as every module of the process sees it.
struct ParamTableImage {
    ParamTable::Block* block;
    std::int32_t growStep;
};
static_assert(sizeof(ParamTableImage) == sizeof(ParamTable));

// A table as a damaged caller may hand it over: `count` in the header, whatever the cells, and a block that ends
// with the last cell. A cell given as kCellSize bytes has no terminating zero.
class BrokenTable {
public:
    BrokenTable(std::string_view what, const std::vector<std::string>& cells, int count);

    ParamTable* Table() { return reinterpret_cast<ParamTable*>(&m_image); }
    // The header and the cells, to show that nobody wrote into them.
    std::string Bytes() const { return m_block.Bytes(); }
    const std::string& What() const { return m_what; }

private:
    std::string m_what;
    GuardedBytes m_block;
    ParamTableImage m_image;
};

// The ways in which a table can claim more than its block holds, for a reader of `itemsRead` items.
std::vector<BrokenTable> BrokenTables(int itemsRead);
