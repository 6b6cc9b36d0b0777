#include "tests/terminal/probe/held_threads.h"

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr int kTries = 500;  // a thread leaves a heap function within microseconds, unless it is starved
constexpr DWORD kPauseMs = 1;
constexpr int kDeepestSystemFrames = 64;
constexpr int kLongestUnwindChain = 8;
constexpr DWORD kSuspendFailed = static_cast<DWORD>(-1);

// Everything else reaches a heap through these, and none of them calls out of the system's libraries. A forwarded
// export is found where it leads.
// clang-format off
constexpr const char* kHeapFunctions[] = {
    "RtlAllocateHeap", "RtlFreeHeap", "RtlReAllocateHeap", "RtlSizeHeap", "RtlLockHeap", "RtlUnlockHeap",
    "RtlValidateHeap", "RtlWalkHeap", "RtlCreateHeap", "RtlDestroyHeap", "RtlCompactHeap", "RtlGetProcessHeaps",
    "RtlSetHeapInformation", "RtlQueryHeapInformation",
    "HeapAlloc", "HeapFree", "HeapReAlloc", "HeapSize", "HeapLock", "HeapUnlock", "HeapValidate", "HeapWalk",
    "HeapCreate", "HeapDestroy", "HeapCompact",
    "GlobalAlloc", "GlobalReAlloc", "GlobalFree", "GlobalLock", "GlobalUnlock", "GlobalSize", "GlobalHandle",
    "GlobalFlags",
    "LocalAlloc", "LocalReAlloc", "LocalFree", "LocalLock", "LocalUnlock", "LocalSize", "LocalHandle", "LocalFlags"};
// clang-format on
constexpr const char* kSystemLibraries[] = {"ntdll.dll", "kernelbase.dll", "kernel32.dll"};

// A system library's code, with the unwind data of its functions, which are sorted by address.
struct SystemLibrary {
    DWORD64 begin = 0;
    DWORD64 end = 0;
    std::span<const RUNTIME_FUNCTION> functions;

    // Read without the loader's lock, which a held thread may have.
    const RUNTIME_FUNCTION* FunctionAt(DWORD64 address) const {
        const auto offset = static_cast<DWORD>(address - begin);
        const auto after = std::ranges::upper_bound(functions, offset, {}, &RUNTIME_FUNCTION::BeginAddress);
        if (after == functions.begin() || offset >= (after - 1)->EndAddress) return nullptr;
        return &*(after - 1);
    }

    // The first byte of the function that holds `address`. A function whose code is split into parts chains the
    // unwind data of each part to that of its first.
    DWORD64 FunctionStart(DWORD64 address) const {
        const RUNTIME_FUNCTION* function = FunctionAt(address);
        for (int link = 0; function && link < kLongestUnwindChain; ++link) {
            if (function->UnwindData & 1) {
                function = reinterpret_cast<const RUNTIME_FUNCTION*>(begin + (function->UnwindData & ~1u));
                continue;
            }
            const auto* unwind = reinterpret_cast<const BYTE*>(begin + function->UnwindData);
            const int flags = unwind[0] >> 3;
            const int codeCount = unwind[2];
            if (!(flags & UNW_FLAG_CHAININFO)) break;
            function = reinterpret_cast<const RUNTIME_FUNCTION*>(unwind + 4 + ((codeCount + 1) & ~1) * sizeof(WORD));
        }
        return function ? begin + function->BeginAddress : address;
    }
};

struct SystemCode {
    std::vector<SystemLibrary> libraries;
    std::vector<DWORD64> heapFunctions;

    const SystemLibrary* LibraryAt(DWORD64 address) const {
        for (const SystemLibrary& library : libraries) {
            if (address >= library.begin && address < library.end) return &library;
        }
        return nullptr;
    }
};

// Found while every thread runs.
const SystemCode& TheSystemCode() {
    static const SystemCode code = [] {
        SystemCode found;
        for (const char* name : kSystemLibraries) {
            const HMODULE module = ::GetModuleHandleA(name);
            if (!module) continue;
            const auto base = reinterpret_cast<DWORD64>(module);
            const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
            const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
            const IMAGE_DATA_DIRECTORY& unwind = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION];
            found.libraries.push_back(
                {.begin = base,
                 .end = base + headers.OptionalHeader.SizeOfImage,
                 .functions = {reinterpret_cast<const RUNTIME_FUNCTION*>(base + unwind.VirtualAddress),
                               unwind.Size / sizeof(RUNTIME_FUNCTION)}});
        }
        for (const SystemLibrary& library : found.libraries) {
            const auto module = reinterpret_cast<HMODULE>(library.begin);
            for (const char* function : kHeapFunctions) {
                const auto entry = reinterpret_cast<DWORD64>(::GetProcAddress(module, function));
                if (const SystemLibrary* home = entry ? found.LibraryAt(entry) : nullptr) {
                    found.heapFunctions.push_back(home->FunctionStart(entry));
                }
            }
        }
        return found;
    }();
    return code;
}

bool IsInImage(DWORD64 address) {
    MEMORY_BASIC_INFORMATION region{};
    return ::VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) && region.Type == MEM_IMAGE;
}

// Walks the frames of a held thread that lie in the system's libraries, from the top. A thread that is inside a heap
// function has it among them; below them is the terminal's own code, which calls the heap but is no part of it.
bool MayBeInsideAHeapFunction(HANDLE thread) {
    const SystemCode& system = TheSystemCode();
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (!::GetThreadContext(thread, &context) || !IsInImage(context.Rip)) return true;
    for (int frame = 0; frame < kDeepestSystemFrames; ++frame) {
        const SystemLibrary* library = system.LibraryAt(context.Rip);
        if (!library) return false;
        const RUNTIME_FUNCTION* function = library->FunctionAt(context.Rip);
        if (!function) {
            if (frame > 0) return true;  // only a leaf has no unwind data, and a leaf calls nothing
            // The leaf's return address is on top of the stack.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
            continue;
        }
        if (std::ranges::find(system.heapFunctions, library->FunctionStart(context.Rip)) !=
            system.heapFunctions.end()) {
            return true;
        }
        void* handlerData = nullptr;
        DWORD64 frameBase = 0;
        ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, library->begin, context.Rip, const_cast<RUNTIME_FUNCTION*>(function),
                           &context, &handlerData, &frameBase, nullptr);
    }
    return true;
}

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
    TheSystemCode();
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
