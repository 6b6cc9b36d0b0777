#include "bus/row_chain.h"

#include <utility>

namespace {

constexpr int kRowGrowStep = 10;

RowChain CopyWithCapacity(const RowBlock* row, int capacity) {
    RowChain copy(RowBlock::New(capacity));
    if (!copy || !row) return copy;
    for (int index = 0; index < row->capacity; ++index) copy->SetText(index, row->Text(index));
    copy->used = row->used;
    return copy;
}

}  // namespace

RowChain::RowChain(RowBlock* first) : m_first(first), m_last(first) {
    while (m_last && m_last->next) m_last = m_last->next;
}

RowChain& RowChain::operator=(RowChain&& other) noexcept {
    std::swap(m_first, other.m_first);
    std::swap(m_last, other.m_last);
    return *this;
}

RowChain RowChain::NewRow(int cellCount) {
    RowChain row(RowBlock::New(cellCount));
    if (row) row->used = cellCount;
    return row;
}

RowChain RowChain::FromCells(std::span<const std::string> cells) {
    RowChain row(RowBlock::New(static_cast<int>(cells.size())));
    if (row) {
        for (const std::string& cell : cells) row->Append(cell);
    }
    return row;
}

RowChain RowChain::CopyOf(const RowBlock& row) {
    return CopyWithCapacity(&row, row.capacity);
}

int RowChain::Count() const {
    return static_cast<int>(std::ranges::distance(*this));
}

RowBlock* RowChain::GetAt(int index) const {
    RowBlock* row = index < 0 ? nullptr : m_first;
    for (; row && index > 0; --index) row = row->next;
    return row;
}

RowBlock* RowChain::AppendNew(int cellCount) {
    RowChain row = NewRow(cellCount);
    RowBlock* added = row.First();
    Append(std::move(row));
    return added;
}

void RowChain::Append(RowChain other) {
    if (!other) return;
    other.m_first->previous = m_last;
    (m_last ? m_last->next : m_first) = other.m_first;
    m_last = other.m_last;
    other.Detach();
}

RowBlock* RowChain::Detach() {
    m_last = nullptr;
    return std::exchange(m_first, nullptr);
}

bool AppendRowCell(RowChain& row, std::string_view text) {
    if (row && row->Append(text)) return true;
    RowChain larger = CopyWithCapacity(row.First(), (row ? row->capacity : 0) + kRowGrowStep);
    if (!larger) return false;
    larger->Append(text);
    row = std::move(larger);
    return true;
}

bool AppendRowCellInt(RowChain& row, int number) {
    return AppendRowCell(row, std::to_string(number));
}

std::string_view GetRowCellText(const RowChain& row, int index) {
    return row && index < row->used ? row->Text(index) : "";
}
