#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <mutex>

// A private heap that any thread may use. Destroying it releases every block that is still out.
class LockedHeap {
public:
    LockedHeap() = default;
    LockedHeap(const LockedHeap&) = delete;
    LockedHeap& operator=(const LockedHeap&) = delete;
    ~LockedHeap();

    // Not zeroed; null when there is no memory.
    void* Alloc(std::size_t size);
    // False when the heap rejects the address.
    bool Free(void* block);
    // The blocks that are out now.
    std::size_t BlocksOut() const { return m_blocksOut; }

private:
    HANDLE m_heap = nullptr;  // made by the first allocation
    std::mutex m_lock;
    std::atomic<std::size_t> m_blocksOut = 0;
};
