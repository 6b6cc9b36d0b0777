/*
 * Serves blocks from a private Windows heap that the first allocation makes. HEAP_NO_SERIALIZE
 * turns off the heap's own locking, so each allocation and release must hold m_lock.
 */
#include "bus/locked_heap.h"

namespace {

HANDLE CreateHeapFor(std::size_t firstBlockSize) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::size_t granularity = system.dwAllocationGranularity;
    // Starts with more than the first block needs: at a granularity of 65536, 100000 bytes give
    // 131072. The maximum of 0 lets the heap grow.
    return HeapCreate(HEAP_NO_SERIALIZE, granularity * (firstBlockSize / granularity + 1), 0);
}

}  // namespace

LockedHeap::~LockedHeap() {
    if (m_heap) HeapDestroy(m_heap);
}

void* LockedHeap::Alloc(std::size_t size) {
    const std::lock_guard lock(m_lock);
    if (!m_heap) m_heap = CreateHeapFor(size);
    void* const block = m_heap ? HeapAlloc(m_heap, HEAP_NO_SERIALIZE, size) : nullptr;
    if (block) ++m_blocksOut;
    return block;
}

bool LockedHeap::Free(void* block) {
    const std::lock_guard lock(m_lock);
    if (!m_heap || !HeapFree(m_heap, HEAP_NO_SERIALIZE, block)) return false;
    --m_blocksOut;
    return true;
}
