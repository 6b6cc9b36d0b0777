#pragma once

#include <vector>

#include "winkit/handles.h"

// Holds every other thread of the terminal still, at a moment when none of them is inside a heap function, so that
// the heaps can be checked whole. A worker that is caught half-way through an allocation leaves a heap that looks
// damaged, and Wine's heap lock does not hold all of its work off. The threads go on at scope end.
class OtherThreadsHeld {
public:
    OtherThreadsHeld();
    OtherThreadsHeld(const OtherThreadsHeld&) = delete;
    OtherThreadsHeld& operator=(const OtherThreadsHeld&) = delete;
    ~OtherThreadsHeld();

    // False when no such moment came, or a thread could not be held.
    bool AreHeld() const { return m_held; }

private:
    bool HoldAll();
    void LetGo();

    std::vector<KernelHandle> m_threads;
    std::vector<DWORD> m_ids;
    int m_suspended = 0;  // the first of m_threads that are suspended
    bool m_held = false;
};
