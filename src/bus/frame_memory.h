// Memory that one module takes and another gives back. The frame serves it, to any thread.
#pragma once

#include <cstddef>

// A block of the frame's heap, not zeroed; null when there is none or no frame is linked.
void* AllocGlobalMemory(std::size_t size);
bool FreeGlobalMemory(void* block);
// The blocks of the frame's heap that are out now, by which a leak shows.
int CountGlobalMemory();

// A zeroed block of the Windows global heap, which outlives the frame.
void* AllocTrueGlobalMemory(std::size_t size);
bool FreeTrueGlobalMemory(void* block);

// A zeroed record in frame memory, followed by `extraBytes`.
void* AllocZeroedGlobalMemory(std::size_t size);
template <class Record>
Record* AllocGlobalRecord(std::size_t extraBytes = 0) {
    return static_cast<Record*>(AllocZeroedGlobalMemory(sizeof(Record) + extraBytes));
}
