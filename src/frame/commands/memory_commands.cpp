// Memory that one module takes and another gives back. The result argument is the address of the caller's pointer, and
// the result size the number of bytes wanted. Any thread may call.
#include "bus/locked_heap.h"
#include "frame/commands/dispatcher.h"

namespace {

LockedHeap theFrameHeap;

int Allocate(const BusCall& call, void* (*take)(unsigned size)) {
    auto* const block = static_cast<void**>(call.result);
    if (!block) return 0;
    *block = call.resultSize < 0 ? nullptr : take(call.resultSize);
    return *block != nullptr;
}

int Release(const BusCall& call, bool (*giveBack)(void* block)) {
    auto* const block = static_cast<void**>(call.result);
    if (!block || (*block && !giveBack(*block))) return 0;
    *block = nullptr;
    return 1;
}

int AllocFrameBlock(const BusCall& call) {
    return Allocate(call, [](unsigned size) { return theFrameHeap.Alloc(size); });
}

int FreeFrameBlock(const BusCall& call) {
    return Release(call, [](void* block) { return theFrameHeap.Free(block); });
}

int CountFrameBlocks(const BusCall&) {
    return static_cast<int>(theFrameHeap.BlocksOut());
}

int AllocWindowsBlock(const BusCall& call) {
    return Allocate(call, [](unsigned size) { return GlobalAlloc(GPTR, size); });
}

int FreeWindowsBlock(const BusCall& call) {
    return Release(call, [](void* block) { return GlobalFree(block) == nullptr; });
}

constexpr FrameCommand kCommands[] = {
    {"_AllocGlobalMemory", AllocFrameBlock},
    {"_FreeGlobalMemory", FreeFrameBlock},
    {"_CountGlobalMemory", CountFrameBlocks},
    {"_AllocTrueGlobalMemory", AllocWindowsBlock},
    {"_FreeTrueGlobalMemory", FreeWindowsBlock},
};

}  // namespace

CommandTable MemoryCommands() {
    return kCommands;
}
