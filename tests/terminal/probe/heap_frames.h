#pragma once

#include <windows.h>

// Tells whether a thread that is held still may be inside a heap function, by walking its frames that lie in the
// system's libraries, from the top. Each width reads the frames from the records that its libraries carry: unwind
// tables at 64 bits, call frame information at 32.

// Everything else reaches a heap through these, and none of them calls out of the system's libraries. A forwarded
// export is found where it leads.
// clang-format off
inline constexpr const char* kHeapFunctions[] = {
    "RtlAllocateHeap", "RtlFreeHeap", "RtlReAllocateHeap", "RtlSizeHeap", "RtlLockHeap", "RtlUnlockHeap",
    "RtlValidateHeap", "RtlWalkHeap", "RtlCreateHeap", "RtlDestroyHeap", "RtlCompactHeap", "RtlGetProcessHeaps",
    "RtlSetHeapInformation", "RtlQueryHeapInformation",
    "HeapAlloc", "HeapFree", "HeapReAlloc", "HeapSize", "HeapLock", "HeapUnlock", "HeapValidate", "HeapWalk",
    "HeapCreate", "HeapDestroy", "HeapCompact",
    "GlobalAlloc", "GlobalReAlloc", "GlobalFree", "GlobalLock", "GlobalUnlock", "GlobalSize", "GlobalHandle",
    "GlobalFlags",
    "LocalAlloc", "LocalReAlloc", "LocalFree", "LocalLock", "LocalUnlock", "LocalSize", "LocalHandle", "LocalFlags"};
// clang-format on
inline constexpr const char* kSystemLibraries[] = {"ntdll.dll", "kernelbase.dll", "kernel32.dll"};

// Reads the system's libraries. Called while every thread runs, since it takes the loader's lock and allocates.
void FindTheHeapFunctions();

// Walks the frames of a held thread that lie in the system's libraries, from the top. A thread that is inside a heap
// function has it among them; below them is the terminal's own code, which calls the heap but is no part of it. True
// also when the frames cannot be read: the caller then tries again later. Allocates nothing.
bool MayBeInsideAHeapFunction(HANDLE thread);

// Whether the code at `address` lies in a mapped image, and so may be a return address.
bool IsInImage(DWORD_PTR address);
