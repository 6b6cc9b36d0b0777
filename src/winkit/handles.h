#pragma once

#include <windows.h>

#include <string>
#include <utility>

// Owns a handle and gives it back through the function Free. Null means none.
template <typename HandleType, auto Free>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HandleType handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    HandleType Handle() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    void Reset(HandleType handle = nullptr) {
        const HandleType old = std::exchange(m_handle, handle);
        if (old && old != handle) Free(old);
    }
    // Hands the ownership to the caller.
    [[nodiscard]] HandleType Detach() { return std::exchange(m_handle, nullptr); }

private:
    HandleType m_handle = nullptr;
};

// The address of an imported function is no constant, so it cannot be a template argument itself.
namespace handle_release {
inline void Kernel(HANDLE handle) {
    ::CloseHandle(handle);
}
inline void Library(HMODULE library) {
    ::FreeLibrary(library);
}
inline void Gdi(HGDIOBJ object) {
    ::DeleteObject(object);
}
inline void Icon(HICON icon) {
    ::DestroyIcon(icon);
}
inline void Menu(HMENU menu) {
    ::DestroyMenu(menu);
}
inline void Hook(HHOOK hook) {
    ::UnhookWindowsHookEx(hook);
}
}  // namespace handle_release

using IconHandle = UniqueHandle<HICON, handle_release::Icon>;
using MenuHandle = UniqueHandle<HMENU, handle_release::Menu>;
using HookHandle = UniqueHandle<HHOOK, handle_release::Hook>;

// An event, mutex, semaphore, thread or file. INVALID_HANDLE_VALUE counts as none.
class KernelHandle : public UniqueHandle<HANDLE, handle_release::Kernel> {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE handle) : UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
};

class LoadedLibrary : public UniqueHandle<HMODULE, handle_release::Library> {
public:
    LoadedLibrary() = default;
    explicit LoadedLibrary(const std::string& path) : UniqueHandle(::LoadLibraryA(path.c_str())) {}

    // The export of that name (or MAKEINTRESOURCE ordinal); null when it or the library is missing.
    template <typename FunctionPointer>
    FunctionPointer Find(const char* name) const {
        if (!*this) return nullptr;
        return reinterpret_cast<FunctionPointer>(reinterpret_cast<void*>(::GetProcAddress(Handle(), name)));
    }
};
