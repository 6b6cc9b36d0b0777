#include "winkit/resources.h"

#include <vector>

namespace {

std::vector<HMODULE>& Chain() {
    static std::vector<HMODULE> chain{::GetModuleHandleA(nullptr)};
    return chain;
}

HANDLE LoadPicture(UINT id, const char* resourceType, UINT imageType, int side, UINT flags) {
    const HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id), resourceType);
    return module ? ::LoadImageA(module, MAKEINTRESOURCEA(id), imageType, side, side, flags) : nullptr;
}

}  // namespace

void AddResourceModule(HMODULE module) {
    if (module) Chain().push_back(module);
}

void RemoveResourceModule(HMODULE module) {
    std::erase(Chain(), module);
}

HMODULE FindResourceModule(const char* name, const char* type) {
    for (const HMODULE module : Chain()) {
        if (::FindResourceA(module, name, type)) return module;
    }
    return nullptr;
}

ResourceLibrary::ResourceLibrary(const std::string& path) : m_library(path) {
    AddResourceModule(m_library.Handle());
}

ResourceLibrary::~ResourceLibrary() {
    RemoveResourceModule(m_library.Handle());
}

IconHandle LoadIconResource(UINT id, int side) {
    return IconHandle(static_cast<HICON>(LoadPicture(id, RT_GROUP_ICON, IMAGE_ICON, side, 0)));
}

MenuHandle LoadMenuResource(UINT id) {
    const HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id), RT_MENU);
    return MenuHandle(module ? ::LoadMenuA(module, MAKEINTRESOURCEA(id)) : nullptr);
}

std::string LoadStringResource(UINT id) {
    constexpr UINT kStringsPerBlock = 16;
    char text[256] = "";
    if (const HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id / kStringsPerBlock + 1), RT_STRING)) {
        ::LoadStringA(module, id, text, sizeof text);
    }
    return text;
}
