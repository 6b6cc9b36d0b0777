// LockConsole.dll: locks the terminal on request, and when the trader has been idle for too long.
#include "bus/module.h"

#include "bus/bus_names.h"
#include "standins/lockconsole/console_lock.h"
#include "winkit/handles.h"

namespace {

// The frame's countdown goes by seconds.
constexpr int kTickMs = 1000;

ConsoleLock theLock;
HookHandle theInputHook;
UINT_PTR theTimer = 0;
int theLockTimeMs = 0;
int theIdleMs = 0;
bool theTraderActed = false;

LRESULT CALLBACK NoteInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const UINT message = reinterpret_cast<const MSG*>(lParam)->message;
        const bool isKey = message >= WM_KEYFIRST && message <= WM_KEYLAST;
        // Not a mere move of the mouse: Windows makes those up whenever a window changes.
        theTraderActed |= isKey || (message > WM_MOUSEMOVE && message <= WM_MOUSELAST);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void RestartCountdown() {
    theIdleMs = 0;
    SendBus(kFrameWindow, "_ResetLockTime");
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (std::exchange(theTraderActed, false) || theLock.IsLocked()) return RestartCountdown();
    theIdleMs += kTickMs;
    SendBus(kFrameWindow, "_SetLockTime");
    if (theIdleMs >= theLockTimeMs && !theLock.Lock()) RestartCountdown();
}

// The main window is closing, or its lock box was cleared, which nobody can do behind the lock.
int Stop() {
    if (theTimer) ::KillTimer(nullptr, std::exchange(theTimer, 0));
    theInputHook.Reset();
    theLock.DestroyWindow();
    return 1;
}

int Start(const BusCall& call) {
    if (!call.HasItems(1)) return 0;
    if (call.Int(0) <= 0) return call.Fail("锁屏时间无效！");
    theLockTimeMs = call.Int(0);
    theTimer = ::SetTimer(nullptr, theTimer, kTickMs, Tick);
    theInputHook.Reset(::SetWindowsHookExA(WH_GETMESSAGE, NoteInput, nullptr, ::GetCurrentThreadId()));
    theIdleMs = 0;
    return 1;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kLockConsole);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_QueryLockConsole")) return theLock.IsLocked();
    if (call.Is("_LockConsole")) return theLock.Lock();
    if (call.Is("_Initialize")) return Start(call);
    if (call.Is("_Terminate")) return Stop();
    return 0;
}
