/*
 * Turns each request for shared memory into a bus command to the frame window, so that modules
 * need no common heap of their own. The two kinds of block have separate commands, and a block
 * must go back through the one that matches.
 */
#include "bus/frame_memory.h"

#include <climits>
#include <cstring>

#include "bus/bus_call.h"

namespace {

// The result size of these commands is the number of bytes wanted.
void* Allocate(const char* command, std::size_t size) {
    void* block = nullptr;
    // The block's address arrives in the local variable, which stays null when nothing is written.
    // The size travels as an int, so a larger one is not sent.
    if (size <= INT_MAX) SendBus(kFrameWindow, command, {}, {&block, static_cast<int>(size)});
    return block;
}

bool Release(const char* command, void* block) {
    return SendBus(kFrameWindow, command, {}, {&block});
}

}  // namespace

void* AllocGlobalMemory(std::size_t size) {
    return Allocate("_AllocGlobalMemory", size);
}

bool FreeGlobalMemory(void* block) {
    return Release("_FreeGlobalMemory", block);
}

int CountGlobalMemory() {
    return SendBus(kFrameWindow, "_CountGlobalMemory");
}

void* AllocTrueGlobalMemory(std::size_t size) {
    return Allocate("_AllocTrueGlobalMemory", size);
}

bool FreeTrueGlobalMemory(void* block) {
    return Release("_FreeTrueGlobalMemory", block);
}

void* AllocZeroedGlobalMemory(std::size_t size) {
    void* block = AllocGlobalMemory(size);
    return block ? std::memset(block, 0, size) : nullptr;
}
