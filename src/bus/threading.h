// Owners for the Win32 objects that worker threads are made of.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "winkit/handles.h"

// A Windows event, unsignalled at first. It is false when the system had none to give.
class Event {
public:
    enum class Reset { Manual, Automatic };

    explicit Event(Reset reset = Reset::Manual)
        : m_handle(CreateEventA(nullptr, reset == Reset::Manual, FALSE, nullptr)) {}

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    HANDLE Handle() const { return m_handle.Handle(); }

    void Set() const { SetEvent(Handle()); }
    void Clear() const { ResetEvent(Handle()); }
    // False when the time ran out.
    bool Wait(DWORD ms = INFINITE) const { return WaitForSingleObject(Handle(), ms) == WAIT_OBJECT_0; }

private:
    KernelHandle m_handle;
};

// A lock, for std::lock_guard, whose holder can wait for a change. Unlike an event it costs no system call unless a
// thread has to sleep.
class Monitor {
public:
    void lock() { AcquireSRWLockExclusive(&m_lock); }
    void unlock() { ReleaseSRWLockExclusive(&m_lock); }

    // Gives the lock up while the condition is false.
    void WaitUntil(auto condition) {
        while (!condition()) SleepConditionVariableSRW(&m_changed, &m_lock, INFINITE, 0);
    }
    // The same for at most `ms`.
    void WaitUntil(auto condition, DWORD ms) {
        const DWORD start = GetTickCount();
        for (DWORD passed = 0; !condition() && passed < ms; passed = GetTickCount() - start) {
            SleepConditionVariableSRW(&m_changed, &m_lock, ms - passed, 0);
        }
    }
    void NotifyAll() { WakeAllConditionVariable(&m_changed); }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
};

// A thread that its owner stops and joins. The destructor does not wait: it may run under the loader's lock, where no
// thread can end.
class WorkerThread {
public:
    bool Start(std::function<void()> body);
    // Waits for the body to return; does nothing when none was started. False when the time ran out.
    bool Join(DWORD ms = INFINITE);
    bool IsStarted() const { return static_cast<bool>(m_handle); }

private:
    std::function<void()> m_body;
    KernelHandle m_handle;
};
