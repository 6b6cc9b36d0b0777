#include "tests/terminal/probe/held_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A worker that counts while it runs, as the connections' workers do their own work between allocations.
class Counter {
public:
    Counter() : m_thread([this](std::stop_token stop) { Count(stop); }) {}
    int Steps() const { return m_steps; }
    // A thread that is held does not move in the time that is watched.
    bool StaysStill() const {
        const int before = m_steps;
        ::Sleep(kWatchMs);
        return m_steps == before;
    }
    // One that is free moves as soon as it is given the processor, which on a busy machine may take a while.
    bool Moves() const {
        const int before = m_steps;
        for (ULONGLONG deadline = ::GetTickCount64() + kPatienceMs; ::GetTickCount64() < deadline; ::Sleep(1)) {
            if (m_steps != before) return true;
        }
        return false;
    }

private:
    static constexpr DWORD kWatchMs = 50;
    static constexpr ULONGLONG kPatienceMs = 30000;
    void Count(const std::stop_token& stop) {
        while (!stop.stop_requested()) ++m_steps;
    }
    std::atomic<int> m_steps = 0;
    std::jthread m_thread;
};

}  // namespace

TEST(OtherThreadsHeld, HoldsWorkersStillAndLetsThemGoAgain) {
    const Counter counter;
    const std::jthread waiter([](std::stop_token stop) {
        while (!stop.stop_requested()) ::Sleep(1);
    });
    {
        const OtherThreadsHeld others;
        ASSERT_TRUE(others.AreHeld());
        EXPECT_TRUE(counter.StaysStill());
    }
    EXPECT_TRUE(counter.Moves());
}

// A heap that another thread is changing looks damaged, so such a thread is not held until it has left the heap.
TEST(OtherThreadsHeld, WaitsForAThreadThatIsInsideAHeapFunction) {
    const HANDLE heap = ::HeapCreate(0, 0, 0);
    ASSERT_TRUE(heap);
    ASSERT_TRUE(::HeapLock(heap));
    std::atomic<bool> started = false;
    std::atomic<void*> block = nullptr;
    std::jthread allocator([&] {
        started = true;
        block = ::HeapAlloc(heap, 0, 64);  // waits for the lock, inside the heap function
    });
    while (!started) ::Sleep(1);
    // It may take a while to get from the flag into the heap function; until then it is held like any other.
    bool refused = false;
    for (ULONGLONG deadline = ::GetTickCount64() + 30000; !refused && ::GetTickCount64() < deadline; ::Sleep(1)) {
        refused = !OtherThreadsHeld().AreHeld();
    }
    EXPECT_TRUE(refused);

    ::HeapUnlock(heap);
    allocator.join();
    EXPECT_TRUE(OtherThreadsHeld().AreHeld());
    EXPECT_TRUE(::HeapFree(heap, 0, block));
    ::HeapDestroy(heap);
}
