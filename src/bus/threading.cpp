/*
 * Runs a stored function on its own thread. The thread works on m_body through a pointer, so the
 * WorkerThread must stay in place until Join returns true.
 */
#include "bus/threading.h"

#include <process.h>

namespace {

// An exception that leaves the body ends the process, because of noexcept.
unsigned WINAPI RunBody(void* body) noexcept {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

}  // namespace

bool WorkerThread::Start(std::function<void()> body) {
    if (IsStarted()) return false;
    m_body = std::move(body);
    m_handle.Reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunBody, &m_body, 0, nullptr)));
    return IsStarted();
}

bool WorkerThread::Join(DWORD ms) {
    if (IsStarted() && WaitForSingleObject(m_handle.Handle(), ms) == WAIT_TIMEOUT) return false;
    m_handle.Reset();
    return true;
}
