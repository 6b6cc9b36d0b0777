/*
 * Keeps the texts of a bus call in one block of fixed-size cells, which is replaced by a larger
 * one when it fills. Reads go through GetCount and GetItem, which check the header and the cell's
 * terminating zero, because another module may have filled the block. Writers check the header
 * before they touch a cell.
 */
#include "bus/param_table.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "bus/layout.h"
#include "bus/text.h"

// Modules share these bytes, so a changed layout must stop the build.
static_assert(sizeof(ParamTable::Block) == 8 && offsetof(ParamTable::Block, count) == 4);
static_assert(!kIs32Bit || sizeof(ParamTable) == 8);

ParamTable::ParamTable(std::initializer_list<BusItem> items) {
    // The first growth then makes exactly enough cells: three items take one allocation of three.
    // An empty list keeps the default step.
    if (items.size() > 0) m_growStep = static_cast<int>(items.size());
    for (const BusItem& item : items) AddString(CutText(item.Text(), kMaxCellText));
}

ParamTable ParamTable::WithGrowStep(int growStep) {
    ParamTable table;
    table.m_growStep = std::max(growStep, 1);
    return table;
}

ParamTable::ParamTable(ParamTable&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr)), m_growStep(other.m_growStep) {}

// The old block passes to the other table, whose destructor frees it.
ParamTable& ParamTable::operator=(ParamTable&& other) noexcept {
    std::swap(m_block, other.m_block);
    std::swap(m_growStep, other.m_growStep);
    return *this;
}

// Callers check the header first, since the copy below relies on the count. The old block is freed
// only after the copy, so a failed allocation leaves the table unchanged.
bool ParamTable::Grow(int step) {
    const int now = m_block ? m_block->capacity : 0;
    if (now > std::numeric_limits<int>::max() - step) return false;
    const int capacity = now + step;
    auto* larger = static_cast<Block*>(GlobalAlloc(GPTR, sizeof(Block) + capacity * kCellSize));
    if (!larger) return false;
    larger->capacity = capacity;
    larger->count = GetCount();
    if (m_block) std::memcpy(larger->Cells(), m_block->Cells(), m_block->count * kCellSize);
    Free();
    m_block = larger;
    return true;
}

bool ParamTable::Reserve(int count) {
    if (m_block && !m_block->HasSoundHeader()) return false;
    const int room = m_block ? m_block->capacity - m_block->count : 0;
    // With 10 cells, 8 of them used, a call for 5 more finds room for 2 and grows by 3.
    return count <= room || Grow(count - room);
}

bool ParamTable::AddString(std::string_view text) {
    if (text.size() > kMaxCellText || (m_block && !m_block->HasSoundHeader())) return false;
    // A caller's table that this module fills may carry any grow step and capacity.
    if ((!m_block || m_block->count == m_block->capacity) && !Grow(std::max(m_growStep, 1))) return false;
    return CopyText(m_block->Cells()[m_block->count++], text);
}

bool ParamTable::SetItem(int index, const BusItem& item) {
    // An item without its terminating zero is refused here too.
    if (!GetItem(index)) return false;
    CopyText(m_block->Cells()[index], item.Text());
    return true;
}

int ParamTable::GetCount() const {
    return m_block && m_block->HasSoundHeader() ? m_block->count : 0;
}

const char* ParamTable::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    const char* cell = m_block->Cells()[index];
    // The search stops at the cell's end, so it never runs into the next item.
    return std::memchr(cell, '\0', kCellSize) ? cell : nullptr;
}

bool ParamTable::IsReadable() const {
    if (!m_block) return true;
    if (!m_block->HasSoundHeader()) return false;
    const std::span cells(m_block->Cells(), m_block->count);
    return std::ranges::all_of(cells,
                               [](const Block::Cell& cell) { return std::memchr(cell, '\0', kCellSize) != nullptr; });
}

std::string_view ParamTable::GetText(int index) const {
    const char* item = GetItem(index);
    // A string_view must not be built from null.
    return item ? item : "";
}

int ParamTable::GetInt(int index) const {
    // Through 64 bits, so that a 32-bit pattern written as unsigned text arrives unchanged.
    return static_cast<int>(ToInt64(GetText(index)));
}

std::intptr_t ParamTable::GetAddress(int index) const {
    return static_cast<std::intptr_t>(ToInt64(GetText(index)));
}

void ParamTable::Clear() {
    if (m_block) m_block->count = 0;
}

bool ParamTable::Free() {
    // The pointer is cleared as the block goes, so a later Free or the destructor finds nothing.
    // GlobalFree returns null on success.
    return m_block && !GlobalFree(std::exchange(m_block, nullptr));
}
