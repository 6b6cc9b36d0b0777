#include "tests/support/guarded_memory.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

std::size_t PageSize() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

}  // namespace

GuardedBytes::GuardedBytes(std::size_t size) : m_size(size) {
    const std::size_t page = PageSize();
    const std::size_t readable = (size + page - 1) / page * page;
    m_pages = static_cast<char*>(VirtualAlloc(nullptr, readable + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD before = 0;
    if (!m_pages || !VirtualProtect(m_pages + readable, page, PAGE_NOACCESS, &before)) {
        throw std::runtime_error("no guarded memory");
    }
    m_data = m_pages + readable - size;
}

GuardedBytes::GuardedBytes(GuardedBytes&& other) noexcept
    : m_pages(std::exchange(other.m_pages, nullptr)), m_data(other.m_data), m_size(other.m_size) {}

GuardedBytes::~GuardedBytes() {
    if (m_pages) VirtualFree(m_pages, 0, MEM_RELEASE);
}

BrokenTable::BrokenTable(std::string_view what, const std::vector<std::string>& cells, int count)
    : m_what(what), m_block(sizeof(ParamTable::Block) + cells.size() * kCellSize) {
    auto* const block = reinterpret_cast<ParamTable::Block*>(m_block.Data());
    block->capacity = static_cast<std::int32_t>(cells.size());
    block->count = count;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        std::memcpy(block->Cells()[cell], cells[cell].data(), std::min(cells[cell].size(), kCellSize));
    }
    m_image = {block, ParamTable::kDefaultGrowStep};
}

std::vector<BrokenTable> BrokenTables(int itemsRead) {
    std::vector<std::string> unterminated(itemsRead, "0");
    unterminated.back() = std::string(kCellSize, 'x');
    std::vector<BrokenTable> tables;
    tables.emplace_back("a count beyond its cells", std::vector<std::string>{"0"}, std::max(itemsRead, 2));
    tables.emplace_back("an item without its terminating zero", unterminated, itemsRead);
    return tables;
}
