#include "tests/terminal/probe/held_threads.h"

#include "tests/terminal/probe/heap_frames.h"

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kTries = 500;  // a thread leaves a heap function within microseconds, unless it is starved
constexpr DWORD kPauseMs = 1;
constexpr DWORD kSuspendFailed = static_cast<DWORD>(-1);

bool HasEnded(HANDLE thread) {
    return ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
}

// The threads of this process, but this one.
std::vector<DWORD> OtherThreadIds() {
    std::vector<DWORD> ids;
    const KernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{.dwSize = sizeof entry};
    for (bool more = snapshot && ::Thread32First(snapshot.Handle(), &entry); more;
         more = ::Thread32Next(snapshot.Handle(), &entry)) {
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId() && entry.th32ThreadID != ::GetCurrentThreadId()) {
            ids.push_back(entry.th32ThreadID);
        }
    }
    return ids;
}

}  // namespace

OtherThreadsHeld::OtherThreadsHeld() {
    FindTheHeapFunctions();
    for (int attempt = 0; attempt < kTries && !m_held; ++attempt) {
        if (attempt > 0) ::Sleep(kPauseMs);
        m_held = HoldAll();
        if (!m_held) LetGo();
    }
}

OtherThreadsHeld::~OtherThreadsHeld() {
    LetGo();
}

bool OtherThreadsHeld::HoldAll() {
    // A thread that has ended may give its id to a new one.
    for (std::size_t known = m_threads.size(); known-- > 0;) {
        if (!HasEnded(m_threads[known].Handle())) continue;
        m_threads.erase(m_threads.begin() + known);
        m_ids.erase(m_ids.begin() + known);
    }
    for (const DWORD id : OtherThreadIds()) {
        if (std::ranges::find(m_ids, id) != m_ids.end()) continue;
        constexpr DWORD kAccess = THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION | SYNCHRONIZE;
        KernelHandle thread(::OpenThread(kAccess, FALSE, id));
        if (!thread) continue;  // it has ended
        m_ids.push_back(id);
        m_threads.push_back(std::move(thread));
    }
    for (; m_suspended < static_cast<int>(m_threads.size()); ++m_suspended) {
        const HANDLE thread = m_threads[m_suspended].Handle();
        if (::SuspendThread(thread) == kSuspendFailed && !HasEnded(thread)) return false;
    }
    for (const KernelHandle& thread : m_threads) {
        if (!HasEnded(thread.Handle()) && MayBeInsideAHeapFunction(thread.Handle())) return false;
    }
    // None of the held threads can hold a heap's lock now, so the snapshot may allocate. A thread that began meanwhile
    // is held at the next attempt.
    return std::ranges::all_of(OtherThreadIds(), [&](DWORD id) { return std::ranges::find(m_ids, id) != m_ids.end(); });
}

void OtherThreadsHeld::LetGo() {
    for (; m_suspended > 0; --m_suspended) ::ResumeThread(m_threads[m_suspended - 1].Handle());
}
