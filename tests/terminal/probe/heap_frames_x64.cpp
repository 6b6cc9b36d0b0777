// The 64-bit walk: the system's libraries carry unwind tables, which Windows itself reads to unwind a frame.
#ifdef _WIN64

#include "tests/terminal/probe/heap_frames.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr int kDeepestSystemFrames = 64;
constexpr int kLongestUnwindChain = 8;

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

}  // namespace

void FindTheHeapFunctions() {
    TheSystemCode();
}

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

#endif
